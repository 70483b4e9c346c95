#pragma once
// Small value types shared by the UI's components.
namespace engine {

// The nine anchor points of a box, row by row from the top (text alignment, a layout's child alignment).
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
                        LowerCenter, LowerRight };

// 0, 0.5 or 1 along an axis (0 horizontal: left to right; 1 vertical: top to bottom).
inline float AlignmentOnAxis(TextAnchor a, int axis) {
    int v = static_cast<int>(a);
    return axis == 0 ? static_cast<float>(v % 3) * 0.5f : static_cast<float>(v / 3) * 0.5f;
}

// Padding inside a layout group, in design units.
struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

}  // namespace engine
