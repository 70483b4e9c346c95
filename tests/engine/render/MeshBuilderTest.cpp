/*
 * Checks the triangle meshes that MeshBuilder appends for plain, sliced, tiled and partly filled
 * rectangles, and the vertex transform applied afterwards. Each test builds into a local MeshData,
 * then reads vertices by index where the corner order matters, or measures the result with the
 * area and point-coverage helpers where the triangulation is left free. Area shows how much is
 * drawn and the probe points show where, so the fill tests need both. Two tests also search the
 * captured log for warnings, and clear it first so that earlier output cannot satisfy them.
 */
#include "engine/render/MeshBuilder.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

// Twice the signed area of triangle a, b, c: positive when c lies left of the line from a to b,
// zero when the three are in line. For (0,0), (1,0), (0,1) it gives 1.
float Cross(Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Sums the size of each triangle regardless of winding. Overlapping triangles count twice, so a
// result equal to the rectangle's area also speaks against doubled cells. Writing the bound as i +
// 2 < size keeps it correct for an empty index list, where size - 2 would wrap around.
float Area(const MeshData& m) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const Vector2 a = m.vertices[static_cast<std::size_t>(m.indices[i])].position;
        const Vector2 b = m.vertices[static_cast<std::size_t>(m.indices[i + 1])].position;
        const Vector2 c = m.vertices[static_cast<std::size_t>(m.indices[i + 2])].position;
        area += std::fabs(Cross(a, b, c)) * 0.5f;
    }
    return area;
}

// A point is inside a triangle when the three edge tests do not disagree in sign, which works for
// either winding. Zero sets neither flag, so a point exactly on an edge counts as covered; probes
// meant to be outside must therefore stay clear of the region's border.
bool Covers(const MeshData& m, Vector2 p) {
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const Vector2 a = m.vertices[static_cast<std::size_t>(m.indices[i])].position;
        const Vector2 b = m.vertices[static_cast<std::size_t>(m.indices[i + 1])].position;
        const Vector2 c = m.vertices[static_cast<std::size_t>(m.indices[i + 2])].position;
        const float d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
        const bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
        if (!(neg && pos)) return true;
    }
    return false;
}

// Texture coordinates must follow positions linearly; with a unit rect and uv 0..1 they are equal.
void ExpectUvMatchesPosition(const MeshData& m) {
    for (const Vertex& v : m.vertices) {
        EXPECT_NEAR(v.uv.x, v.position.x, 1e-5f);
        EXPECT_NEAR(v.uv.y, v.position.y, 1e-5f);
    }
}

// Spans texture coordinates 0..1 and has no borders, so on the rect from (0,0) to (1,1) every
// vertex should have a uv equal to its position.
const SpriteFrame UnitSprite{{0, 0}, {1, 1}, {1, 1}, {}};

// Pins the corner order the other tests index by: vertex 0 is the rect's min corner, 1 lies above
// it, 2 is the max corner and 3 completes the bottom edge. The first uv belongs to the min corner
// and the second to the max corner, so v may run downwards, here from 0.9 to 0.2.
TEST(MeshBuilderQuad, CornersUvAndWinding) {
    MeshData m;
    MeshBuilder::AddQuad(m, {10, 20, 30, 40}, {0.1f, 0.9f}, {0.6f, 0.2f}, Color::red());
    MeshBuilder::AddQuad(m, {0, 0, 1, 1}, {0, 0}, {1, 1}, Color::white());
    ASSERT_EQ(m.vertices.size(), 8u);
    ASSERT_EQ(m.indices.size(), 12u);
    EXPECT_EQ(m.vertices[0].position, (Vector2{10, 20}));
    EXPECT_EQ(m.vertices[2].position, (Vector2{40, 60}));
    EXPECT_EQ(m.vertices[0].uv, (Vector2{0.1f, 0.9f}));
    EXPECT_EQ(m.vertices[1].uv, (Vector2{0.1f, 0.2f}));
    EXPECT_EQ(m.vertices[3].uv, (Vector2{0.6f, 0.9f}));
    EXPECT_EQ(m.vertices[0].color, Color::red());
    EXPECT_EQ(m.indices[6], 4);  // the second quad's indices point at its own vertices
    EXPECT_FLOAT_EQ(Area(m), 30 * 40 + 1);

    MeshData empty;
    // Zero width and negative height both add nothing, rather than a degenerate or inside-out
    // quad.
    MeshBuilder::AddQuad(empty, {0, 0, 0, 5}, {0, 0}, {1, 1}, Color::white());
    MeshBuilder::AddQuad(empty, {0, 0, 5, -1}, {0, 0}, {1, 1}, Color::white());
    EXPECT_TRUE(empty.vertices.empty());
}

TEST(MeshBuilderQuad, ReusedMeshDoesNotReallocate) {
    MeshData m;
    // The reservation has to hold the 36 vertices of a nine-cell sprite, and Clear has to keep
    // that storage; if either failed, the data pointer compared below could change.
    m.Reserve(16);
    const Vertex* before = m.vertices.data();
    for (int frame = 0; frame < 3; ++frame) {
        m.Clear();
        MeshBuilder::AddSliced(m, {0, 0, 100, 100}, {{0, 0}, {1, 1}, {30, 30}, {10, 10, 10, 10}}, Color::white());
    }
    EXPECT_EQ(m.vertices.data(), before);
    EXPECT_EQ(m.vertices.size(), 36u);
}

// Four edges per axis bound three columns and three rows. Equal values in xs[1] and xs[2] mark a
// case whose centre column has collapsed, and the test takes a separate branch for it.
struct SliceCase {
    const char* name;
    Rect rect;
    Borders border;
    float pixelsPerUnit;
    std::vector<float> xs, ys;  // expected cell edges
};

TEST(MeshBuilderSliced, CellEdgesKeepBorderSizes) {
    // Borders are listed left, bottom, right, top, in pixels, and are divided by pixels per unit:
    // at 5 the left border of 10 becomes 2 and the right one of 20 becomes 4, giving edges 0, 2,
    // 96, 100. When left plus right exceeds the width, both shrink in proportion: 30 into 15
    // halves them to 5 and 10, so they meet at x = 5. The height of 60 still has room, so the
    // vertical borders keep their size.
    const std::vector<SliceCase> cases = {
        {"plain", {0, 0, 100, 60}, {10, 5, 20, 15}, 1, {0, 10, 80, 100}, {0, 5, 45, 60}},
        {"pixels per unit", {0, 0, 100, 60}, {10, 5, 20, 15}, 5, {0, 2, 96, 100}, {0, 1, 57, 60}},
        {"borders wider than rect shrink", {0, 0, 15, 60}, {10, 5, 20, 15}, 1, {0, 5, 5, 15}, {0, 5, 45, 60}},
        {"offset rect", {-50, 10, 100, 60}, {10, 5, 20, 15}, 1, {-50, -40, 30, 50}, {10, 15, 55, 70}},
    };
    for (const SliceCase& c : cases) {
        SCOPED_TRACE(c.name);
        MeshData m;
        const SpriteFrame sprite{{0, 0}, {1, 1}, {40, 40}, c.border};
        MeshBuilder::AddSliced(m, c.rect, sprite, Color::white(), c.pixelsPerUnit);
        // Each cell's min corner, then its max, in cell order (rows from the bottom).
        std::vector<float> xs, ys;
        // Every cell owns four vertices, so q / 4 is the cell number. The bottom row, cells 0 to
        // 2, supplies the x edges; the first column, cells 0, 3 and 6, supplies the y edges. The
        // last cell of each run adds its max side as the fourth edge.
        for (std::size_t q = 0; q < m.vertices.size(); q += 4) {
            const Vector2 lo = m.vertices[q].position, hi = m.vertices[q + 2].position;
            if (q / 4 < 3) xs.push_back(lo.x);
            if (q / 4 == 2) xs.push_back(hi.x);
            if (q / 4 % 3 == 0) ys.push_back(lo.y);
            if (q / 4 == 6) ys.push_back(hi.y);
        }
        if (c.xs[1] == c.xs[2]) {
            // A zero-width centre column is left out: six cells remain.
            EXPECT_EQ(m.vertices.size(), 24u);
            // With the centre gone, the second quad is the right border, so vertex 6 is its max
            // corner and must reach the rect's right side.
            EXPECT_FLOAT_EQ(m.vertices[0].position.x, c.xs[0]);
            EXPECT_FLOAT_EQ(m.vertices[2].position.x, c.xs[1]);
            EXPECT_FLOAT_EQ(m.vertices[6].position.x, c.xs[3]);
            continue;
        }
        ASSERT_EQ(m.vertices.size(), 36u);
        EXPECT_EQ(xs, c.xs);
        EXPECT_EQ(ys, c.ys);
        EXPECT_FLOAT_EQ(Area(m), c.rect.width * c.rect.height);
    }
}

TEST(MeshBuilderSliced, TextureCoordinatesOfBordersAndHollowCentre) {
    MeshData m;
    // A sprite in the right half of a 80x40 texture, y-down texture so v runs from 1 (bottom) to 0.
    const SpriteFrame sprite{{0.5f, 1.0f}, {1.0f, 0.0f}, {40, 40}, {10, 10, 10, 10}};
    // The last argument leaves out the centre cell, which turns nine cells into eight.
    MeshBuilder::AddSliced(m, {0, 0, 200, 100}, sprite, Color::white(), 1, false);
    ASSERT_EQ(m.vertices.size(), 32u);  // eight cells
    // Bottom-left corner cell: 10 texture pixels = 0.125 of the texture's width, 0.25 of its height.
    EXPECT_FLOAT_EQ(m.vertices[0].uv.x, 0.5f);
    EXPECT_FLOAT_EQ(m.vertices[0].uv.y, 1.0f);
    EXPECT_FLOAT_EQ(m.vertices[2].uv.x, 0.625f);
    EXPECT_FLOAT_EQ(m.vertices[2].uv.y, 0.75f);
    // The hole spans x 10 to 190 and y 10 to 90. The first probe is in its middle, the second in
    // the left border, and the drawn area is 20000 - 14400 = 5600.
    EXPECT_FALSE(Covers(m, {100, 50}));
    EXPECT_TRUE(Covers(m, {5, 50}));
    EXPECT_FLOAT_EQ(Area(m), 200 * 100 - 180 * 80);
}

TEST(MeshBuilderTiled, TilesFromMinCornerAndCutsTheLast) {
    MeshData m;
    MeshBuilder::AddTiled(m, {0, 0, 25, 10}, {{0, 0}, {1, 1}, {10, 10}, {}}, Color::white());
    ASSERT_EQ(m.vertices.size(), 12u);
    // Vertices 8 to 11 are the third tile, cut from 20..30 to 20..25. Its right side therefore
    // samples u = 0.5 instead of squeezing the whole sprite into half the width, while v still
    // reaches 1 because the height fits exactly one tile.
    EXPECT_FLOAT_EQ(m.vertices[8].position.x, 20);
    EXPECT_FLOAT_EQ(m.vertices[10].position.x, 25);
    EXPECT_FLOAT_EQ(m.vertices[10].uv.x, 0.5f);  // half a tile shows half the sprite
    EXPECT_FLOAT_EQ(m.vertices[10].uv.y, 1.0f);

    MeshData exact;
    MeshBuilder::AddTiled(exact, {0, 0, 30, 20}, {{0, 0}, {1, 1}, {10, 10}, {}}, Color::white(), 1);
    EXPECT_EQ(exact.vertices.size(), 6u * 4u);  // no sliver tile from rounding

    MeshData scaled;
    MeshBuilder::AddTiled(scaled, {0, 0, 4, 2}, {{0, 0}, {1, 1}, {10, 10}, {}}, Color::white(), 5);
    EXPECT_EQ(scaled.vertices.size(), 2u * 4u);  // 10 px at 5 px per unit: 2-unit tiles
}

TEST(MeshBuilderTiled, BordersStayWholeAndCentreRepeats) {
    MeshData m;
    // 30 px sprite with 10 px borders: the centre is 10 px and repeats over the 40 px middle.
    MeshBuilder::AddTiled(m, {0, 0, 60, 30}, {{0, 0}, {1, 1}, {30, 30}, {10, 10, 10, 10}}, Color::white());
    // Corners 4, bottom and top edges 4 tiles each, left and right edges 1 each, centre 4 x 1.
    EXPECT_EQ(m.vertices.size() / 4, 4u + 8u + 2u + 4u);
    // The middle is 60 - 20 = 40 wide and 30 - 20 = 10 high, hence four centre tiles in one row. A
    // missing or doubled cell would move the total away from 1800.
    EXPECT_FLOAT_EQ(Area(m), 60 * 30);
}

TEST(MeshBuilderTiled, TinyTilesAreCapped) {
    testing_support::ClearCapturedLogs();
    MeshData m;
    // At one pixel per tile this would need a million tiles. The builder enlarges the tiles
    // instead of stopping early: the count stays within the cap but above half of it, and the
    // whole rect is still covered.
    MeshBuilder::AddTiled(m, {0, 0, 1000, 1000}, {{0, 0}, {1, 1}, {1, 1}, {}}, Color::white());
    EXPECT_LE(m.vertices.size() / 4, static_cast<std::size_t>(MeshBuilder::MaxTiles));
    EXPECT_GT(m.vertices.size() / 4, static_cast<std::size_t>(MeshBuilder::MaxTiles) / 2);
    EXPECT_NEAR(Area(m), 1000.0f * 1000.0f, 100.0f);  // float sums over thousands of tiles
    EXPECT_TRUE(testing_support::LogContains("enlarged", LogLevel::Warning));
}

struct FillCase {
    const char* name;
    FillMethod method;
    int origin;
    // The number's meaning depends on the method. Horizontal: 0 left, 1 right. Vertical: 0 bottom,
    // 1 top. Radial360 counts bottom, right, top, left, whereas Radial180 has 1 as left. Radial90
    // names corners: 0 bottom-left, 2 top-right, 3 bottom-right.
    float amount;
    bool clockwise;
    float area;
    std::vector<Vector2> inside;
    std::vector<Vector2> outside;
};

TEST(MeshBuilderFilled, RegionsByMethodOriginAndAmount) {
    using M = FillMethod;
    // For Radial360 the sweep turns about the rect's centre, for Radial180 about the middle of the
    // origin edge and for Radial90 about the origin corner. A quarter of a Radial90 is 22.5
    // degrees, and on a unit square that wedge is a triangle of base 1 and height tan(22.5°),
    // about 0.414, so its area is about 0.207 and not 0.25.
    const std::vector<FillCase> cases = {
        {"horizontal left", M::Horizontal, 0, 0.3f, true, 0.3f, {{0.1f, 0.5f}}, {{0.5f, 0.5f}}},
        {"horizontal right", M::Horizontal, 1, 0.3f, true, 0.3f, {{0.9f, 0.5f}}, {{0.5f, 0.5f}}},
        {"vertical bottom", M::Vertical, 0, 0.5f, true, 0.5f, {{0.5f, 0.2f}}, {{0.5f, 0.8f}}},
        {"vertical top", M::Vertical, 1, 0.25f, true, 0.25f, {{0.5f, 0.9f}}, {{0.5f, 0.5f}}},
        {"360 top cw quarter", M::Radial360, 2, 0.25f, true, 0.25f, {{0.75f, 0.75f}},
         {{0.25f, 0.75f}, {0.75f, 0.25f}, {0.25f, 0.25f}}},
        {"360 top ccw quarter", M::Radial360, 2, 0.25f, false, 0.25f, {{0.25f, 0.75f}}, {{0.75f, 0.75f}}},
        {"360 bottom cw half", M::Radial360, 0, 0.5f, true, 0.5f, {{0.25f, 0.5f}}, {{0.75f, 0.5f}}},
        {"360 bottom cw three quarters", M::Radial360, 0, 0.75f, true, 0.75f,
         {{0.25f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}}, {{0.75f, 0.25f}}},
        {"360 right ccw eighth", M::Radial360, 1, 0.125f, false, 0.125f, {{0.9f, 0.6f}}, {{0.9f, 0.4f}}},
        {"360 left cw", M::Radial360, 3, 0.25f, true, 0.25f, {{0.25f, 0.75f}}, {{0.25f, 0.25f}}},
        {"180 bottom cw half", M::Radial180, 0, 0.5f, true, 0.5f, {{0.25f, 0.5f}}, {{0.75f, 0.5f}}},
        {"180 left ccw half", M::Radial180, 1, 0.5f, false, 0.5f, {{0.5f, 0.25f}}, {{0.5f, 0.75f}}},
        {"180 top cw half", M::Radial180, 2, 0.5f, true, 0.5f, {{0.75f, 0.5f}}, {{0.25f, 0.5f}}},
        {"90 bottom-left cw half", M::Radial90, 0, 0.5f, true, 0.5f, {{0.2f, 0.8f}}, {{0.8f, 0.2f}}},
        {"90 top-right ccw half", M::Radial90, 2, 0.5f, false, 0.5f, {{0.8f, 0.9f}}, {{0.9f, 0.2f}}},
        {"90 bottom-right cw quarter", M::Radial90, 3, 0.25f, true, 0.5f * std::tan(22.5f * Mathf::Deg2Rad),
         {{0.2f, 0.05f}}, {{0.2f, 0.5f}}},
        {"radial full", M::Radial360, 0, 1.0f, true, 1.0f, {{0.01f, 0.01f}, {0.99f, 0.99f}}, {}},
        {"amount clamps", M::Radial180, 0, 7.0f, true, 1.0f, {{0.5f, 0.5f}}, {}},
        {"empty", M::Radial360, 0, 0.0f, true, 0.0f, {}, {{0.5f, 0.5f}}},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        MeshData m;
        MeshBuilder::AddFilled(m, {0, 0, 1, 1}, UnitSprite, Color::white(), {c.method, c.origin, c.amount, c.clockwise});
        EXPECT_NEAR(Area(m), c.area, 1e-4f);
        for (Vector2 p : c.inside) EXPECT_TRUE(Covers(m, p)) << p.x << "," << p.y;
        for (Vector2 p : c.outside) EXPECT_FALSE(Covers(m, p)) << p.x << "," << p.y;
        // Cutting the shape must cut the sprite with it; a fill that stretched or mirrored the
        // texture would pass the area and probe checks but fail here.
        ExpectUvMatchesPosition(m);
    }
}

TEST(MeshBuilderFilled, RadialWorksInTheRectsNormalisedSpace) {
    MeshData m;
    // On a 2:1 rect an eighth of a turn from the top reaches the top-right corner.
    MeshBuilder::AddFilled(m, {100, 50, 200, 100}, UnitSprite, Color::white(), {FillMethod::Radial360, 2, 0.125f, true});
    // The wedge is the triangle (200,100), (200,150), (300,150), with area 2500, an eighth of
    // 20000. A true 45 degree turn in rect units would meet the top edge at x = 250 and cover only
    // 1250.
    EXPECT_NEAR(Area(m), 200.0f * 100.0f * 0.125f, 0.05f);
    bool corner = false;
    for (const Vertex& v : m.vertices)
        corner |= std::fabs(v.position.x - 300) < 1e-3f && std::fabs(v.position.y - 150) < 1e-3f;
    EXPECT_TRUE(corner);
}

TEST(MeshBuilderFilled, BadOriginWarnsAndUsesTheFirst) {
    testing_support::ClearCapturedLogs();
    MeshData m;
    MeshBuilder::AddFilled(m, {0, 0, 1, 1}, UnitSprite, Color::white(), {FillMethod::Horizontal, 5, 0.5f, true});
    // Origin 5 does not exist for a horizontal fill, so it falls back to 0, the left side; the
    // probe lies within the left half.
    EXPECT_TRUE(Covers(m, {0.25f, 0.5f}));
    EXPECT_TRUE(testing_support::LogContains("fill origin 5", LogLevel::Warning));
}

TEST(MeshBuilderTransform, FlipYMapsUpSpaceToDevicePixels) {
    MeshData m;
    MeshBuilder::AddQuad(m, {10, 0, 20, 30}, {0, 1}, {1, 0}, Color::white());
    MeshBuilder::AddQuad(m, {0, 0, 1, 1}, {0, 1}, {1, 0}, Color::white());
    // The second argument is the first vertex to change, so geometry already in the mesh keeps its
    // place and only the newly appended quad moves. FlipY(100) maps y to 100 - y: the quad's
    // bottom at 0 goes to 100 and its top at 1 goes to 99.
    MeshBuilder::TransformVertices(m, 4, MeshBuilder::FlipY(100));
    EXPECT_EQ(m.vertices[0].position, (Vector2{10, 0}));  // before `first`: untouched
    EXPECT_EQ(m.vertices[4].position, (Vector2{0, 100}));
    EXPECT_EQ(m.vertices[6].position, (Vector2{1, 99}));
    EXPECT_EQ(m.vertices[4].uv, (Vector2{0, 1}));  // bottom-left still samples the texture's bottom
}

}  // namespace
