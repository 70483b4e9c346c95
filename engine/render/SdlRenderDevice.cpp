/*
 * Turns the engine's vertices, textures and clip rects into SDL2 renderer calls. The factories
 * fill an Impl step by step and wrap it in a device once the needed steps have worked; on an early
 * return Impl's destructor undoes what was done. A frame runs from OnBeginFrame, which settles the
 * size and clears, through OnDrawGeometry and OnSetClipRect to OnEndFrame, which in window mode
 * copies the frame texture into the window for Present to show. The device and its textures share
 * one RendererLife, which tells a texture whether its SDL handle still exists.
 */
#include "engine/render/SdlRenderDevice.h"

#include <algorithm>

#include "engine/core/Log.h"

#include <SDL.h>

#include <cassert>
#include <cmath>

namespace engine {

// The renderer shared with the textures it made, so that a texture outliving its device knows that
// SDL already freed it together with the renderer.
struct RendererLife {
    // Null once ~Impl has started: from then on the SDL handles of the textures made with it must
    // not be touched.
    SDL_Renderer* renderer = nullptr;
};

namespace {

// Owns its SDL handle for as long as the renderer lives. Holding life_ also keeps the
// RendererLife's address from being reused while this texture exists, so comparing Life() with a
// device's own pointer tells whether the texture belongs to that device.
class SdlTexture final : public Texture {
public:
    SdlTexture(const RenderDevice* device, int w, int h, FilterMode f, SDL_Texture* handle,
               std::shared_ptr<RendererLife> life)
        : Texture(device, w, h, f), handle_(handle), life_(std::move(life)) {}
    ~SdlTexture() override {
        if (life_->renderer != nullptr) SDL_DestroyTexture(handle_);
    }
    SDL_Texture* Handle() const { return handle_; }
    const RendererLife* Life() const { return life_.get(); }

private:
    SDL_Texture* handle_;
    std::shared_ptr<RendererLife> life_;
};

// Clamps first, so colours outside 0..1 cannot wrap around in the byte, then rounds to nearest:
// 0.5 gives 127.5 + 0.5 = 128, and 1.0 gives 255.5, cut to 255.
uint8_t ToByte(float v) { return static_cast<uint8_t>(Mathf::Clamp01(v) * 255.0f + 0.5f); }

}  // namespace

// Holds the SDL objects of either mode: offscreen has a surface and no window or target, window
// mode has a window and target and no surface. The other methods tell the modes apart by these
// null pointers.
struct SdlRenderDevice::Impl {
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;   // offscreen pixels
    SDL_Texture* target = nullptr;    // window mode: the frame, at the window's drawable size
    std::shared_ptr<RendererLife> life = std::make_shared<RendererLife>();
    std::vector<SDL_Vertex> scratch;  // converted vertices, reused every call
    std::vector<SDL_Vertex> split;    // large triangles cut smaller, reused every call
    std::vector<int> splitIndices;     // one per corner of `split`
    bool videoInit = false;

    SDL_Renderer* Renderer() const { return life->renderer; }

    // The frame texture at a new size; the old one stays when SDL refuses.
    bool MakeTarget(int w, int h) {
        SDL_Texture* t = SDL_CreateTexture(Renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
        if (t == nullptr) {
            Log::Error("render", "window: cannot create the {}x{} frame texture: {}", w, h, SDL_GetError());
            return false;
        }
        if (target != nullptr) SDL_DestroyTexture(target);
        target = t;
        return true;
    }

    ~Impl() {
        // Textures still shared elsewhere must not free what SDL_DestroyRenderer frees.
        SDL_Renderer* renderer = life->renderer;
        life->renderer = nullptr;
        // The renderer goes before the surface or window it draws on, and the video subsystem goes
        // last. The null checks let this run on a half-built Impl when a factory gives up early.
        if (renderer != nullptr) SDL_DestroyRenderer(renderer);  // also frees `target`
        if (surface != nullptr) SDL_FreeSurface(surface);
        if (window != nullptr) SDL_DestroyWindow(window);
        if (videoInit) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

SdlRenderDevice::SdlRenderDevice(std::unique_ptr<Impl> impl, int width, int height)
    : impl_(std::move(impl)), width_(width), height_(height) {
    // Room for common draws up front; a larger draw grows the buffer, and the capacity stays for
    // later ones.
    impl_->scratch.reserve(4096);
}

SdlRenderDevice::~SdlRenderDevice() = default;

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::CreateOffscreen(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("render", "offscreen device: invalid size {}x{}", width, height);
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (impl->surface == nullptr) {
        Log::Error("render", "offscreen device: cannot create a {}x{} surface: {}", width, height, SDL_GetError());
        return nullptr;
    }
    impl->life->renderer = SDL_CreateSoftwareRenderer(impl->surface);
    if (impl->life->renderer == nullptr) {
        Log::Error("render", "offscreen device: cannot create the software renderer: {}", SDL_GetError());
        return nullptr;
    }
    // SDL blends untextured geometry by the renderer's draw mode and textured geometry by the
    // texture's own mode, so this covers draws with a null texture and OnCreateTexture sets the
    // other.
    if (SDL_SetRenderDrawBlendMode(impl->Renderer(), SDL_BLENDMODE_BLEND) != 0) {
        Log::Error("render", "offscreen device: cannot enable blending: {}", SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<SdlRenderDevice>(new SdlRenderDevice(std::move(impl), width, height));
}

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::OpenWindow(const SdlWindowConfig& config) {
    if (config.windowWidth <= 0 || config.windowHeight <= 0) {
        Log::Error("render", "window: invalid size {}x{}", config.windowWidth, config.windowHeight);
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error("render", "window: video unavailable: {}", SDL_GetError());
        return nullptr;
    }
    // Set only after the subsystem started, so that ~Impl balances exactly this one successful
    // init.
    impl->videoInit = true;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    impl->window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    config.windowWidth, config.windowHeight, flags);
    if (impl->window == nullptr) {
        Log::Error("render", "window: cannot create: {}", SDL_GetError());
        return nullptr;
    }
    Uint32 rendererFlags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (config.vsync) rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
    impl->life->renderer = SDL_CreateRenderer(impl->window, -1, rendererFlags);
    if (impl->life->renderer == nullptr) {
        Log::Warning("render", "window: no accelerated renderer ({}), using software", SDL_GetError());
        // The fallback still asks for render-to-texture support, because window mode draws its
        // frame into a target texture.
        impl->life->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (impl->life->renderer == nullptr) {
        Log::Error("render", "window: cannot create a renderer: {}", SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(impl->Renderer(), &info) == 0) {
        Log::Info("render", "window renderer: {}", info.name ? info.name : "?");
    } else {
        Log::Warning("render", "window: renderer info unavailable: {}", SDL_GetError());
    }
    // The frame size is taken from the renderer's output, not from the config, which is in window
    // points: at two pixels per point a 540x960 window gives a 1080x1920 frame.
    int ow = 0;
    int oh = 0;
    if (SDL_GetRendererOutputSize(impl->Renderer(), &ow, &oh) != 0 || ow <= 0 || oh <= 0) {
        Log::Error("render", "window: drawable size unknown: {}", SDL_GetError());
        return nullptr;
    }
    if (!impl->MakeTarget(ow, oh)) return nullptr;
    if (SDL_SetRenderDrawBlendMode(impl->Renderer(), SDL_BLENDMODE_BLEND) != 0) {
        Log::Error("render", "window: cannot enable blending: {}", SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<SdlRenderDevice>(new SdlRenderDevice(std::move(impl), ow, oh));
}

bool SdlRenderDevice::IsWindowed() const { return impl_->window != nullptr; }
SDL_Window* SdlRenderDevice::Window() const { return impl_->window; }

// Runs at the start of a frame, before the target is selected, so the size does not change under
// the frame's draws. width_ and height_ are updated only after MakeTarget succeeded; on failure
// the old texture and the old size stay together.
void SdlRenderDevice::SyncWindowSize() {
    if (impl_->window == nullptr) return;
    int ow = 0;
    int oh = 0;
    if (SDL_GetRendererOutputSize(impl_->Renderer(), &ow, &oh) != 0 || ow <= 0 || oh <= 0) return;  // minimised
    if (ow == width_ && oh == height_) return;
    if (!impl_->MakeTarget(ow, oh)) return;
    width_ = ow;
    height_ = oh;
    hasFrame_ = false;  // the old frame is gone with its texture
}

void SdlRenderDevice::OnBeginFrame(Color clear) {
    SyncWindowSize();
    SDL_Renderer* r = impl_->Renderer();
    if (impl_->target != nullptr && SDL_SetRenderTarget(r, impl_->target) != 0)
        Log::Error("render", "cannot draw into the frame texture: {}", SDL_GetError());
    // Starts with the whole frame drawable, whatever clip the frame before left behind. clipEmpty_
    // is reset with it, or an empty mask at the end of one frame would go on hiding the next one's
    // draws.
    if (SDL_RenderSetClipRect(r, nullptr) != 0) Log::Error("render", "cannot reset the clip: {}", SDL_GetError());
    clipEmpty_ = false;
    if (SDL_SetRenderDrawColor(r, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a)) != 0 ||
        SDL_RenderClear(r) != 0)
        Log::Error("render", "cannot clear the frame: {}", SDL_GetError());
}

namespace {
// Triangles whose bounding box is wider or taller than this are cut for the software rasterizer.
constexpr float kMaxTriangleExtent = 512.0f;

// The longer side of the triangle's bounding box, in frame pixels. Cutting at the midpoints halves
// it exactly, which is why Cut can use it to decide when to stop.
float Extent(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    float w = std::max({a.position.x, b.position.x, c.position.x}) - std::min({a.position.x, b.position.x, c.position.x});
    float h = std::max({a.position.y, b.position.y, c.position.y}) - std::min({a.position.y, b.position.y, c.position.y});
    return std::max(w, h);
}

SDL_Vertex Mid(const SDL_Vertex& a, const SDL_Vertex& b) {
    // Adds in int so that two bytes cannot overflow, and rounds halves up: 10 and 11 give 22 / 2 =
    // 11. The result is the same with a and b swapped, so two triangles sharing an edge get the
    // same midpoint.
    auto avg = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((static_cast<int>(x) + static_cast<int>(y) + 1) / 2); };
    return SDL_Vertex{{(a.position.x + b.position.x) * 0.5f, (a.position.y + b.position.y) * 0.5f},
                      {avg(a.color.r, b.color.r), avg(a.color.g, b.color.g), avg(a.color.b, b.color.b),
                       avg(a.color.a, b.color.a)},
                      {(a.tex_coord.x + b.tex_coord.x) * 0.5f, (a.tex_coord.y + b.tex_coord.y) * 0.5f}};
}

// Replaces a triangle by four of half its size, joined at the edge midpoints, until each fits the
// limit or depth runs out. An extent of 1500 goes to 750, then 375, so two levels and 16
// triangles. From depth 6 one triangle gives at most 4^6 = 4096, and extents up to 512 * 64 =
// 32768 come down to the limit.
void Cut(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int depth, std::vector<SDL_Vertex>& out) {
    if (depth == 0 || Extent(a, b, c) <= kMaxTriangleExtent) {
        out.push_back(a);
        out.push_back(b);
        out.push_back(c);
        return;
    }
    SDL_Vertex ab = Mid(a, b), bc = Mid(b, c), ca = Mid(c, a);
    Cut(a, ab, ca, depth - 1, out);
    Cut(ab, b, bc, depth - 1, out);
    Cut(ca, bc, c, depth - 1, out);
    Cut(ab, bc, ca, depth - 1, out);
}

// The vertex number of the k-th corner: read from the index list when there is one, otherwise the
// vertices are taken in order, three to a triangle.
int Corner(const int* indices, int ni, int k) { return ni > 0 ? indices[k] : k; }

// A triangle reaching far outside the target (a background scaled past the frame) is what the
// software rasterizer mishandles; triangles inside the target are drawn as they are.
bool ReachesFarOut(const SDL_Vertex& v, float w, float h) {
    // Allows a quarter of the frame's size beyond each edge: in a frame 1080 wide, x may run from
    // -270 to 1350 before it counts as far out.
    return v.position.x < -w * 0.25f || v.position.x > w * 1.25f || v.position.y < -h * 0.25f ||
           v.position.y > h * 1.25f;
}

bool HasLargeTriangle(const std::vector<SDL_Vertex>& v, const int* indices, int ni, float w, float h) {
    int n = ni > 0 ? ni : static_cast<int>(v.size());
    // The bound k + 2 < n skips one or two corners left over at the end, so an incomplete triangle
    // is never read.
    for (int k = 0; k + 2 < n; k += 3) {
        const SDL_Vertex& a = v[static_cast<size_t>(Corner(indices, ni, k))];
        const SDL_Vertex& b = v[static_cast<size_t>(Corner(indices, ni, k + 1))];
        const SDL_Vertex& c = v[static_cast<size_t>(Corner(indices, ni, k + 2))];
        // Both conditions must hold for the same triangle, which keeps the cost of cutting away
        // from ordinary large quads inside the frame. One such triangle is enough to send the
        // whole draw through SplitLargeTriangles.
        if (Extent(a, b, c) > kMaxTriangleExtent && (ReachesFarOut(a, w, h) || ReachesFarOut(b, w, h) || ReachesFarOut(c, w, h)))
            return true;
    }
    return false;
}

// Writes a plain list of corners, three to a triangle, in the order of the input, so that later
// triangles still cover earlier ones. Triangles within kMaxTriangleExtent pass through Cut
// unchanged; vertices shared through indices are repeated. The input must not be the same vector
// as `out`, which is cleared first.
void SplitLargeTriangles(const std::vector<SDL_Vertex>& v, const int* indices, int ni, std::vector<SDL_Vertex>& out) {
    out.clear();
    int n = ni > 0 ? ni : static_cast<int>(v.size());
    for (int k = 0; k + 2 < n; k += 3)
        Cut(v[static_cast<size_t>(Corner(indices, ni, k))], v[static_cast<size_t>(Corner(indices, ni, k + 1))],
            v[static_cast<size_t>(Corner(indices, ni, k + 2))], 6, out);
}
}  // namespace

void SdlRenderDevice::OnDrawGeometry(const Texture* texture, const Vertex* vertices, int nv, const int* indices,
                                     int ni) {
    // The mask hides everything and SDL still has an older clip set, so the draw is dropped here.
    if (clipEmpty_) return;
    auto& out = impl_->scratch;
    out.resize(static_cast<std::size_t>(nv));
    for (int i = 0; i < nv; ++i) {
        const Vertex& v = vertices[i];
        out[static_cast<std::size_t>(i)] = SDL_Vertex{
            {v.position.x, v.position.y},
            {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)},
            {v.uv.x, v.uv.y}};
    }
    SDL_Texture* handle = nullptr;
    if (texture != nullptr) {
        // The cast relies on the texture having been made by an SdlRenderDevice; the check below
        // then tells which one.
        const auto* sdlTexture = static_cast<const SdlTexture*>(texture);
        // A device made at a dead one's address must not draw the dead one's freed textures.
        if (sdlTexture->Life() != impl_->life.get()) {
            Log::Error("render", "DrawGeometry with a texture of another device");
            return;
        }
        handle = sdlTexture->Handle();
    }
    // SDL's software rasterizer smears the frame with large textured triangles that reach far past it
    // (a background scaled past the screen); such draws are cut into smaller triangles first.
    if (HasLargeTriangle(out, indices, ni, static_cast<float>(width_), static_cast<float>(height_))) {
        SplitLargeTriangles(out, indices, ni, impl_->split);
        // Given as an unindexed list, SDL's software renderer leaves many of the cut triangles
        // undrawn (what was under them shows through); with an index per corner it draws them all.
        auto& order = impl_->splitIndices;
        order.resize(impl_->split.size());
        // Each corner is its own vertex here, so the indices simply count 0, 1, 2 and so on.
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
        if (SDL_RenderGeometry(impl_->Renderer(), handle, impl_->split.data(), static_cast<int>(impl_->split.size()),
                               order.data(), static_cast<int>(order.size())) != 0)
            Log::Error("render", "DrawGeometry ({} vertices after cutting) failed: {}", impl_->split.size(),
                       SDL_GetError());
        return;
    }
    if (SDL_RenderGeometry(impl_->Renderer(), handle, out.data(), nv, ni > 0 ? indices : nullptr, ni) != 0)
        Log::Error("render", "DrawGeometry ({} vertices, {} indices) failed: {}", nv, ni, SDL_GetError());
}

void SdlRenderDevice::OnSetClipRect(const std::optional<Rect>& rect) {
    SDL_Renderer* r = impl_->Renderer();
    clipEmpty_ = false;
    if (!rect) {
        if (SDL_RenderSetClipRect(r, nullptr) != 0) Log::Error("render", "cannot clear the clip: {}", SDL_GetError());
        return;
    }
    // Rounds the edges rather than the size, so rects that share an edge still meet without gap or
    // overlap: 10.4 to 20.6 becomes 10 to 21, and a neighbour starting at 20.6 starts at 21. A
    // rect thinner than a pixel can round to nothing and then counts as empty.
    const int x0 = static_cast<int>(std::lround(rect->xMin()));
    const int y0 = static_cast<int>(std::lround(rect->yMin()));
    const int x1 = static_cast<int>(std::lround(rect->xMax()));
    const int y1 = static_cast<int>(std::lround(rect->yMax()));
    // SDL reads an empty clip as "no clip"; an empty mask must hide everything instead.
    if (x1 <= x0 || y1 <= y0) {
        clipEmpty_ = true;
        return;
    }
    const SDL_Rect clip{x0, y0, x1 - x0, y1 - y0};
    if (SDL_RenderSetClipRect(r, &clip) != 0) Log::Error("render", "cannot set the clip: {}", SDL_GetError());
}

void SdlRenderDevice::OnEndFrame() {
    SDL_Renderer* r = impl_->Renderer();
    hasFrame_ = true;
    if (impl_->target == nullptr) {
        // SDL may batch draw calls; the flush makes it carry them out, so that the surface holds
        // the finished frame.
        if (SDL_RenderFlush(r) != 0) Log::Error("render", "cannot finish the frame: {}", SDL_GetError());
        return;
    }
    // Compose the window now so that it can be read back before Present flips it.
    if (SDL_SetRenderTarget(r, nullptr) != 0) {
        Log::Error("render", "cannot draw into the window: {}", SDL_GetError());
        return;
    }
    // The window gets a full black clear and then the frame over its whole area. From here the
    // window, not the frame texture, is the current render target, which ReadTarget has to allow
    // for.
    if (SDL_RenderSetClipRect(r, nullptr) != 0) Log::Error("render", "cannot reset the clip: {}", SDL_GetError());
    if (SDL_SetRenderDrawColor(r, 0, 0, 0, 255) != 0 || SDL_RenderClear(r) != 0 ||
        SDL_RenderCopy(r, impl_->target, nullptr, nullptr) != 0)
        Log::Error("render", "cannot compose the window: {}", SDL_GetError());
}

void SdlRenderDevice::Present() {
    assert(!InFrame() && "Present inside a frame");
    if (impl_->window != nullptr) SDL_RenderPresent(impl_->Renderer());
}

// Scales by frame size over window size: with a window 540 points wide and a frame of 1080 pixels,
// x = 100 becomes 200. A window without a size would mean dividing by zero, so the point comes
// back as it was.
Vector2 SdlRenderDevice::WindowToFrame(Vector2 windowPoint) const {
    if (impl_->window == nullptr) return windowPoint;
    int ww = 0;
    int wh = 0;
    SDL_GetWindowSize(impl_->window, &ww, &wh);
    if (ww <= 0 || wh <= 0) return windowPoint;
    // Mouse positions come in window points; high-density displays have more pixels than points.
    return {windowPoint.x * static_cast<float>(width_) / static_cast<float>(ww),
            windowPoint.y * static_cast<float>(height_) / static_cast<float>(wh)};
}

bool SdlRenderDevice::IsFullscreen() const {
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so this test also sees
    // the desktop mode that ToggleFullscreen sets.
    return impl_->window != nullptr && (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlRenderDevice::SetScreenSaverEnabled(bool enabled) {
    // The screen saver calls need SDL's video subsystem, which may already have been shut down
    // elsewhere.
    if (!IsWindowed() || SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    if (enabled) SDL_EnableScreenSaver();
    else SDL_DisableScreenSaver();
}

// True means that the switch worked, not that full screen is now on; ask IsFullscreen for that.
// The frame size follows at the next SyncWindowSize.
bool SdlRenderDevice::ToggleFullscreen() {
    if (impl_->window == nullptr) {
        Log::Warning("render", "an offscreen device has no full screen");
        return false;
    }
    const Uint32 next = IsFullscreen() ? 0u : static_cast<Uint32>(SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (SDL_SetWindowFullscreen(impl_->window, next) != 0) {
        Log::Error("render", "cannot switch full screen: {}", SDL_GetError());
        return false;
    }
    return true;
}

bool SdlRenderDevice::ReadPixels(std::vector<uint32_t>& rgba, int& width, int& height) {
    return ReadTarget(true, rgba, width, height);
}

bool SdlRenderDevice::ReadWindowPixels(std::vector<uint32_t>& rgba, int& width, int& height) {
    return ReadTarget(impl_->window == nullptr, rgba, width, height);
}

// Reads the frame texture when `design` is set and there is one, otherwise the window or the
// offscreen surface, which SDL both addresses as the null target. On failure width and height are
// 0, but `rgba` may already have been resized.
bool SdlRenderDevice::ReadTarget(bool design, std::vector<uint32_t>& rgba, int& width, int& height) {
    width = 0;
    height = 0;
    if (!hasFrame_) {
        Log::Error("render", "ReadPixels before any finished frame");
        return false;
    }
    SDL_Renderer* r = impl_->Renderer();
    SDL_Texture* previous = SDL_GetRenderTarget(r);
    SDL_Texture* wanted = (design && impl_->target != nullptr) ? impl_->target : nullptr;
    int w = width_;
    int h = height_;
    // The window may have been resized since the frame began, so its size is asked for anew; the
    // frame texture always matches width_ and height_.
    if (wanted == nullptr && impl_->window != nullptr && SDL_GetRendererOutputSize(r, &w, &h) != 0) {
        Log::Error("render", "ReadPixels: window size unknown: {}", SDL_GetError());
        return false;
    }
    if (wanted != previous && SDL_SetRenderTarget(r, wanted) != 0) {
        Log::Error("render", "ReadPixels: cannot select the frame: {}", SDL_GetError());
        return false;
    }
    rgba.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    // RGBA8888 is a packed format with red in the top byte of each uint32_t, so opaque red reads
    // 0xFF0000FF whatever the machine's byte order. Rows follow each other without padding, w * 4
    // bytes each.
    const bool ok = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA8888, rgba.data(), w * 4) == 0;
    if (!ok) Log::Error("render", "ReadPixels failed: {}", SDL_GetError());
    // The earlier target is put back even after a failed read, so that reading does not redirect
    // later draws.
    if (wanted != previous && SDL_SetRenderTarget(r, previous) != 0)
        Log::Error("render", "ReadPixels: cannot restore the target: {}", SDL_GetError());
    if (!ok) return false;
    width = w;
    height = h;
    return true;
}

TexturePtr SdlRenderDevice::OnCreateTexture(int width, int height, const uint8_t* rgba, FilterMode filter) {
    SDL_Texture* t = SDL_CreateTexture(impl_->Renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (t == nullptr) {
        Log::Error("render", "cannot create a {}x{} texture: {}", width, height, SDL_GetError());
        return nullptr;
    }
    // RGBA32 means bytes in the order R, G, B, A on any machine; the rows must be tightly packed,
    // width * 4 bytes each.
    if (SDL_UpdateTexture(t, nullptr, rgba, width * 4) != 0 || SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND) != 0) {
        Log::Error("render", "cannot fill a {}x{} texture: {}", width, height, SDL_GetError());
        // No SdlTexture owns the handle yet, so it has to be freed by hand.
        SDL_DestroyTexture(t);
        return nullptr;
    }
    const SDL_ScaleMode mode = filter == FilterMode::Bilinear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    // A refused filter only changes how the texture looks when scaled, so the texture is still
    // returned.
    if (SDL_SetTextureScaleMode(t, mode) != 0) Log::Warning("render", "texture filter not applied: {}", SDL_GetError());
    return std::make_shared<SdlTexture>(this, width, height, filter, t, impl_->life);
}

bool SdlRenderDevice::OnUpdateTexture(Texture& texture, const uint8_t* rgba) {
    auto& sdlTexture = static_cast<SdlTexture&>(texture);
    // Comparing lives comes before any use of the handle, which SDL has freed if its renderer is
    // gone.
    if (sdlTexture.Life() != impl_->life.get() || impl_->Renderer() == nullptr) {
        Log::Error("render", "UpdateTexture: the texture's renderer is gone");
        return false;
    }
    // SDL flushes queued draws that still use the old pixels before it copies.
    if (SDL_UpdateTexture(sdlTexture.Handle(), nullptr, rgba, texture.Width() * 4) != 0) {
        Log::Error("render", "cannot update a {}x{} texture: {}", texture.Width(), texture.Height(), SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
