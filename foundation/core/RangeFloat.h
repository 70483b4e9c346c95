#pragma once
// RangeFloat: a float range [min, max) for membership, [min, max] for random draws.
namespace VelUtility {

class RangeFloat {
public:
    float min = 0;
    float max = 1;

    RangeFloat() = default;
    RangeFloat(float min_, float max_) : min(min_), max(max_) {}

    bool InsideRange(float value) const { return min <= value && value < max; }
    // Uniform between min and max, both included (either order), from the world's random source.
    float Random() const;
};

}  // namespace VelUtility
