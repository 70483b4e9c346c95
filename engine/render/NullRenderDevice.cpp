/*
 * Stands in for a drawing device by writing down what it is asked to draw. Each draw adds a
 * record, and when geometry is kept also a copy of its vertices and indices in two arrays shared
 * by the whole frame; beginning a frame empties all three. Textures carry a size and filter but no
 * pixels.
 */
#include "engine/render/NullRenderDevice.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {
namespace {

class NullTexture final : public Texture {
public:
    NullTexture(const RenderDevice* device, int w, int h, FilterMode f) : Texture(device, w, h, f) {}
};

}  // namespace

NullRenderDevice::NullRenderDevice(int width, int height) : width_(width), height_(height) {
    calls_.reserve(256);
}

bool NullRenderDevice::ReadPixels(std::vector<uint32_t>&, int& width, int& height) {
    width = 0;
    height = 0;
    Log::Warning("render", "the null render device has no pixels to read");
    return false;
}

void NullRenderDevice::OnBeginFrame(Color clear) {
    clear_ = clear;
    calls_.clear();
    vertices_.clear();
    indices_.clear();
}

void NullRenderDevice::OnDrawGeometry(const Texture* texture, const Vertex* vertices, int nv, const int* indices, int ni) {
    // The two offsets are the array sizes before this call's data is appended, so they point at
    // its first vertex and index. The bounds stay empty unless geometry is kept.
    calls_.push_back({texture, nv, ni, ClipRect(), Rect{}, static_cast<int>(vertices_.size()),
                      static_cast<int>(indices_.size())});
    // Past this point vertices[0] is read, so nv must be at least 1.
    if (!keepGeometry_) return;
    float minX = vertices[0].position.x, maxX = minX;
    float minY = vertices[0].position.y, maxY = minY;
    for (int i = 1; i < nv; ++i) {
        minX = std::min(minX, vertices[i].position.x);
        maxX = std::max(maxX, vertices[i].position.x);
        minY = std::min(minY, vertices[i].position.y);
        maxY = std::max(maxY, vertices[i].position.y);
    }
    calls_.back().bounds = Rect::MinMax(minX, minY, maxX, maxY);
    vertices_.insert(vertices_.end(), vertices, vertices + nv);
    // Indices are copied as passed; add the call's firstVertex to look them up in the shared
    // vertex array.
    indices_.insert(indices_.end(), indices, indices + ni);
}

// The pixel pointer is ignored; the counter is what tells a new texture from a reused one.
TexturePtr NullRenderDevice::OnCreateTexture(int width, int height, const uint8_t*, FilterMode filter) {
    ++texturesCreated_;
    return std::make_shared<NullTexture>(this, width, height, filter);
}

bool NullRenderDevice::OnUpdateTexture(Texture&, const uint8_t*) {
    ++textureUpdates_;
    return true;
}

}  // namespace engine
