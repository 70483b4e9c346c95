#pragma once
// NullRenderDevice: a device with no pixels for headless runs and tests. It keeps the textures' sizes
// and records every draw call of the current frame (texture, counts, clip) so a test can check what a
// component drew. Owned like any device; the record is cleared by BeginFrame.
#include "engine/render/RenderDevice.h"
#include "engine/render/Screen.h"

namespace engine {

class NullRenderDevice final : public RenderDevice {
public:
    struct DrawCall {
        const Texture* texture;
        int vertexCount;
        int indexCount;
        std::optional<Rect> clip;
        Rect bounds;  // of the call's vertex positions, while geometry is kept (else empty)
        int firstVertex = 0, firstIndex = 0;  // into Vertices() / Indices() when geometry is kept
    };

    explicit NullRenderDevice(int width = kDefaultScreenWidth, int height = kDefaultScreenHeight);

    void Present() override { ++presented_; }
    int OutputWidth() const override { return width_; }
    int OutputHeight() const override { return height_; }
    bool ReadPixels(std::vector<uint32_t>& rgba, int& width, int& height) override;

    const std::vector<DrawCall>& Calls() const { return calls_; }
    // Keeps every call's vertices and indices of the frame too, and each call's bounds (off by
    // default: it copies them, and a headless run has no use for either).
    void SetKeepGeometry(bool keep) { keepGeometry_ = keep; }
    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<int>& Indices() const { return indices_; }
    int FramesPresented() const { return presented_; }
    // Textures made and pixel updates taken since construction, so a test can tell reuse from creation.
    long TexturesCreated() const { return texturesCreated_; }
    long TextureUpdates() const { return textureUpdates_; }
    Color LastClearColor() const { return clear_; }
    // What the last SetScreenSaverEnabled asked for (enabled until then).
    bool screenSaverEnabled() const { return screenSaver_; }
    void SetScreenSaverEnabled(bool enabled) override { screenSaver_ = enabled; }

protected:
    void OnBeginFrame(Color clear) override;
    void OnDrawGeometry(const Texture* texture, const Vertex* vertices, int nv, const int* indices, int ni) override;
    void OnSetClipRect(const std::optional<Rect>&) override {}
    void OnEndFrame() override {}
    TexturePtr OnCreateTexture(int width, int height, const uint8_t* rgba, FilterMode filter) override;
    bool OnUpdateTexture(Texture& texture, const uint8_t* rgba) override;

private:
    int width_;
    int height_;
    int presented_ = 0;
    long texturesCreated_ = 0;
    long textureUpdates_ = 0;
    Color clear_;
    bool screenSaver_ = true;
    std::vector<DrawCall> calls_;
    bool keepGeometry_ = false;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
