/*
 * Builds and reshapes UI meshes. CircleImage generates a disc or ring and stores the rim points as
 * outlines, which its hit test reads, so the drawn shape and the clickable shape come from the
 * same points. The two vertex effects turn a simple image into six vertices through SimpleStream,
 * then shift them or replace the mesh; a mesh of another form is logged and left unchanged.
 */
#include "ui/effects/MeshEffects.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace {
constexpr const char* kOnlySimple = "这个组件只能用在simple的image上";

// The stream of a simple image: its two triangles as six vertices; false when the mesh is not that.
bool SimpleStream(const engine::MeshData& mesh, engine::MeshData& stream) {
    // Works on a copy, so a mesh that fails the test below is untouched.
    stream.vertices = mesh.vertices;
    stream.indices = mesh.indices;
    engine::MeshUtility::ExpandToTriangleList(stream);
    return stream.vertices.size() == 6;
}
}  // namespace

// ---- CircleImage ----

void CircleImage::Update() {
    engine::RectTransform* rt = rectTransform();
    if (!rt) return;
    // The outer max keeps the upper bound from going below zero, which std::clamp requires. A rect
    // 100 wide limits thickness to 50, so 60 becomes 50.
    const float limit = std::max(0.0f, rt->rect().width * 0.5f);
    const float clamped = std::clamp(thickness, 0.0f, limit);
    // Marking the mesh dirty only on a change avoids a rebuild on each update.
    if (clamped != thickness) {
        thickness = clamped;
        SetVerticesDirty();
    }
}

void CircleImage::BuildMesh(engine::MeshData& mesh) {
    mesh.Clear();
    innerVertices.clear();
    outterVertices.clear();
    engine::RectTransform* rt = rectTransform();
    if (!rt || segements <= 0) return;
    const engine::Rect rect = rt->rect();
    const float w = rect.width;
    const float h = rect.height;
    // Points are laid out around the local origin, which is the pivot. A width of 100 and pivot x
    // of 0.5 give a radius of 50.
    const float r = w * rt->pivot().x;
    engine::Vector2 uvMin{0, 0}, uvMax{0, 0};
    if (const engine::SpritePtr& s = activeSprite()) {
        uvMin = s->frame().uvMin;
        uvMax = s->frame().uvMax;
    }
    // UVs run outward from the middle of the sprite's frame: with a centred pivot, x = w / 2 lands
    // on uvMax.x. Without a sprite they are all zero.
    const engine::Vector2 uvCentre{(uvMin.x + uvMax.x) * 0.5f, (uvMin.y + uvMax.y) * 0.5f};
    const float ux = w > 0 ? (uvMax.x - uvMin.x) / w : 0;
    const float vy = h > 0 ? (uvMax.y - uvMin.y) / h : 0;
    auto vertex = [&](float x, float y) {
        return engine::Vertex{{x, y}, color(), {uvCentre.x + ux * x, uvCentre.y + vy * y}};
    };
    // n counts rim points, rounded down. With 20 segments, a fillPercent of 0.5 gives 10 points,
    // which span 9 wedges; the wedge that joins the last point to the first needs exactly 1.
    const int n = static_cast<int>(std::clamp(fillPercent, 0.0f, 1.0f) * static_cast<float>(segements));
    const float step = 2.0f * engine::Mathf::PI / static_cast<float>(segements);
    const bool closed = fillPercent == 1.0f;
    if (fill) {
        mesh.vertices.push_back(vertex(0, 0));
        for (int k = 0; k < n; ++k) {
            const float a = step * static_cast<float>(k);
            const float x = r * std::cos(a), y = r * std::sin(a);
            mesh.vertices.push_back(vertex(x, y));
            outterVertices.push_back({x, y, 0});
        }
        // Vertex 0 is the centre and the rim points are 1 to n, so each wedge is k, centre, k + 1.
        // innerVertices stays empty for a disc.
        for (int k = 1; k <= n - 1; ++k) mesh.indices.insert(mesh.indices.end(), {k, 0, k + 1});
        if (closed && n > 1) mesh.indices.insert(mesh.indices.end(), {n, 0, 1});
        return;
    }
    const float ri = r - thickness;
    for (int k = 0; k < n; ++k) {
        const float a = step * static_cast<float>(k);
        const float c = std::cos(a), s = std::sin(a);
        mesh.vertices.push_back(vertex(ri * c, ri * s));
        innerVertices.push_back({ri * c, ri * s, 0});
        mesh.vertices.push_back(vertex(r * c, r * s));
        outterVertices.push_back({r * c, r * s, 0});
    }
    // Inner points sit at even indices and outer points at odd ones. For k = 0 the two triangles
    // are 1, 0, 3 and 0, 2, 3. The closing pair wraps to 0 and 1: with n = 20 it uses 39, 38, 1
    // and 38, 0, 1.
    for (int k = 0; k <= n - 2; ++k) {
        const int i = 2 * k;
        mesh.indices.insert(mesh.indices.end(), {i + 1, i, i + 3, i, i + 2, i + 3});
    }
    if (closed && n > 1) mesh.indices.insert(mesh.indices.end(), {2 * n - 1, 2 * n - 2, 1, 2 * n - 2, 0, 1});
}

int CircleImage::RayCrossing(engine::Vector2 p, const std::vector<engine::Vector3>& vertices, int crossNumber) {
    const size_t count = vertices.size();
    for (size_t i = 0; i < count; ++i) {
        const engine::Vector3& a = vertices[i];
        const engine::Vector3& b = vertices[(i + 1) % count];
        // One end of the edge counts and the other doesn't, so a vertex at the height of p isn't
        // counted twice where the outline passes through it. Horizontal edges never match, which
        // keeps the division below from dividing by zero.
        const bool within = (p.y >= a.y && p.y < b.y) || (p.y >= b.y && p.y < a.y);
        if (!within) continue;
        const float x = a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x);
        // Counts crossings at a greater x than p. For an edge from (10, 0) to (10, 10) and p = (5,
        // 5), x is 10 and the edge counts.
        if (p.x < x) ++crossNumber;
    }
    return crossNumber;
}

bool CircleImage::Contains(engine::Vector2 p, const std::vector<engine::Vector3>& outter,
                           const std::vector<engine::Vector3>& inner) {
    // In a ring, the centre crosses both outlines once, making 2, and is outside; a point in the
    // band right of the centre crosses just the outer one, making 1, and is inside.
    int crossings = RayCrossing(p, inner, 0);
    crossings = RayCrossing(p, outter, crossings);
    return (crossings & 1) == 1;
}

bool CircleImage::IsRaycastLocationValid(engine::Vector2 screenPoint) {
    if (!activeSprite()) return true;
    engine::RectTransform* rt = rectTransform();
    if (!rt) return true;
    mesh();  // the outlines follow the current mesh
    const engine::Vector3 local = rt->InverseTransformPoint({screenPoint.x, screenPoint.y, 0});
    return Contains({local.x, local.y}, outterVertices, innerVertices);
}

// ---- vertex effects ----

void ClipImageByMoveVert::ModifyMesh(engine::MeshData& mesh) {
    if (!IsActive()) return;
    if (!SimpleStream(mesh, list)) {
        engine::Log::Error("ui", "{}", kOnlySimple);
        return;
    }
    // The six vertices run lower left, upper left, upper right, then upper right, lower right,
    // lower left. Both copies of a shared corner get the same offset, or the triangles would come
    // apart.
    const engine::Vector2 move[6] = {LB, LT, RT, RT, RB, LB};
    for (int i = 0; i < 6; ++i) list.vertices[static_cast<size_t>(i)].position += move[i];
    mesh.vertices = list.vertices;
    mesh.indices = list.indices;
}

void SoulStoneClipEffect::ModifyMesh(engine::MeshData& mesh) {
    if (!IsActive()) return;
    if (!SimpleStream(mesh, list)) {
        engine::Log::Error("ui", "{}", kOnlySimple);
        return;
    }
    const engine::Vertex lowerLeft = list.vertices[0];
    const engine::Vertex upperRight = list.vertices[2];
    const engine::Vector2 p = lowerLeft.position;
    const engine::Vector2 size = upperRight.position - p;
    // Dividing by half gives half the UV extent, so a fraction f maps to centre + (2f - 1) * hu.
    // For UVs from 0 to 1, f = 0.25 gives 0.5 - 0.5 * 0.5 = 0.25.
    const float hu = (upperRight.uv.x - lowerLeft.uv.x) / half;
    const float hv = (upperRight.uv.y - lowerLeft.uv.y) / half;
    const engine::Vector2 uvCentre = (lowerLeft.uv + upperRight.uv) * 0.5f;
    // Fractions of the image's size, as two quads that share the edge from (0.75, 1) to (0.25, 0).
    // That edge's ends are stored twice.
    const engine::Vector2 corners[8] = {{0, sort}, {0, 1}, {longer, 1}, {sort, 0},
                                        {longer, 1}, {1, longer}, {1, 0}, {sort, 0}};
    mesh.vertices.clear();
    mesh.indices.clear();
    for (const engine::Vector2& f : corners)
        mesh.vertices.push_back({{p.x + f.x * size.x, p.y + f.y * size.y},
                                 lowerLeft.color,
                                 {uvCentre.x + (2 * f.x - 1) * hu, uvCentre.y + (2 * f.y - 1) * hv}});
    mesh.indices = {0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4};
}

void RegisterMeshEffectTypes() {
    engine::TypeRegistry& r = engine::TypeRegistry::Get();
    if (r.Find("CircleImage")) return;
    r.Class<CircleImage>("CircleImage")
        .Base<engine::Image>()
        .Field("fillPercent", &CircleImage::fillPercent)
        .Field("fill", &CircleImage::fill)
        .Field("thickness", &CircleImage::thickness)
        .Field("segements", &CircleImage::segements);
    r.Class<ClipImageByMoveVert>("ClipImageByMoveVert")
        .Base<engine::BaseMeshEffect>()
        .Field("LT", &ClipImageByMoveVert::LT)
        .Field("LB", &ClipImageByMoveVert::LB)
        .Field("RT", &ClipImageByMoveVert::RT)
        .Field("RB", &ClipImageByMoveVert::RB);
    r.Class<SoulStoneClipEffect>("SoulStoneClipEffect").Base<engine::BaseMeshEffect>();
}
