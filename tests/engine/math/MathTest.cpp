/*
 * Checks quaternions, 4x4 matrices, colour parsing and angle helpers against known results or a
 * plain reference calculation. Round trips through Euler angles or an inverse allow a small
 * tolerance. The matrix tests that compare a fast path with a reference use exact float equality,
 * so a change that merely reorders the arithmetic in Math.h can fail them. TextbookTrs supplies
 * the reference for Matrix4x4::TRS, and the plain product a * b, itself checked against a triple
 * loop, is the reference for AffineProduct.
 */
#include "engine/math/Math.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(Quaternion, EulerRoundTripsAndRotatesAsDocumented) {
    struct Case { Vector3 euler; Vector3 in; Vector3 out; };
    // Angles are in degrees. A quarter turn about z takes x to y, one about x takes y to z, and
    // one about y takes z to x.
    const Case cases[] = {
        {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},
        {{0, 0, 180}, {0, 1, 0}, {0, -1, 0}},
        {{90, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},
    };
    for (const auto& c : cases) {
        Quaternion q = Quaternion::Euler(c.euler);
        ExpectNear(q * c.in, c.out);
        // The tolerance is looser here because it is in degrees, after a trip through inverse
        // trigonometry.
        ExpectNear(q.eulerAngles(), c.euler, 1e-2f);
    }
    Quaternion q = Quaternion::Euler(30, 40, 50);
    Quaternion back = Quaternion::Euler(q.eulerAngles());
    // Compares the rotations and not the angles, since different Euler triples can describe the
    // same turn.
    EXPECT_NEAR(Quaternion::Angle(q, back), 0.0f, 0.05f);
}

// The 2D shortcut gives exactly the z of the full conversion, gimbal lock included.
TEST(Quaternion, EulerZIsTheFullConversionsZ) {
    // The entries with x at 90 or -90 are the gimbal lock cases. Equality is exact, so both paths
    // must round alike.
    for (Vector3 e : {Vector3{0, 0, 0}, {0, 0, 37.5f}, {0, 0, -90}, {0, 0, 180}, {0, 0, 359.9f}, {20, 30, 40},
                      {90, 0, 45}, {-90, 10, 45}, {0, 180, 12}})
        EXPECT_EQ(Quaternion::Euler(e).eulerZ(), Quaternion::Euler(e).eulerAngles().z) << e.x << " " << e.y << " " << e.z;
    EXPECT_EQ((Quaternion{0, 0, 0, 0}).eulerZ(), (Quaternion{0, 0, 0, 0}).eulerAngles().z);
}

// Products in column order give what the plain triple loop gives, to the last bit.
TEST(Matrix4x4, ProductMatchesTheTextbookSum) {
    const Matrix4x4 a = Matrix4x4::TRS({1.5f, -2, 3}, Quaternion::Euler(10, 20, 30), {2, 3, 0.5f});
    const Matrix4x4 b = Matrix4x4::TRS({-7, 0.25f, 9}, Quaternion::Euler(-40, 5, 170), {0.3f, 1, 4});
    const Matrix4x4 p = a * b;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            // Terms are added from k = 0 upwards. Float addition depends on order, so another
            // order could differ in the last bit.
            float s = 0;
            for (int k = 0; k < 4; ++k) s += a.at(i, k) * b.at(k, j);
            EXPECT_EQ(p.at(i, j), s) << i << "," << j;
        }
}

// The textbook matrix of a quaternion, scale and translation.
Matrix4x4 TextbookTrs(Vector3 t, Quaternion q, Vector3 s) {
    // Only the top three rows are written below. The bottom row keeps what a default Matrix4x4
    // holds, and the comparison covers it too.
    Matrix4x4 r;
    const float rot[3][3] = {
        {1 - 2 * (q.y * q.y + q.z * q.z), 2 * (q.x * q.y - q.w * q.z), 2 * (q.x * q.z + q.w * q.y)},
        {2 * (q.x * q.y + q.w * q.z), 1 - 2 * (q.x * q.x + q.z * q.z), 2 * (q.y * q.z - q.w * q.x)},
        {2 * (q.x * q.z - q.w * q.y), 2 * (q.y * q.z + q.w * q.x), 1 - 2 * (q.x * q.x + q.y * q.y)},
    };
    // Each column is multiplied by its own axis scale, so scaling happens before rotation, and
    // translation comes last.
    const float scale[3] = {s.x, s.y, s.z};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r.at(i, j) = rot[i][j] * scale[j];
    r.at(0, 3) = t.x;
    r.at(1, 3) = t.y;
    r.at(2, 3) = t.z;
    return r;
}

// Turns about z alone (every 2D object) and turns out of the plane give the textbook values.
TEST(Matrix4x4, TrsIsTheTextbookMatrix) {
    struct Case {
        Vector3 t;
        Quaternion q;
        Vector3 s;
    };
    // For z 0.6 and w 0.8 the first row of the rotation is 0.28, -0.96, which the scales 1e-3 and
    // 1e3 turn into 0.00028 and -960. The quaternion {0, 0, 2, 1} gives -7, -4 there, which shows
    // that TRS must not normalise its input.
    const Case cases[] = {
        {{0, 0, 0}, Quaternion::identity(), {1, 1, 1}},
        {{1.5f, -2, 3}, Quaternion::Euler(0, 0, 37.5f), {2, 3, 0.5f}},
        {{-7, 0.25f, 9}, Quaternion::Euler(0, 0, -90), {-1, 1, 1}},
        {{4, 4, 0}, Quaternion::Euler(0, 0, 180), {0.3f, 0, 4}},
        {{0, 0, -10}, Quaternion::Euler(0, 0, 359.9f), {1, 1, 1}},
        {{2, 1, 0}, Quaternion{0, 0, 0.6f, 0.8f}, {1e-3f, 1e3f, 1}},
        {{2, 1, 0}, Quaternion{0, 0, 2, 1}, {1, 1, 1}},  // not of unit length: as given
        {{1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 3, 4}},
        {{1, 2, 3}, Quaternion::Euler(0, 45, 0), {1, 2, 1}},
    };
    for (const Case& c : cases) {
        const Matrix4x4 got = Matrix4x4::TRS(c.t, c.q, c.s);
        const Matrix4x4 want = TextbookTrs(c.t, c.q, c.s);
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                EXPECT_EQ(got.at(i, j), want.at(i, j)) << i << "," << j << " of q " << c.q.z << " " << c.q.w;
    }
}

// Affine products (what transforms compose) are the full products, element for element.
TEST(Matrix4x4, AffineProductIsTheFullProduct) {
    // Includes a mirrored matrix, a flattened one with zero x scale, and an inverse, which was not
    // built directly by TRS. Both orders of each pair are tried, as matrix products do not
    // commute.
    const Matrix4x4 ms[] = {
        Matrix4x4::Identity(),
        Matrix4x4::TRS({1.5f, -2, 3}, Quaternion::Euler(0, 0, 30), {2, 3, 0.5f}),
        Matrix4x4::TRS({-7, 0.25f, 9}, Quaternion::Euler(-40, 5, 170), {0.3f, 1, 4}),
        Matrix4x4::TRS({0, 0, -10}, Quaternion::Euler(0, 0, -90), {-1, 1, 1}),
        Matrix4x4::TRS({1e4f, -3e3f, 0}, Quaternion::Euler(0, 0, 0.5f), {1e-3f, 1e-3f, 1}),
        Matrix4x4::TRS({2, 2, 2}, Quaternion::identity(), {0, 1, 1}),
        Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 3, 4}).inverse(),
    };
    for (const Matrix4x4& a : ms)
        for (const Matrix4x4& b : ms) {
            const Matrix4x4 got = Matrix4x4::AffineProduct(a, b);
            const Matrix4x4 want = a * b;
            for (int i = 0; i < 16; ++i) EXPECT_EQ(got.m[i], want.m[i]) << "element " << i;
        }
}

TEST(Matrix4x4, InverseUndoesTrs) {
    // The scale differs by axis and has no zero: a zero would flatten the point and leave nothing
    // to invert.
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 3, 4});
    Vector3 p{5, -6, 7};
    ExpectNear(m.inverse().MultiplyPoint(m.MultiplyPoint(p)), p, 1e-3f);
}

TEST(Color, ParsesHtmlText) {
    Color c;
    ASSERT_TRUE(Color::TryParseHtml("#FF800040", c));
    // Red is in the top byte and alpha in the lowest, the same order as the text.
    EXPECT_EQ(c.ToRGBA32(), 0xFF800040u);
    // Five digits fit no colour form, and the next text has the right length but z is not a hex
    // digit.
    EXPECT_FALSE(Color::TryParseHtml("#12345", c));
    EXPECT_FALSE(Color::TryParseHtml("zz0000", c));
}

TEST(Mathf, AnglesAndRepeat) {
    // The result is the signed short way round: from 350 to 10 is 20 across zero, not -340.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20);
    // The value climbs to 2 and then turns back, so 3 lands on 2 - 1 = 1.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3, 2), 1);
    // A negative input wraps up into the range, -1 + 4 = 3, where fmod would keep -1.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 4), 3);
}
