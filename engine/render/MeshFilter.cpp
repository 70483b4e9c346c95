/*
 * Stores a triangle mesh as parallel arrays and checks each new array against the vertices held at
 * that moment, so that whoever draws it gets usable indices. Vertices therefore go in first:
 * triangles, texture coordinates and colours are measured against the current vertex count.
 * Refused triangles leave the list empty, while a refused coordinate or colour array leaves the
 * previous one in place.
 */
#include "engine/render/MeshFilter.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

void Mesh::SetVertices(const std::vector<Vector3>& vertices) {
    vertices_.assign(vertices.begin(), vertices.end());
    RecalculateBounds();
    const int n = static_cast<int>(vertices_.size());
    // Only the upper limit needs a test, as SetTriangles has already refused negative indices. If
    // the highest index in use is 5, a new array of 4 vertices drops the whole list and one of 6
    // keeps it.
    if (std::any_of(triangles_.begin(), triangles_.end(), [n](int i) { return i >= n; })) {
        Log::Error("render", "mesh: {} vertices are too few for its triangles; triangles dropped", n);
        triangles_.clear();
    }
}

void Mesh::SetTriangles(const std::vector<int>& triangles) {
    const int n = static_cast<int>(vertices_.size());
    if (triangles.size() % 3 != 0) {
        Log::Error("render", "mesh: {} triangle indices is not a multiple of 3; triangles dropped", triangles.size());
        triangles_.clear();
        return;
    }
    if (std::any_of(triangles.begin(), triangles.end(), [n](int i) { return i < 0 || i >= n; })) {
        Log::Error("render", "mesh: a triangle index is outside the {} vertices; triangles dropped", n);
        triangles_.clear();
        return;
    }
    triangles_.assign(triangles.begin(), triangles.end());
}

void Mesh::SetUV(const std::vector<Vector2>& uv) {
    if (!uv.empty() && uv.size() != vertices_.size()) {
        Log::Error("render", "mesh: {} texture coordinates for {} vertices; ignored", uv.size(), vertices_.size());
        return;
    }
    uv_.assign(uv.begin(), uv.end());
}

void Mesh::SetColors(const std::vector<Color>& colors) {
    if (!colors.empty() && colors.size() != vertices_.size()) {
        Log::Error("render", "mesh: {} colours for {} vertices; ignored", colors.size(), vertices_.size());
        return;
    }
    colors_.assign(colors.begin(), colors.end());
}

void Mesh::Clear() {
    vertices_.clear();
    triangles_.clear();
    uv_.clear();
    colors_.clear();
    bounds_ = Bounds();
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Grown from a box of no size at the first vertex; growing it from the default Bounds would
    // pull the origin into every mesh's box.
    bounds_ = Bounds(vertices_[0], Vector3::zero());
    for (const Vector3& v : vertices_) bounds_.Encapsulate(v);
}

}  // namespace engine
