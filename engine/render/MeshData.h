#pragma once
// MeshData: a triangle list (vertices + indices) that the mesh builders append to and a RenderDevice
// draws in one call. Owned by whoever builds it (an image, a sprite renderer, a batch); Clear() keeps
// the capacity so a mesh rebuilt every frame allocates nothing once it has grown.
#include "engine/math/Math.h"

#include <vector>

namespace engine {

// One vertex as the device takes it. Position in the device's pixels (y down) once transformed; the
// builders write local coordinates that the caller maps (see MeshBuilder.h). uv in texture space
// (0,0 top-left texel corner, 1,1 bottom-right).
struct Vertex {
    Vector2 position;
    Color color = Color::white();
    Vector2 uv;
};

struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<int> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    bool Empty() const { return indices.empty(); }
    void Reserve(std::size_t quads) {
        vertices.reserve(quads * 4);
        indices.reserve(quads * 6);
    }
};

}  // namespace engine
