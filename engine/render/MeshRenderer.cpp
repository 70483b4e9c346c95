#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

void MeshRenderer::SetSharedMaterial(MaterialPtr material) {
    sharedMaterial_ = std::move(material);
    ownsMaterial_ = false;
}

const MaterialPtr& MeshRenderer::material() {
    if (!ownsMaterial_) {
        sharedMaterial_ = sharedMaterial_ ? std::make_shared<Material>(*sharedMaterial_) : std::make_shared<Material>();
        ownsMaterial_ = true;
    }
    return sharedMaterial_;
}

const Mesh* MeshRenderer::CurrentMesh() const {
    MeshFilter* f = filter_.get();
    if (f == nullptr || f->gameObject() != gameObject()) {
        f = GetComponent<MeshFilter>();
        filter_ = f;
    }
    return f != nullptr ? f->mesh().get() : nullptr;
}

bool MeshRenderer::HasGeometry() const {
    const Mesh* mesh = CurrentMesh();
    return sharedMaterial_ != nullptr && mesh != nullptr && !mesh->triangles().empty();
}

Bounds MeshRenderer::ComputeBounds() const {
    const Mesh* mesh = CurrentMesh();
    const Matrix4x4& m = transform()->localToWorldMatrix();
    if (mesh == nullptr) return Bounds(m.MultiplyPoint(Vector3::zero()), Vector3::zero());
    const Vector3 lo = mesh->bounds().min();
    const Vector3 hi = mesh->bounds().max();
    Bounds b(m.MultiplyPoint(lo), Vector3::zero());
    for (int corner = 1; corner < 8; ++corner)
        b.Encapsulate(m.MultiplyPoint({corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z}));
    return b;
}

const Texture* MeshRenderer::MainTexture() const {
    return sharedMaterial_ ? sharedMaterial_->mainTexture().get() : nullptr;
}

namespace {

Vertex Lerp(const Vertex& a, const Vertex& b, float t) {
    return Vertex{a.position + (b.position - a.position) * t, a.color * (1.0f - t) + b.color * t,
                  a.uv + (b.uv - a.uv) * t};
}

float Cross(Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

bool Close(float a, float b) { return std::fabs(a - b) <= 1e-4f * std::max(1.0f, std::max(std::fabs(a), std::fabs(b))); }

// Whether `d` lies on the plane that triangle abc spans in position, texture coordinate and colour,
// so that the quad made of abc and a triangle through d is one flat piece.
bool SamePlane(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const float area = Cross(a.position, b.position, c.position);
    if (std::fabs(area) < 1e-12f) return false;
    const float wb = Cross(a.position, d.position, c.position) / area;
    const float wc = Cross(a.position, b.position, d.position) / area;
    const float wa = 1.0f - wb - wc;
    const Vector2 uv = a.uv * wa + b.uv * wb + c.uv * wc;
    const Color col = a.color * wa + b.color * wb + c.color * wc;
    return Close(uv.x, d.uv.x) && Close(uv.y, d.uv.y) && Close(col.r, d.color.r) && Close(col.g, d.color.g) &&
           Close(col.b, d.color.b) && Close(col.a, d.color.a);
}

// Keeps the part of `in` where sign * (uv[axis] - bound) >= 0.
void ClipAgainst(const MeshRenderer::Polygon& in, int axis, float bound, float sign, MeshRenderer::Polygon& out) {
    out.n = 0;
    if (in.n == 0) return;
    auto side = [&](const Vertex& p) { return sign * ((axis == 0 ? p.uv.x : p.uv.y) - bound); };
    for (int i = 0; i < in.n; ++i) {
        const Vertex& a = in.v[static_cast<std::size_t>(i)];
        const Vertex& b = in.v[static_cast<std::size_t>((i + 1) % in.n)];
        const float da = side(a);
        const float db = side(b);
        if (da >= 0) out.v[static_cast<std::size_t>(out.n++)] = a;
        if ((da > 0 && db < 0) || (da < 0 && db > 0)) out.v[static_cast<std::size_t>(out.n++)] = Lerp(a, b, da / (da - db));
    }
}

float Snap(float t, float texels) {
    const float x = t * texels;
    const float edge = std::round(x);
    return std::fabs(x - edge) < 1e-3f ? edge / texels : t;
}

// Mesh coordinates have v up; the device's go down from the texture's top. Clamped, since the
// device refuses coordinates outside 0..1 by the smallest rounding error.
// `texels` is the texture's size: the device takes whole texels, so a coordinate a rounding error
// short of a texel edge (an offset of 0.25 summed from small steps) is put on it.
void Emit(MeshData& out, const MeshRenderer::Polygon& poly, float cellU, float cellV, Vector2 texels) {
    if (poly.n < 3) return;
    const int base = static_cast<int>(out.vertices.size());
    // The device takes two triangles as one rectangle only when their shared diagonal runs from the
    // top-left corner: start the fan there.
    int first = 0;
    for (int i = 1; i < poly.n; ++i) {
        const Vector2 p = poly.v[static_cast<std::size_t>(i)].position;
        const Vector2 q = poly.v[static_cast<std::size_t>(first)].position;
        if (p.x + p.y < q.x + q.y) first = i;
    }
    for (int k = 0; k < poly.n; ++k) {
        Vertex v = poly.v[static_cast<std::size_t>((first + k) % poly.n)];
        v.uv = {Snap(Mathf::Clamp01(v.uv.x - cellU), texels.x), Snap(Mathf::Clamp01(1.0f - (v.uv.y - cellV)), texels.y)};
        out.vertices.push_back(v);
    }
    // A fan: a clipped rectangle stays two triangles sharing a diagonal, which the device draws as
    // one rectangle.
    for (int i = 1; i + 1 < poly.n; ++i) {
        out.indices.push_back(base);
        out.indices.push_back(base + i);
        out.indices.push_back(base + i + 1);
    }
}

}  // namespace

void MeshRenderer::AppendGeometry(MeshData& out, const Matrix4x4& worldToDevice) {
    const Mesh* mesh = CurrentMesh();
    if (mesh == nullptr || sharedMaterial_ == nullptr) return;
    const Material& mat = *sharedMaterial_;
    const Matrix4x4 toDevice = worldToDevice * transform()->localToWorldMatrix();
    const Vector2 offset = mat.mainTextureOffset();
    const Color tint = mat.color();
    const bool opaque = !mat.transparent();
    const auto& vertices = mesh->vertices();
    const auto& uv = mesh->uv();
    const auto& colors = mesh->colors();
    const auto& tris = mesh->triangles();
    const std::size_t nv = vertices.size();
    auto corner = [&](int idx, Vertex& v) {
        // The mesh keeps its triangles inside its vertices; this guards a mesh edited mid-frame.
        if (idx < 0 || static_cast<std::size_t>(idx) >= nv) return false;
        const auto i = static_cast<std::size_t>(idx);
        const Vector3 p = toDevice.MultiplyPoint(vertices[i]);
        Color c = (i < colors.size() ? colors[i] : Color::white()) * tint;
        if (opaque) c.a = 1.0f;
        v = Vertex{{p.x, p.y}, c, (i < uv.size() ? uv[i] : Vector2()) + offset};
        return true;
    };
    std::size_t t = 0;
    while (t + 2 < tris.size()) {
        Polygon poly;
        poly.n = 3;
        const int a = tris[t], b = tris[t + 1], c = tris[t + 2];
        if (!corner(a, poly.v[0]) || !corner(b, poly.v[1]) || !corner(c, poly.v[2])) {
            t += 3;
            continue;
        }
        t += 3;
        // Two triangles sharing an edge and one plane are cut as one quad: a rectangle stays a
        // rectangle in every repeat of the texture.
        if (t + 2 < tris.size()) {
            const int q[3] = {tris[t], tris[t + 1], tris[t + 2]};
            const int tri[3] = {a, b, c};
            int shared = 0;
            int other = -1;
            for (int k : q) {
                if (k == a || k == b || k == c) ++shared;
                else other = k;
            }
            Vertex d;
            if (shared == 2 && corner(other, d)) {
                // The corner of the first triangle off the shared edge, then around: o, s1, d, s2.
                int off = 0;
                for (int k = 0; k < 3; ++k)
                    if (tri[k] != q[0] && tri[k] != q[1] && tri[k] != q[2]) off = k;
                const Vertex o = poly.v[static_cast<std::size_t>(off)];
                const Vertex s1 = poly.v[static_cast<std::size_t>((off + 1) % 3)];
                const Vertex s2 = poly.v[static_cast<std::size_t>((off + 2) % 3)];
                const bool convex = Cross(s1.position, s2.position, o.position) * Cross(s1.position, s2.position, d.position) < 0 &&
                                    Cross(o.position, d.position, s1.position) * Cross(o.position, d.position, s2.position) < 0;
                if (convex && SamePlane(o, s1, s2, d)) {
                    poly.v = {o, s1, d, s2};
                    poly.n = 4;
                    t += 3;
                }
            }
        }
        AppendPolygon(out, poly);
    }
}

// The device clamps texture coordinates to 0..1, so a piece spanning several repeats of the texture
// is cut along the whole-number lines of u and v and each part drawn shifted into 0..1.
void MeshRenderer::AppendPolygon(MeshData& out, const Polygon& poly) {
    const Texture* texture = MainTexture();
    const Vector2 texels = texture != nullptr ? Vector2(static_cast<float>(texture->Width()), static_cast<float>(texture->Height()))
                                              : Vector2(1, 1);
    float uMin = poly.v[0].uv.x, uMax = uMin, vMin = poly.v[0].uv.y, vMax = vMin;
    for (int k = 1; k < poly.n; ++k) {
        const Vector2 p = poly.v[static_cast<std::size_t>(k)].uv;
        uMin = std::min(uMin, p.x);
        uMax = std::max(uMax, p.x);
        vMin = std::min(vMin, p.y);
        vMax = std::max(vMax, p.y);
    }
    const float i0 = std::floor(uMin);
    const float j0 = std::floor(vMin);
    const float i1 = std::max(i0, std::ceil(uMax) - 1.0f);
    const float j1 = std::max(j0, std::ceil(vMax) - 1.0f);
    const float cells = (i1 - i0 + 1.0f) * (j1 - j0 + 1.0f);
    if (cells == 1.0f || !(cells <= static_cast<float>(MaxRepeatsPerPiece))) {
        if (cells != 1.0f && !warnedRepeats_) {
            warnedRepeats_ = true;
            Log::Warning("render", "mesh renderer on \"{}\": texture repeated {} times across a piece; drawn clamped",
                         name(), cells);
        }
        Emit(out, poly, i0, j0, texels);
        return;
    }
    Polygon a;
    Polygon b;
    Polygon c;
    Polygon d;
    for (float i = i0; i <= i1; i += 1.0f) {
        ClipAgainst(poly, 0, i, 1.0f, a);
        ClipAgainst(a, 0, i + 1.0f, -1.0f, b);
        if (b.n < 3) continue;
        for (float j = j0; j <= j1; j += 1.0f) {
            ClipAgainst(b, 1, j, 1.0f, c);
            ClipAgainst(c, 1, j + 1.0f, -1.0f, d);
            Emit(out, d, i, j, texels);
        }
    }
}

}  // namespace engine
