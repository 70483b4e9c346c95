#pragma once
// Texture2D: an image resource (a .png or .jpg under the resource roots) as an asset, wrapping one
// device texture. Loaded through Resources::Load<Texture2D>(path) once the current world's
// RenderSystem has a device; shared and immutable. Sprites loaded from the same file share its
// texture. Main thread only.
#include "engine/core/TypeRegistry.h"
#include "engine/render/Texture.h"

#include <memory>

namespace engine {

struct LoadRequest;

class Texture2D : public Asset {
public:
    explicit Texture2D(TexturePtr texture) : texture_(std::move(texture)) {}

    const TexturePtr& texture() const { return texture_; }
    int width() const { return texture_ ? texture_->Width() : 0; }
    int height() const { return texture_ ? texture_->Height() : 0; }

    // The loader: decodes the file on the current world's render device. Null with an error line
    // when there is no device or the file is not an image.
    static std::shared_ptr<Texture2D> LoadFrom(const LoadRequest& request);

private:
    TexturePtr texture_;
};

}  // namespace engine
