#pragma once
// RenderDevice: the drawing backend below sprites, cameras and the UI. Owned by the application (one
// per window or offscreen target); everything drawn in a frame goes through DrawGeometry between
// BeginFrame and EndFrame on the main thread. Textures it creates are shared; their pixels change only
// through UpdateTexture, which the texture's sole owner may call (a text drawn again, say).
// Backends: SdlRenderDevice (window or offscreen pixels), NullRenderDevice (counts calls, no pixels).
#include "engine/math/Math.h"
#include "engine/render/MeshData.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// What one frame cost; reset by BeginFrame.
struct RenderStats {
    int drawCalls = 0;
    int vertices = 0;
    int indices = 0;
    int clipChanges = 0;
};

class RenderDevice {
public:
    virtual ~RenderDevice() = default;
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    // Starts a frame: clears the target to `clear` and removes any clip rect.
    void BeginFrame(Color clear);
    // Draws triangles. `texture` null draws untextured (white modulated by vertex colour). `indices`
    // null (or ni == 0) takes the vertices three at a time. Only between BeginFrame and EndFrame.
    void DrawGeometry(const Texture* texture, const Vertex* vertices, int nv, const int* indices, int ni);
    void DrawMesh(const Texture* texture, const MeshData& mesh) {
        DrawGeometry(texture, mesh.vertices.data(), static_cast<int>(mesh.vertices.size()), mesh.indices.data(),
                     static_cast<int>(mesh.indices.size()));
    }
    // Restricts later draws to `rect` (output pixels, y down); nullopt removes the restriction. Masks
    // set and clear it around their children.
    void SetClipRect(std::optional<Rect> rect);
    std::optional<Rect> ClipRect() const { return clip_; }
    // Finishes the frame's drawing; the frame's pixels can be read from here on.
    void EndFrame();
    // Shows the frame (a window flips; offscreen and null do nothing more).
    virtual void Present() = 0;

    bool InFrame() const { return inFrame_; }
    const RenderStats& Stats() const { return stats_; }

    // The size the game draws to, in pixels (the design resolution for a window).
    virtual int OutputWidth() const = 0;
    virtual int OutputHeight() const = 0;

    // The last finished frame, each pixel 0xRRGGBBAA, rows top to bottom. False (with a log line) when
    // the device has no pixels or reading failed.
    virtual bool ReadPixels(std::vector<uint32_t>& rgba, int& width, int& height) = 0;
    // The last finished frame as a PNG file; false with a log line on failure.
    bool SavePng(const std::string& path);

    // Lets the desktop's screen saver (and display sleep) run, or holds it off while the device
    // lives. Devices without a display ignore it.
    virtual void SetScreenSaverEnabled(bool enabled) { (void)enabled; }

    // A texture from `width` x `height` RGBA pixels (4 bytes each, rows top to bottom). Null with an
    // error log when the size is invalid (either side above MaxTextureSize) or the backend refuses.
    TexturePtr CreateTexture(int width, int height, const uint8_t* rgba, FilterMode filter = FilterMode::Bilinear);
    // Replaces all pixels of a texture this device made (its Width() x Height(), RGBA as above), keeping
    // the texture object, so that content that changes often needs no new texture. False with an error
    // log when the texture is another device's, `rgba` is null or the backend refuses.
    bool UpdateTexture(Texture& texture, const uint8_t* rgba);
    // A texture from an image file (PNG, through SDL_image). Null with an error log when the file is
    // missing or corrupt.
    TexturePtr LoadTexture(const std::string& path, FilterMode filter = FilterMode::Bilinear);
    // The texture with its texels desaturated (luminance grey, alpha kept), for the UI's grey material:
    // made once per image file from the file the texture was decoded from; the texture itself when it
    // came from no file (a text, generated pixels) or the file cannot be read again (logged once).
    const Texture* GreyOf(const Texture* texture);

    // Software renderers accept any size and then fail to allocate; no image of the game comes near this.
    static constexpr int MaxTextureSize = 16384;

protected:
    RenderDevice() = default;

    virtual void OnBeginFrame(Color clear) = 0;
    virtual void OnDrawGeometry(const Texture* texture, const Vertex* vertices, int nv, const int* indices,
                                int ni) = 0;
    virtual void OnSetClipRect(const std::optional<Rect>& rect) = 0;
    virtual void OnEndFrame() = 0;
    virtual TexturePtr OnCreateTexture(int width, int height, const uint8_t* rgba, FilterMode filter) = 0;
    virtual bool OnUpdateTexture(Texture& texture, const uint8_t* rgba) = 0;

private:
    // Decodes an image file into RGBA rows; false with an error line.
    static bool DecodeFile(const std::string& path, std::vector<uint8_t>& rgba, int& width, int& height);
    RenderStats stats_;
    std::unordered_map<std::string, TexturePtr> greyByFile_;  // null: the file could not be greyed
    std::optional<Rect> clip_;
    bool inFrame_ = false;
};

// Packs a colour as ReadPixels reports it (0xRRGGBBAA); and back.
uint32_t PackRgba(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
Color UnpackRgba(uint32_t rgba);

}  // namespace engine
