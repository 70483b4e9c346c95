/*
 * Implements rotation, colour and 4x4 matrix math. Angles enter and leave in degrees and are
 * turned into radians inside. Quaternions are built from axes, Euler angles or directions, blended
 * through Slerp and Lerp, and turned into matrices by TRS; that step and Slerp expect unit length,
 * which most builders here ensure by normalizing. Matrices are stored column by column, with the
 * translation in the last column. Degenerate input such as a zero quaternion or a singular matrix
 * falls back to identity instead of dividing by zero.
 */
#include "engine/math/Math.h"

#include <cctype>
#include <cstring>

namespace engine {

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.normalized();
    // A quaternion stores the half angle: 90 degrees about z gives z = w = 0.7071.
    float h = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quaternion Quaternion::Euler(float ex, float ey, float ez) {
    Quaternion qx = AngleAxis(ex, Vector3::right());
    Quaternion qy = AngleAxis(ey, Vector3::up());
    Quaternion qz = AngleAxis(ez, Vector3::forward());
    // The turn about z acts first, then x, then y. eulerAngles, eulerZ and the order here depend
    // on each other and must change together.
    return qy * qx * qz;
}

namespace {
// fmod keeps the sign, so -90 becomes 270. Adding 360 to a tiny negative can round to 360 itself,
// and the last test folds that and values just below it to 0.
float Wrap360(float a) {
    a = std::fmod(a, 360.0f);
    if (a < 0) a += 360.0f;
    if (a >= 360.0f - 1e-4f) a = 0.0f;
    return a;
}
}  // namespace

Vector3 Quaternion::eulerAngles() const {
    // Inverse of q = qy * qx * qz, from the rotation matrix.
    Quaternion q = normalized();
    float sx = 2.0f * (q.w * q.x - q.y * q.z);
    // Rounding can push the sine slightly past 1, where asin would return NaN.
    sx = Mathf::Clamp(sx, -1.0f, 1.0f);
    float ax, ay, az;
    // With x at 90 or -90 degrees, y and z turn about the same axis and only their combination can
    // be recovered. z is set to 0 and y takes it all: Euler(90, 30, 10) reads back as (90, 20, 0).
    if (std::fabs(sx) > 0.99999f) {
        ax = std::copysign(Mathf::PI / 2.0f, sx);
        ay = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
        az = 0.0f;
    } else {
        ax = std::asin(sx);
        ay = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
        az = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
    }
    return {Wrap360(ax * Mathf::Rad2Deg), Wrap360(ay * Mathf::Rad2Deg), Wrap360(az * Mathf::Rad2Deg)};
}

// Gives the z of eulerAngles without working out x and y. The threshold and the formula must match
// the ones there, or the two would disagree.
float Quaternion::eulerZ() const {
    Quaternion q = normalized();
    float sx = 2.0f * (q.w * q.x - q.y * q.z);
    sx = Mathf::Clamp(sx, -1.0f, 1.0f);
    if (std::fabs(sx) > 0.99999f) return Wrap360(0.0f);
    const float az = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
    return Wrap360(az * Mathf::Rad2Deg);
}

Quaternion Quaternion::normalized() const {
    float m = std::sqrt(x * x + y * y + z * z + w * w);
    if (m < 1e-12f) return identity();
    return {x / m, y / m, z / m, w / m};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // q and -q are the same rotation, so the sign of the dot product is dropped and the result
    // stays within 0 to 180. Near 1, acos is mostly rounding noise; turns below roughly 0.16
    // degrees count as exactly 0.
    float d = std::fabs(Dot(a.normalized(), b.normalized()));
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(std::min(d, 1.0f)) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    // Flipping b keeps its rotation but makes the blend take the shorter way round.
    if (Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    float d = Dot(a, b);
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Close to parallel, the sine below approaches 0 and the weights lose precision, so the
    // normalized linear blend takes over. The limit corresponds to a turn of about 3.6 degrees
    // between a and b.
    if (d > 0.9995f) return Lerp(a, b, t);
    float th = std::acos(d);
    float s = std::sin(th);
    float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    float angle = Angle(from, to);
    // Angle returns an exact 0 for near-equal rotations, so this comparison works and also guards
    // the division. With 90 degrees to go and a limit of 30, t is 1/3; the min prevents
    // overshooting.
    if (angle == 0.0f) return to;
    return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 f = from.normalized(), t = to.normalized();
    float d = Vector3::Dot(f, t);
    if (d >= 1.0f - 1e-6f) return identity();
    // For opposite directions the cross product vanishes and gives no axis, so one perpendicular
    // to f is chosen. If f lies along the x axis, right gives nothing either, and up is used.
    if (d <= -1.0f + 1e-6f) {
        Vector3 axis = Vector3::Cross(Vector3::right(), f);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), f);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(f, t);
    // The cross product has length sin(a) and 1 + d is 1 + cos(a). Their ratio is tan(a/2), so
    // normalizing yields the half-angle quaternion without trigonometry.
    return Quaternion{c.x, c.y, c.z, 1.0f + d}.normalized();
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() < 1e-12f) return identity();
    Vector3 r = Vector3::Cross(up, f).normalized();
    // When up is parallel to forward there is no sideways direction to derive, so the shortest
    // turn onto f is used and the roll is left to it.
    if (r.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward(), f);
    // Recomputed from f and r, so up is just a hint and need not be perpendicular to forward.
    Vector3 u = Vector3::Cross(f, r);
    // Rotation matrix with columns r, u, f.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float tr = m00 + m11 + m22;
    Quaternion q;
    // The trace equals 4w*w - 1, so s is 4w here. The other branches solve for the largest of x, y
    // and z to keep the divisor away from 0. For a half turn about y the diagonal is -1, 1, -1:
    // the m11 branch gets s = 4 and y = 1.
    if (tr > 0) {
        float s = std::sqrt(tr + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

// Takes six or eight hex digits with an optional '#'. out is written on success alone, so a
// caller's default survives a failure. "#FF8000" gives 255, 128, 0 and the preset alpha of 255.
bool Color::TryParseHtml(const char* text, Color& out) {
    if (!text) return false;
    if (*text == '#') ++text;
    size_t n = std::strlen(text);
    if (n != 6 && n != 8) return false;
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < n; i += 2) {
        int v = 0;
        for (size_t k = 0; k < 2; ++k) {
            // The cast matters: tolower is undefined for negative char values.
            char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + k])));
            int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
            if (d < 0) return false;
            v = v * 16 + d;
        }
        bytes[i / 2] = static_cast<uint8_t>(v);
    }
    out = FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    return true;
}

uint32_t Color::ToRGBA32() const {
    // Adding 0.5 rounds to nearest, so 0.5 becomes 128. Clamping first keeps the result within a
    // byte, so the shifted channels cannot overlap.
    auto b = [](float f) { return static_cast<uint32_t>(Mathf::Clamp01(f) * 255.0f + 0.5f); };
    return (b(r) << 24) | (b(g) << 16) | (b(this->b) << 8) | b(a);
}

// Scales first, then rotates, then translates: each rotation column is multiplied by its axis
// scale. q must have unit length. The bottom row is not written here and comes from the
// default-constructed matrix.
Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion q, Vector3 s) {
    Matrix4x4 r;
    if (q.x == 0 && q.y == 0) {
        // A turn about z alone (all of 2D): the terms of x and y are zeros, the same values as below
        // but for the sign of a zero.
        const float zz = q.z * q.z, wz = q.w * q.z;
        r.at(0, 0) = (1 - 2 * zz) * s.x;
        r.at(1, 0) = (2 * wz) * s.x;
        r.at(2, 0) = 0 * s.x;
        r.at(0, 1) = (2 * -wz) * s.y;
        r.at(1, 1) = (1 - 2 * zz) * s.y;
        r.at(2, 1) = 0 * s.y;
        r.at(0, 2) = 0 * s.z;
        r.at(1, 2) = 0 * s.z;
        r.at(2, 2) = s.z;
        r.at(0, 3) = t.x;
        r.at(1, 3) = t.y;
        r.at(2, 3) = t.z;
        return r;
    }
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    r.at(0, 0) = (1 - 2 * (yy + zz)) * s.x;
    r.at(1, 0) = (2 * (xy + wz)) * s.x;
    r.at(2, 0) = (2 * (xz - wy)) * s.x;
    r.at(0, 1) = (2 * (xy - wz)) * s.y;
    r.at(1, 1) = (1 - 2 * (xx + zz)) * s.y;
    r.at(2, 1) = (2 * (yz + wx)) * s.y;
    r.at(0, 2) = (2 * (xz + wy)) * s.z;
    r.at(1, 2) = (2 * (yz - wx)) * s.z;
    r.at(2, 2) = (1 - 2 * (xx + yy)) * s.z;
    r.at(0, 3) = t.x;
    r.at(1, 3) = t.y;
    r.at(2, 3) = t.z;
    return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    // Column by column, each element summed in the order k = 0..3: the same values as the plain
    // triple loop, in a form the compiler keeps in vector registers.
    Matrix4x4 r;
    for (int j = 0; j < 4; ++j) {
        // Column j of the result depends on column j of o alone. Writing into r rather than in
        // place allows a matrix to be multiplied by itself.
        const float* b = o.m + j * 4;
        float* out = r.m + j * 4;
        for (int i = 0; i < 4; ++i) out[i] = m[i] * b[0];
        for (int i = 0; i < 4; ++i) out[i] += m[4 + i] * b[1];
        for (int i = 0; i < 4; ++i) out[i] += m[8 + i] * b[2];
        for (int i = 0; i < 4; ++i) out[i] += m[12 + i] * b[3];
    }
    return r;
}

// Requires the bottom row of b to be 0, 0, 0, 1; a may be general. Leaving out the terms known to
// be 0 or 1 saves 16 multiplications against operator*, but for another b the result would differ.
Matrix4x4 Matrix4x4::AffineProduct(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int j = 0; j < 3; ++j) {
        const float* c = b.m + j * 4;
        float* out = r.m + j * 4;
        for (int i = 0; i < 4; ++i) out[i] = a.m[i] * c[0];
        for (int i = 0; i < 4; ++i) out[i] += a.m[4 + i] * c[1];
        for (int i = 0; i < 4; ++i) out[i] += a.m[8 + i] * c[2];
    }
    // The translation column: b's 1 below it takes a's translation as it is.
    const float* c = b.m + 12;
    float* out = r.m + 12;
    for (int i = 0; i < 4; ++i) out[i] = a.m[i] * c[0];
    for (int i = 0; i < 4; ++i) out[i] += a.m[4 + i] * c[1];
    for (int i = 0; i < 4; ++i) out[i] += a.m[8 + i] * c[2];
    for (int i = 0; i < 4; ++i) out[i] += a.m[12 + i];
    return r;
}

// Applies the upper 3x3 part and ignores the translation, as suits directions. inverse relies on
// that when it calls this before the translation of r is set.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z, at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z,
            at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z};
}

Matrix4x4 Matrix4x4::inverse() const {
    // Affine: invert the 3x3 part, then the translation.
    float a = at(0, 0), b = at(0, 1), c = at(0, 2);
    float d = at(1, 0), e = at(1, 1), f = at(1, 2);
    float g = at(2, 0), h = at(2, 1), i = at(2, 2);
    // Cofactors of the first row: they give the determinant and also become the first column of
    // the inverse.
    float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
    float det = a * A + b * B + c * C;
    // A singular matrix, such as one with a zero scale on an axis, gives identity. So does a very
    // small one: a uniform scale of 1e-7 has a determinant of 1e-21.
    if (std::fabs(det) < 1e-20f) return Identity();
    float inv = 1.0f / det;
    Matrix4x4 r;
    r.at(0, 0) = A * inv;
    r.at(0, 1) = -(b * i - c * h) * inv;
    r.at(0, 2) = (b * f - c * e) * inv;
    r.at(1, 0) = B * inv;
    r.at(1, 1) = (a * i - c * g) * inv;
    r.at(1, 2) = -(a * f - c * d) * inv;
    r.at(2, 0) = C * inv;
    r.at(2, 1) = -(a * h - b * g) * inv;
    r.at(2, 2) = (a * e - b * d) * inv;
    Vector3 t{at(0, 3), at(1, 3), at(2, 3)};
    // Undoing p' = Rp + t means p = inv(R)p' - inv(R)t, so the offset is transformed and then
    // negated. A scale of 2 with a translation of 6 inverts to 0.5 and -3.
    Vector3 it = r.MultiplyVector(t);
    r.at(0, 3) = -it.x;
    r.at(1, 3) = -it.y;
    r.at(2, 3) = -it.z;
    return r;
}

}  // namespace engine
