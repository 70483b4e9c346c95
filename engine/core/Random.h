#pragma once
// Random numbers from the current world's generator (seeded from the time by default; tests seed it).
#include <cstdint>
#include <random>

#include "engine/math/Math.h"

namespace engine {

class RandomSource {
public:
    explicit RandomSource(uint64_t seed) : rng_(seed) {}
    void Seed(uint64_t seed) { rng_.seed(seed); }
    // [0, 1]
    float Value() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(rng_); }
    // [min, max) for integers; max <= min gives min.
    int Range(int min, int maxExclusive) {
        if (maxExclusive <= min) return min;
        return std::uniform_int_distribution<int>(min, maxExclusive - 1)(rng_);
    }
    // [min, max] for floats.
    float Range(float min, float max) {
        if (max <= min) return min;
        return std::uniform_real_distribution<float>(min, max)(rng_);
    }
    std::mt19937_64& engine() { return rng_; }

private:
    std::mt19937_64 rng_;
};

class Random {
public:
    static float value();
    static int Range(int min, int maxExclusive);
    static float Range(float min, float max);
    static Vector2 insideUnitCircle();
    static void InitState(uint64_t seed);
    static RandomSource& Source();
};

}  // namespace engine
