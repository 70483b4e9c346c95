#pragma once
// MeshFilter: holds the Mesh a MeshRenderer on the same object draws. A component owned by its
// GameObject; the mesh is shared (several filters may show one mesh) and may be rebuilt at any time
// on the main thread: the next frame draws it.
//
// Mesh: a triangle list in the object's local space: vertices, triangles (three vertex indices
// each), and per vertex a texture coordinate (0,0 the texture's bottom-left, 1,1 its top-right) and a
// colour. Missing texture coordinates read (0,0), missing colours white. Setters copy into storage
// that keeps its capacity, so a mesh rebuilt with the same sizes allocates nothing.
#include "engine/core/Component.h"
#include "engine/math/Math.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Mesh {
public:
    const std::vector<Vector3>& vertices() const { return vertices_; }
    // Triangles that would refer past the new vertices are dropped with an error log.
    void SetVertices(const std::vector<Vector3>& vertices);
    const std::vector<int>& triangles() const { return triangles_; }
    // A count that is not a multiple of three or an index outside the vertices logs an error and
    // leaves the mesh with no triangles.
    void SetTriangles(const std::vector<int>& triangles);
    const std::vector<Vector2>& uv() const { return uv_; }
    // Empty, or one per vertex; another count logs an error and is ignored.
    void SetUV(const std::vector<Vector2>& uv);
    const std::vector<Color>& colors() const { return colors_; }
    // Empty, or one per vertex; another count logs an error and is ignored.
    void SetColors(const std::vector<Color>& colors);
    // Removes everything (capacity kept).
    void Clear();

    // Local bounds of the vertices (zero at the origin when there are none).
    Bounds bounds() const { return bounds_; }

private:
    void RecalculateBounds();

    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    Bounds bounds_;
};

using MeshPtr = std::shared_ptr<Mesh>;

class MeshFilter : public Component {
public:
    MeshFilter() = default;

    const MeshPtr& mesh() const { return mesh_; }
    void SetMesh(MeshPtr mesh) { mesh_ = std::move(mesh); }

private:
    MeshPtr mesh_;
};

}  // namespace engine
