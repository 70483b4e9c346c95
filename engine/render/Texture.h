#pragma once
// Texture: an image that lives on one RenderDevice. Created by RenderDevice::CreateTexture or LoadTexture
// and shared as std::shared_ptr<Texture> by sprites, atlases and text; its size never changes, and its
// pixels only through RenderDevice::UpdateTexture by a sole owner. A texture may outlive its device (it
// then reads as an empty handle and must not be drawn). Main thread only.
#include <memory>
#include <string>

namespace engine {

class RenderDevice;

// How a texture is sampled when scaled. Bilinear is the default: the game's art is scaled to the screen.
enum class FilterMode { Point, Bilinear };

class Texture {
public:
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    FilterMode Filter() const { return filter_; }
    // The device that created it; drawing it on another device is a programming error.
    const RenderDevice* Device() const { return device_; }
    // The image file it was decoded from (LoadTexture), else empty.
    const std::string& SourcePath() const { return sourcePath_; }

protected:
    Texture(const RenderDevice* device, int width, int height, FilterMode filter)
        : device_(device), width_(width), height_(height), filter_(filter) {}

private:
    friend class RenderDevice;
    std::string sourcePath_;
    const RenderDevice* device_;
    int width_;
    int height_;
    FilterMode filter_;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
