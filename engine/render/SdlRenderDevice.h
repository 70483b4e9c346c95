#pragma once
// SdlRenderDevice: the SDL2 backend, drawing everything with SDL_RenderGeometry. Two modes:
// - a window: a resizable window whose frame is drawn into a target texture of the window's own pixel
//   size (it follows every resize), copied 1:1 into the window; fitting the game to the window's shape
//   is the game's business (its cameras and canvases), not the device's;
// - offscreen: an RGBA32 surface with SDL's software renderer; needs no display (SDL_VIDEODRIVER=dummy
//   or none at all), used by tests, tools and screenshots.
// Owned by the application; main thread only. Textures it made stay valid handles after it is gone
// but draw nothing.
#include "engine/render/RenderDevice.h"
#include "engine/render/Screen.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

struct SdlWindowConfig {
    std::string title = "Game";
    int windowWidth = 540;
    int windowHeight = 960;
    bool fullscreen = false;
    bool vsync = true;
};

class SdlRenderDevice final : public RenderDevice {
public:
    // Null with an error log when SDL cannot make the window or renderer.
    static std::unique_ptr<SdlRenderDevice> OpenWindow(const SdlWindowConfig& config);
    static std::unique_ptr<SdlRenderDevice> CreateOffscreen(int width, int height);
    ~SdlRenderDevice() override;

    bool IsWindowed() const;
    SDL_Window* Window() const;

    void Present() override;
    int OutputWidth() const override { return width_; }
    int OutputHeight() const override { return height_; }
    bool ReadPixels(std::vector<uint32_t>& rgba, int& width, int& height) override;

    // Window mode: the window as it will be presented; read it between EndFrame and Present.
    // Offscreen: the same as ReadPixels.
    bool ReadWindowPixels(std::vector<uint32_t>& rgba, int& width, int& height);

    // Switches between a window and desktop full screen; false with a log line when SDL refuses.
    bool ToggleFullscreen();
    // A window holds the desktop's screen saver off while disabled (SDL_DisableScreenSaver); an
    // offscreen device has no display and ignores it.
    void SetScreenSaverEnabled(bool enabled) override;
    bool IsFullscreen() const;

    // Takes the window's current drawable size as the frame size (a resize, a move to a denser
    // display, full screen); BeginFrame does it too. Offscreen: nothing changes.
    void SyncWindowSize();
    // A window position (as SDL mouse events give it) in frame pixels, y down.
    Vector2 WindowToFrame(Vector2 windowPoint) const;

    struct Impl;

protected:
    void OnBeginFrame(Color clear) override;
    void OnDrawGeometry(const Texture* texture, const Vertex* vertices, int nv, const int* indices, int ni) override;
    void OnSetClipRect(const std::optional<Rect>& rect) override;
    void OnEndFrame() override;
    TexturePtr OnCreateTexture(int width, int height, const uint8_t* rgba, FilterMode filter) override;
    bool OnUpdateTexture(Texture& texture, const uint8_t* rgba) override;

private:
    SdlRenderDevice(std::unique_ptr<Impl> impl, int width, int height);
    bool ReadTarget(bool design, std::vector<uint32_t>& rgba, int& width, int& height);

    std::unique_ptr<Impl> impl_;
    int width_;
    int height_;
    bool clipEmpty_ = false;
    bool hasFrame_ = false;
};

}  // namespace engine
