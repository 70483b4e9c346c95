/*
 * Supplies the arithmetic shared by positions, rotations, colours and boxes. Most operations
 * return a new value; the compound assignments, Bounds::Encapsulate and the writable Matrix4x4::at
 * change the object itself. Mathf comes first because the vectors build their clamping and angle
 * functions on it, and the vectors in turn carry Rect, Bounds, quaternion rotation and matrix
 * points. Vector2 and Vector3 convert into each other implicitly, so 2D and 3D code mix freely at
 * the price of z. Normalizing, measuring an angle or stepping over a zero length gives a fixed
 * result instead of NaN, while the plain division operators check nothing.
 */
#pragma once
// Value types of the engine: vectors, quaternion, colour, rectangle, bounds, and the scalar helpers
// (Mathf). Plain structs, no allocation; angles in degrees at the API as the game's code uses them.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace Mathf {
inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// The smallest normal float, not the gap between 1 and the next float: adding it to a value such
// as 1 changes nothing. It is useful only as a floor next to zero, as in Approximately.
inline constexpr float Epsilon = 1.17549435e-38f;
// NaN passes through, since both comparisons are false for it. lo must not exceed hi.
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
// Arguments must be all int or all float: a mix such as Clamp(1, 0.0f, 1.0f) is ambiguous between
// the two overloads and does not compile.
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Descending ranges work too: from 20 to 10, the value 15 gives -5 / -10 = 0.5. Equal ends would
// divide by zero, so they give 0.
inline float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
inline bool Approximately(float a, float b) {
    // The tolerance grows with the larger operand: near 1000 it is about 0.001, so 1000 and
    // 1000.0005 match. The constant floor is needed for two zeros, whose relative tolerance is 0
    // and would fail the strict comparison.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}
// Rounding down, not towards zero, makes negative input wrap upwards: for -30 and 360 the floor is
// -1 and the result 330. The clamp absorbs rounding errors at either end, so a result equal to
// length is possible. length must be above 0.
inline float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
// Folds a sawtooth of twice the length into a triangle wave. For t = 5 and length 3, Repeat(5, 6)
// is 5 and 3 - |5 - 3| gives 1, on the way back down.
inline float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}
// Returning target itself once it is within reach prevents overshoot and makes the arrival exact,
// so callers can test for it with ==. A negative maxDelta moves away from the target.
inline float MoveTowards(float cur, float target, float maxDelta) {
    if (std::fabs(target - cur) <= maxDelta) return target;
    return cur + (target > cur ? maxDelta : -maxDelta);
}
// Shortest signed difference between two angles in degrees, in [-180, 180].
inline float DeltaAngle(float current, float target) {
    // From 350 to 10 the difference -340 wraps to 20. From 10 to 350 it is 340, which the next
    // line turns into -20. Exactly half a turn stays +180.
    float d = Repeat(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}
// Zero counts as positive, so the result is never 0 and can be used as a factor without wiping out
// the other operand.
inline float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
// In the default rounding mode ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The
// value must fit an int, here and in the two functions below, as the cast is undefined otherwise.
inline int RoundToInt(float f) { return static_cast<int>(std::nearbyint(f)); }
// Differs from a plain cast below zero: -1.5 gives -2, where the cast alone would give -1.
inline int FloorToInt(float f) { return static_cast<int>(std::floor(f)); }
inline int CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }
}  // namespace Mathf

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 down() { return {0, -1}; }
    static constexpr Vector2 left() { return {-1, 0}; }
    static constexpr Vector2 right() { return {1, 0}; }
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Exact comparison of each component, without tolerance: results of different calculations may
    // differ in the last bit, and a NaN component makes a vector unequal even to itself.
    constexpr bool operator==(const Vector2&) const = default;
    float magnitude() const { return std::sqrt(x * x + y * y); }
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    // Vectors of length 1e-5 or less become zero rather than a direction made of rounding noise.
    // The result therefore has length 1 or 0, and callers that need a direction must allow for 0.
    Vector2 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
    }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        t = Mathf::Clamp01(t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // Unsigned angle in degrees between two directions.
    static float Angle(Vector2 a, Vector2 b) {
        // One square root of the product replaces the two separate lengths. If it is almost 0, a
        // direction is missing and the angle is defined as 0.
        float d = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
        if (d < 1e-15f) return 0.0f;
        // Rounding can push the cosine of parallel vectors slightly past 1, where acos returns
        // NaN; the clamp prevents that.
        return std::acos(Mathf::Clamp(Dot(a, b) / d, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    static float SignedAngle(Vector2 a, Vector2 b) {
        // The sign of the 2D cross product gives the turning sense: from (1, 0) to (0, 1) it is 1,
        // so the angle is +90, counter-clockwise with y up. Opposite directions have a cross
        // product of 0 and give +180.
        float s = Mathf::Sign(a.x * b.y - a.y * b.x);
        return Angle(a, b) * s;
    }
    static Vector2 MoveTowards(Vector2 cur, Vector2 target, float maxDelta) {
        Vector2 d = target - cur;
        float m = d.magnitude();
        // The zero test matters when maxDelta is negative: the first condition then fails even at
        // the target, and the division below would be 0 / 0.
        if (m <= maxDelta || m == 0.0f) return target;
        return cur + d / m * maxDelta;
    }
};
// The member operator accepts the vector only on the left; this overload allows the scalar first.
constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit like the game expects
    // Drops z silently. In mixed arithmetic the left operand decides: a Vector2 (1, 2) plus a
    // Vector3 (3, 4, 5) is the Vector2 (4, 6), while the reverse order keeps z = 5.
    constexpr operator Vector2() const { return {x, y}; }   // NOLINT
    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr bool operator==(const Vector3&) const = default;
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
    }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters, as swapping the operands flips the sign. right() x up() gives (0, 0, 1),
    // which is forward().
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 MoveTowards(Vector3 cur, Vector3 target, float maxDelta) {
        Vector3 d = target - cur;
        float m = d.magnitude();
        if (m <= maxDelta || m == 0.0f) return target;
        return cur + d / m * maxDelta;
    }
    static float Angle(Vector3 a, Vector3 b) {
        float d = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
        if (d < 1e-15f) return 0.0f;
        return std::acos(Mathf::Clamp(Dot(a, b) / d, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
};
constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

// A rotation as x, y, z (axis times the sine of half the angle) and w (its cosine). inverse() and
// the rotation of a vector are correct for unit length only, and nothing here enforces that: after
// repeated products, rounding drift calls for normalized().
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
    // Compares components, not rotations: q and -q turn a vector identically but are unequal here.
    constexpr bool operator==(const Quaternion&) const = default;

    // Rotation by Euler angles in degrees, applied z, then x, then y (the engine convention the
    // game's data was authored in).
    static Quaternion Euler(float ex, float ey, float ez);
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // Euler angles in degrees, each in [0, 360).
    Vector3 eulerAngles() const;
    // eulerAngles().z alone (2D code needs no more).
    float eulerZ() const;
    // The conjugate, which equals the inverse only at unit length, where the division by the
    // squared length can be left out.
    Quaternion inverse() const { return {-x, -y, -z, w}; }
    Quaternion normalized() const;
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Angle(Quaternion a, Quaternion b);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    // Rotation whose up axis points along `dir` in the xy plane (2D "look along").
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

    // Hamilton product, not commutative: (a * b) * v equals a * (b * v), so the right operand acts
    // first. A parent's rotation therefore goes on the left of its child's.
    Quaternion operator*(Quaternion q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
                w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    // Inline: every bullet's step along its own axis goes through it.
    Vector3 operator*(Vector3 v) const {
        // Gives the same as q * v * inverse(q) with two cross products. For 90 degrees about z, z
        // and w are both about 0.7071; v = (1, 0, 0) gives t = (0, 1.414, 0), and the sum (1, 0,
        // 0) + (0, 1, 0) + (-1, 0, 0) is (0, 1, 0).
        const Vector3 u{x, y, z};
        const Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * w + Vector3::Cross(u, t);
    }
};

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // "#RRGGBB" or "#RRGGBBAA" (leading '#' optional); false on bad text.
    static bool TryParseHtml(const char* text, Color& out);
    // Tinting multiplies alpha as well, and so does the scalar overload below. Nothing is clamped,
    // so sums and scaled colours can leave the range 0 to 1.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr bool operator==(const Color&) const = default;
    static Color Lerp(Color a, Color b, float t) {
        t = Mathf::Clamp01(t);
        // Interpolates colour and alpha independently. Halfway from clear() to white() is (0.5,
        // 0.5, 0.5, 0.5): a fade from clear() passes through grey, not through transparent white.
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    uint32_t ToRGBA32() const;  // 0xRRGGBBAA
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    // Takes corners, unlike the constructor: (2, 3, 10, 7) gives x = 2, y = 3, width 8 and height
    // 4. Swapped corners give a negative size, for which Contains is false everywhere.
    static constexpr Rect MinMax(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }
    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    // Lower edges are inside and upper edges outside, so a point on the border between two
    // adjoining rectangles belongs to just one of them.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    constexpr bool Overlaps(const Rect& o) const {
        // Strict comparisons: rectangles that only share an edge do not overlap, such as x from 0
        // to 10 beside x from 10 to 15.
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }
    constexpr bool operator==(const Rect&) const = default;
};

// Axis-aligned box by centre and extents.
struct Bounds {
    Vector3 center;
    Vector3 extents;
    // An empty box at the origin. Growing it with Encapsulate always keeps the origin inside, so
    // to enclose a set of points start from a box of size zero at the first one.
    constexpr Bounds() = default;
    // Takes the full size but stores half of it: a size of 4 becomes an extent of 2.
    constexpr Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}
    static constexpr Bounds MinMax(Vector3 mn, Vector3 mx) {
        Bounds b;
        b.center = (mn + mx) * 0.5f;
        b.extents = (mx - mn) * 0.5f;
        return b;
    }
    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    constexpr bool Contains(Vector3 p) const {
        return p.x >= center.x - extents.x && p.x <= center.x + extents.x && p.y >= center.y - extents.y &&
               p.y <= center.y + extents.y && p.z >= center.z - extents.z && p.z <= center.z + extents.z;
    }
    constexpr bool Intersects(const Bounds& o) const {
        // Boxes that merely touch do intersect, and Contains likewise includes every face, unlike
        // the corresponding tests of Rect.
        return min().x <= o.max().x && max().x >= o.min().x && min().y <= o.max().y && max().y >= o.min().y &&
               min().z <= o.max().z && max().z >= o.min().z;
    }
    // Inline: every sprite's bounds take four of these whenever it moves.
    void Encapsulate(Vector3 p) {
        // Both corners are taken before centre and extents change, since each corner depends on
        // both. For x from -1 to 1 and a point at 3, the corners become -1 and 3, the centre 1 and
        // the extent 2.
        Vector3 mn = min(), mx = max();
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y), std::min(mn.z, p.z)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y), std::max(mx.z, p.z)};
        center = (mn + mx) * 0.5f;
        extents = (mx - mn) * 0.5f;
    }
};

// Column-major 4x4 affine matrix for transform composition.
struct Matrix4x4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    static Matrix4x4 Identity() { return {}; }
    static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);
    Matrix4x4 operator*(const Matrix4x4& o) const;
    // a * b for two affine matrices (bottom row 0 0 0 1, as TRS makes and products keep): the same
    // values with the terms of b's zero bottom row left out (but for the sign of a zero).
    static Matrix4x4 AffineProduct(const Matrix4x4& a, const Matrix4x4& b);
    // Inline: every drawn vertex goes through it.
    Vector3 MultiplyPoint(Vector3 p) const {
        // Treats p as having a fourth component of 1, so column 3 adds the translation. The bottom
        // row is ignored and there is no perspective divide, so this suits affine matrices only.
        return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
                at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
                at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
    }
    Vector3 MultiplyVector(Vector3 v) const;
    // Inverse of an affine matrix; identity when singular.
    Matrix4x4 inverse() const;
    // Columns lie one after another: at(1, 3), the y translation, is m[13]. Indices are not
    // checked and must be 0 to 3.
    float& at(int row, int col) { return m[col * 4 + row]; }
    float at(int row, int col) const { return m[col * 4 + row]; }
};

}  // namespace engine
