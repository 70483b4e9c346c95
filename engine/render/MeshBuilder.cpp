/*
 * Builds the triangles of sprite images: plain quads, nine-slice grids, tiled areas and partial
 * fills. Everything is appended to the caller's MeshData, with indices offset by the vertices
 * already there. Sliced and tiled images share one grid of cell edges, while fills work in a unit
 * square that is mapped to the rect and its texture range at the end. Radial fills clip that
 * square to a wedge, so their angles stretch with a rect that is not square.
 */
#include "engine/render/MeshBuilder.h"

#include "engine/core/Log.h"

#include <array>
#include <cmath>

namespace engine {
namespace {

// Maps the rect's normalised space (0..1 on both axes) to positions and texture coordinates.
struct UnitMap {
    Rect rect;
    Vector2 uvMin, uvMax;
    Color color;

    Vertex At(Vector2 q) const {
        return {{rect.x + q.x * rect.width, rect.y + q.y * rect.height},
                color,
                {uvMin.x + q.x * (uvMax.x - uvMin.x), uvMin.y + q.y * (uvMax.y - uvMin.y)}};
    }
    void AddQuad(MeshData& out, Vector2 qMin, Vector2 qMax) const {
        // Position and texture are cut by the same fraction, so a partial fill crops the picture
        // instead of squeezing it.
        const Vertex a = At(qMin);
        const Vertex b = At(qMax);
        MeshBuilder::AddQuad(out, Rect::MinMax(a.position.x, a.position.y, b.position.x, b.position.y), a.uv, b.uv,
                             color);
    }
};

// Two clips of a square give at most 6 vertices, so this leaves room to spare.
constexpr int MaxPolygon = 12;
using Polygon = std::array<Vector2, MaxPolygon>;

// Keeps the part of `poly` where dot(normal, q - pivot) >= 0; a convex polygon stays convex and gains
// at most one vertex.
int ClipHalfPlane(const Polygon& in, int n, Vector2 pivot, Vector2 normal, Polygon& out) {
    // Walks the edges, keeping each inside vertex and adding the crossing point where an edge
    // changes sides. With dc = 3 and dn = -1 the crossing lies 3 / 4 along the edge; the divisor
    // cannot be zero, as the two lie on different sides. A vertex exactly on the line may come out
    // twice, which Simplify mends.
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const Vector2 cur = in[static_cast<std::size_t>(i)];
        const Vector2 next = in[static_cast<std::size_t>((i + 1) % n)];
        const float dc = Vector2::Dot(normal, cur - pivot);
        const float dn = Vector2::Dot(normal, next - pivot);
        if (dc >= 0.0f && m < MaxPolygon) out[static_cast<std::size_t>(m++)] = cur;
        if ((dc >= 0.0f) != (dn >= 0.0f) && m < MaxPolygon)
            out[static_cast<std::size_t>(m++)] = cur + (next - cur) * (dc / (dc - dn));
    }
    return m;
}

// Drops repeated and collinear vertices (a pivot on the rect's edge or corner makes them): every fan
// triangle then has area, and SDL's software path, which reads triangle pairs as rectangles, never sees
// a degenerate pair.
int Simplify(Polygon& p, int n) {
    bool changed = true;
    // Removing a vertex gives its neighbours new neighbours, and the loop steps past the one
    // shifted into its place, so passes repeat until one removes nothing.
    while (changed && n >= 3) {
        changed = false;
        for (int i = 0; i < n && n >= 3; ++i) {
            const Vector2 prev = p[static_cast<std::size_t>((i + n - 1) % n)];
            const Vector2 cur = p[static_cast<std::size_t>(i)];
            const Vector2 next = p[static_cast<std::size_t>((i + 1) % n)];
            const float cross = (cur.x - prev.x) * (next.y - prev.y) - (cur.y - prev.y) * (next.x - prev.x);
            // The limits apply in the unit square, so they do not depend on the rect's size.
            // `cross` is twice the area of the triangle the three points form.
            if ((cur - prev).sqrMagnitude() < 1e-12f || std::fabs(cross) < 1e-7f) {
                for (int k = i; k + 1 < n; ++k) p[static_cast<std::size_t>(k)] = p[static_cast<std::size_t>(k + 1)];
                --n;
                changed = true;
            }
        }
    }
    return n;
}

Vector2 Direction(float degrees) {
    const float r = degrees * Mathf::Deg2Rad;
    return {std::cos(r), std::sin(r)};
}

// The unit square cut to the wedge from `start` sweeping `sweep` degrees (|sweep| <= 180) about `pivot`.
void AddWedge(MeshData& out, const UnitMap& map, Vector2 pivot, float start, float sweep) {
    // Makes the sweep counter-clockwise, which the two clips below rely on: start 90 with sweep
    // -30 becomes start 60 with sweep 30, the same wedge.
    if (sweep < 0.0f) {
        start += sweep;
        sweep = -sweep;
    }
    const Vector2 d0 = Direction(start);
    const Vector2 d1 = Direction(start + sweep);
    Polygon a{Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}};
    Polygon b{};
    // What lies in both half planes is the wedge, which holds only up to 180 degrees. The clips
    // alternate between two buffers because each reads its input while writing its output.
    int n = ClipHalfPlane(a, 4, pivot, {-d0.y, d0.x}, b);  // counter-clockwise of the start ray
    n = ClipHalfPlane(b, n, pivot, {d1.y, -d1.x}, a);      // clockwise of the end ray
    n = Simplify(a, n);
    // The wedge covers no area of the square.
    if (n < 3) return;
    const int base = static_cast<int>(out.vertices.size());
    for (int i = 0; i < n; ++i) out.vertices.push_back(map.At(a[static_cast<std::size_t>(i)]));
    // A fan from the first vertex, valid because the polygon is convex: five vertices give (0, 1,
    // 2), (0, 2, 3) and (0, 3, 4).
    for (int i = 1; i + 1 < n; ++i) {
        out.indices.push_back(base);
        out.indices.push_back(base + i);
        out.indices.push_back(base + i + 1);
    }
}

int CheckedOrigin(const FillSettings& fill, int count) {
    // The result indexes the pivot and angle tables in AddFilled, so it must lie below `count`.
    if (fill.origin >= 0 && fill.origin < count) return fill.origin;
    Log::Warning("render", "fill origin {} out of range for method {}; using 0", fill.origin,
                 static_cast<int>(fill.method));
    return 0;
}

void AddTiledCell(MeshData& out, const Rect& cell, Vector2 uv0, Vector2 uv1, float tileW, float tileH, Color color) {
    if (cell.width <= 0.0f || cell.height <= 0.0f) return;
    // Written as a negation so that NaN is caught too; the cell then gets a single tile on that
    // axis.
    if (!(tileW > 0.0f)) tileW = cell.width;
    if (!(tileH > 0.0f)) tileH = cell.height;
    // A small tolerance keeps float error from adding a sliver tile when the cell is an exact multiple.
    auto count = [](float length, float tile) { return std::max(1, static_cast<int>(std::ceil(length / tile - 1e-4f))); };
    // A cell of 250 with tiles of 100 needs 3, the last one cut; a cell of 200.001 needs only 2.
    int nx = count(cell.width, tileW);
    int ny = count(cell.height, tileH);
    // The product is taken in 64 bits because two large int counts could overflow.
    if (static_cast<long long>(nx) * ny > MeshBuilder::MaxTiles) {
        // Growing both sides by the square root of the excess divides the count by roughly the
        // excess: four times MaxTiles gives about 2.002 per side.
        const float grow = std::sqrt(static_cast<float>(nx) * static_cast<float>(ny) / MeshBuilder::MaxTiles) * 1.001f;
        Log::Warning("render", "tiled image of {}x{} tiles enlarged {}x to stay under {} tiles", nx, ny, grow,
                     MeshBuilder::MaxTiles);
        tileW *= grow;
        tileH *= grow;
        nx = count(cell.width, tileW);
        ny = count(cell.height, tileH);
    }
    for (int j = 0; j < ny; ++j) {
        // Computed from the index, not by repeated addition, so rounding error does not build up
        // across the tiles.
        const float y0 = cell.y + static_cast<float>(j) * tileH;
        const float y1 = std::min(y0 + tileH, cell.yMax());
        const float fy = (y1 - y0) / tileH;
        for (int i = 0; i < nx; ++i) {
            const float x0 = cell.x + static_cast<float>(i) * tileW;
            const float x1 = std::min(x0 + tileW, cell.xMax());
            // The part of the tile that fits also trims its texture: in a cell of 250 with tiles
            // of 100, the third spans 200 to 250, so fx is 0.5 and u stops halfway.
            const float fx = (x1 - x0) / tileW;
            MeshBuilder::AddQuad(out, Rect::MinMax(x0, y0, x1, y1), uv0,
                                 {uv0.x + (uv1.x - uv0.x) * fx, uv0.y + (uv1.y - uv0.y) * fy}, color);
        }
    }
}

// The 3x3 grid of a bordered sprite: cell edges in local space and in texture space.
struct SliceGrid {
    // Entries 0 and 3 are the outer edges, 1 and 2 the inner ones. Cell (i, j) spans entries i to
    // i + 1 of xs and us, and j to j + 1 of ys and vs.
    std::array<float, 4> xs, ys, us, vs;
};

SliceGrid MakeGrid(const Rect& rect, const SpriteFrame& sprite, float pixelsPerUnit) {
    const float ppu = pixelsPerUnit > 0.0f ? pixelsPerUnit : 1.0f;
    const Borders& b = sprite.border;
    float l = b.left / ppu, r = b.right / ppu, bo = b.bottom / ppu, t = b.top / ppu;
    // Borders too wide for the rect shrink in proportion: 30 and 10 in a width of 20 become 15 and
    // 5, leaving a middle column of no width, for which no quad is made.
    if (l + r > rect.width && l + r > 0.0f) {
        const float s = rect.width / (l + r);
        l *= s;
        r *= s;
    }
    if (bo + t > rect.height && bo + t > 0.0f) {
        const float s = rect.height / (bo + t);
        bo *= s;
        t *= s;
    }
    const float pw = sprite.pixelSize.x > 0.0f ? sprite.pixelSize.x : 1.0f;
    const float ph = sprite.pixelSize.y > 0.0f ? sprite.pixelSize.y : 1.0f;
    const Vector2 du = sprite.uvMax - sprite.uvMin;
    SliceGrid g;
    g.xs = {rect.x, rect.x + l, rect.xMax() - r, rect.xMax()};
    g.ys = {rect.y, rect.y + bo, rect.yMax() - t, rect.yMax()};
    // Texture edges use the full border even when the drawn one was shrunk, so corners are
    // squeezed, not cropped. A border of 8 on a 32 pixel sprite with u from 0 to 1 puts the inner
    // edge at 0.25.
    g.us = {sprite.uvMin.x, sprite.uvMin.x + du.x * b.left / pw, sprite.uvMax.x - du.x * b.right / pw, sprite.uvMax.x};
    g.vs = {sprite.uvMin.y, sprite.uvMin.y + du.y * b.bottom / ph, sprite.uvMax.y - du.y * b.top / ph, sprite.uvMax.y};
    return g;
}

}  // namespace

void MeshBuilder::AddQuad(MeshData& out, const Rect& rect, Vector2 uvMin, Vector2 uvMax, Color color) {
    // Empty, negative and NaN sizes add nothing, so callers may pass collapsed cells without
    // checking.
    if (!(rect.width > 0.0f) || !(rect.height > 0.0f)) return;
    const int base = static_cast<int>(out.vertices.size());
    out.vertices.push_back({{rect.xMin(), rect.yMin()}, color, {uvMin.x, uvMin.y}});
    out.vertices.push_back({{rect.xMin(), rect.yMax()}, color, {uvMin.x, uvMax.y}});
    out.vertices.push_back({{rect.xMax(), rect.yMax()}, color, {uvMax.x, uvMax.y}});
    out.vertices.push_back({{rect.xMax(), rect.yMin()}, color, {uvMax.x, uvMin.y}});
    // Two triangles share the diagonal from the min corner to the max corner.
    for (int i : {0, 1, 2, 2, 3, 0}) out.indices.push_back(base + i);
}

void MeshBuilder::AddSliced(MeshData& out, const Rect& rect, const SpriteFrame& sprite, Color color,
                            float pixelsPerUnit, bool fillCenter) {
    if (sprite.border.IsZero()) {
        AddSimple(out, rect, sprite, color);
        return;
    }
    const SliceGrid g = MakeGrid(rect, sprite, pixelsPerUnit);
    for (std::size_t j = 0; j < 3; ++j)
        for (std::size_t i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter) continue;
            AddQuad(out, Rect::MinMax(g.xs[i], g.ys[j], g.xs[i + 1], g.ys[j + 1]), {g.us[i], g.vs[j]},
                    {g.us[i + 1], g.vs[j + 1]}, color);
        }
}

void MeshBuilder::AddTiled(MeshData& out, const Rect& rect, const SpriteFrame& sprite, Color color,
                           float pixelsPerUnit, bool fillCenter) {
    const float ppu = pixelsPerUnit > 0.0f ? pixelsPerUnit : 1.0f;
    const Borders& b = sprite.border;
    if (b.IsZero()) {
        AddTiledCell(out, rect, sprite.uvMin, sprite.uvMax, sprite.pixelSize.x / ppu, sprite.pixelSize.y / ppu, color);
        return;
    }
    const SliceGrid g = MakeGrid(rect, sprite, pixelsPerUnit);
    // The repeating part is the sprite less its borders: 32 pixels with borders of 8 at one pixel
    // per unit leaves 16. If the borders take up the whole sprite this is zero or less, and
    // AddTiledCell stretches one tile instead.
    const float centreW = (sprite.pixelSize.x - b.left - b.right) / ppu;
    const float centreH = (sprite.pixelSize.y - b.bottom - b.top) / ppu;
    for (std::size_t j = 0; j < 3; ++j)
        for (std::size_t i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter) continue;
            const Rect cell = Rect::MinMax(g.xs[i], g.ys[j], g.xs[i + 1], g.ys[j + 1]);
            // Corners stay whole; edges repeat along their length; the centre repeats both ways.
            AddTiledCell(out, cell, {g.us[i], g.vs[j]}, {g.us[i + 1], g.vs[j + 1]}, i == 1 ? centreW : cell.width,
                         j == 1 ? centreH : cell.height, color);
        }
}

void MeshBuilder::AddFilled(MeshData& out, const Rect& rect, const SpriteFrame& sprite, Color color,
                            const FillSettings& fill) {
    const float amount = Mathf::Clamp01(fill.amount);
    if (amount <= 0.0f || !(rect.width > 0.0f) || !(rect.height > 0.0f)) return;
    const UnitMap map{rect, sprite.uvMin, sprite.uvMax, color};
    // Straight fills end here with one cropped quad: an amount of 0.3 from the far side covers 0.7
    // to 1.
    switch (fill.method) {
        case FillMethod::Horizontal:
            if (CheckedOrigin(fill, 2) == static_cast<int>(OriginHorizontal::Left))
                map.AddQuad(out, {0, 0}, {amount, 1});
            else
                map.AddQuad(out, {1 - amount, 0}, {1, 1});
            return;
        case FillMethod::Vertical:
            if (CheckedOrigin(fill, 2) == static_cast<int>(OriginVertical::Bottom))
                map.AddQuad(out, {0, 0}, {1, amount});
            else
                map.AddQuad(out, {0, 1 - amount}, {1, 1});
            return;
        default: break;
    }
    const int origin = CheckedOrigin(fill, 4);
    // A full fill looks the same from every origin, so one quad replaces the clipping.
    if (amount >= 1.0f) {
        map.AddQuad(out, {0, 0}, {1, 1});
        return;
    }
    Vector2 pivot;
    float start = 0;
    float sweep = 0;
    const float turn = fill.clockwise ? -1.0f : 1.0f;  // clockwise is decreasing angle with y up
    switch (fill.method) {
        // The pivot is a corner and `inward` the angle of the diagonal leaving it. Starting 45
        // degrees back from that, against the turn, makes a full sweep cover the square: origin 0
        // clockwise starts at 90 and, at amount 0.5, ends at 45.
        case FillMethod::Radial90: {
            static constexpr std::array<Vector2, 4> pivots{Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}};
            static constexpr std::array<float, 4> inward{45, -45, -135, 135};
            pivot = pivots[static_cast<std::size_t>(origin)];
            start = inward[static_cast<std::size_t>(origin)] - 45.0f * turn;
            sweep = 90.0f * amount * turn;
            break;
        }
        // The pivot is the middle of an edge and `inward` points straight into the square. Origin
        // 0 clockwise starts at 180 and, at amount 0.25, ends at 135.
        case FillMethod::Radial180: {
            static constexpr std::array<Vector2, 4> pivots{Vector2{0.5f, 0}, Vector2{0, 0.5f}, Vector2{0.5f, 1},
                                                           Vector2{1, 0.5f}};
            static constexpr std::array<float, 4> inward{90, 0, -90, 180};
            pivot = pivots[static_cast<std::size_t>(origin)];
            start = inward[static_cast<std::size_t>(origin)] - 90.0f * turn;
            sweep = 180.0f * amount * turn;
            break;
        }
        // Both turns start from the same ray here: origin 0 points down, and a clockwise amount of
        // 0.25 fills the lower left quarter.
        default: {
            static constexpr std::array<float, 4> starts{-90, 0, 90, 180};
            pivot = {0.5f, 0.5f};
            start = starts[static_cast<std::size_t>(origin)];
            sweep = 360.0f * amount * turn;
            break;
        }
    }
    // A wedge wider than a half turn is not convex: cut it in two.
    if (std::fabs(sweep) > 180.0f) {
        AddWedge(out, map, pivot, start, sweep * 0.5f);
        AddWedge(out, map, pivot, start + sweep * 0.5f, sweep * 0.5f);
    } else {
        AddWedge(out, map, pivot, start, sweep);
    }
}

void MeshBuilder::TransformVertices(MeshData& mesh, std::size_t first, const Matrix4x4& m) {
    // Starting at `first` lets a caller move only the vertices it has just appended; texture
    // coordinates, colours and indices stay as they are.
    for (std::size_t i = first; i < mesh.vertices.size(); ++i) {
        const Vector3 p = m.MultiplyPoint(Vector3(mesh.vertices[i].position));
        mesh.vertices[i].position = {p.x, p.y};
    }
}

Matrix4x4 MeshBuilder::FlipY(float outputHeight) {
    Matrix4x4 m;
    // Maps y to outputHeight - y: with a height of 600, 100 becomes 500. Applying it twice
    // restores the input.
    m.at(1, 1) = -1.0f;
    m.at(1, 3) = outputHeight;
    return m;
}

}  // namespace engine
