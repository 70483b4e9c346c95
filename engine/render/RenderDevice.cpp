/*
 * Checks and counts drawing work before handing it to a backend's On... hooks, and moves images
 * between files and textures. Drawing has to fall between BeginFrame and EndFrame; BeginFrame
 * starts the statistics and the clip state afresh. File textures go through DecodeFile, then
 * CreateTexture, and remember their path so that GreyOf can decode the same file again for a grey
 * copy. The device keeps those copies by path for as long as it lives.
 */
#include "engine/render/RenderDevice.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cassert>
#include <cstring>

namespace engine {
namespace {

// IMG_Quit is not reference counted, so the PNG codec is set up once and stays for the process.
bool EnsurePngCodec() {
    // The static runs the lambda on the first call only. A failure is kept too: it is logged once
    // and later calls just return false.
    static const bool ready = [] {
        // IMG_Init returns the set of codecs that are ready, so the PNG bit is tested rather than
        // the whole value.
        if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
            Log::Error("render", "PNG support unavailable: {}", IMG_GetError());
            return false;
        }
        return true;
    }();
    return ready;
}

}  // namespace

// Red lands in the top byte: (255, 128, 0, 255) gives 0xFF8000FF. The channels are widened to
// unsigned first, because 255 << 24 does not fit a signed int.
uint32_t PackRgba(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return (uint32_t{r} << 24) | (uint32_t{g} << 16) | (uint32_t{b} << 8) | uint32_t{a};
}

Color UnpackRgba(uint32_t rgba) {
    return Color::FromBytes(static_cast<uint8_t>(rgba >> 24), static_cast<uint8_t>(rgba >> 16),
                            static_cast<uint8_t>(rgba >> 8), static_cast<uint8_t>(rgba));
}

void RenderDevice::BeginFrame(Color clear) {
    assert(!inFrame_ && "BeginFrame twice without EndFrame");
    inFrame_ = true;
    stats_ = {};
    // Resets the stored clip without calling OnSetClipRect, so a backend has to drop its own clip
    // in OnBeginFrame. Otherwise a later SetClipRect(nullopt) would compare equal and never reach
    // it.
    clip_.reset();
    OnBeginFrame(clear);
}

void RenderDevice::DrawGeometry(const Texture* texture, const Vertex* vertices, int nv, const int* indices,
                                int ni) {
    assert(inFrame_ && "DrawGeometry outside BeginFrame/EndFrame");
    assert(nv >= 0 && ni >= 0);
    assert(texture == nullptr || texture->Device() == this);
    if (nv == 0 || vertices == nullptr) return;
    // From here ni == 0 alone means "no indices". The vertices must then form whole triangles: 6
    // make two, 4 are refused.
    if (indices == nullptr) ni = 0;
    if (ni == 0 && nv % 3 != 0) {
        Log::Error("render", "DrawGeometry: {} vertices without indices is not a triangle list", nv);
        return;
    }
    ++stats_.drawCalls;
    stats_.vertices += nv;
    stats_.indices += ni;
    OnDrawGeometry(texture, vertices, nv, indices, ni);
}

void RenderDevice::SetClipRect(std::optional<Rect> rect) {
    // Repeating the current clip costs nothing and is not counted, so clipChanges holds real
    // changes only.
    if (rect == clip_) return;
    clip_ = rect;
    ++stats_.clipChanges;
    OnSetClipRect(clip_);
}

void RenderDevice::EndFrame() {
    assert(inFrame_ && "EndFrame without BeginFrame");
    // The hook still runs with InFrame() true; the flag drops only afterwards.
    OnEndFrame();
    inFrame_ = false;
}

bool RenderDevice::SavePng(const std::string& path) {
    std::vector<uint32_t> pixels;
    int w = 0;
    int h = 0;
    if (!ReadPixels(pixels, w, h)) return false;
    if (!EnsurePngCodec()) return false;
    // The surface borrows the memory of `pixels` instead of copying it, so the vector must outlive
    // the surface. RGBA8888 names a packed 32-bit value, which matches the 0xRRGGBBAA that
    // ReadPixels delivers.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA8888);
    if (surface == nullptr) {
        Log::Error("render", "SavePng {}: cannot wrap pixels: {}", path, SDL_GetError());
        return false;
    }
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) Log::Error("render", "SavePng {}: {}", path, IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

TexturePtr RenderDevice::CreateTexture(int width, int height, const uint8_t* rgba, FilterMode filter) {
    if (width <= 0 || height <= 0 || width > MaxTextureSize || height > MaxTextureSize || rgba == nullptr) {
        Log::Error("render", "CreateTexture: invalid image {}x{}{}", width, height, rgba ? "" : " without pixels");
        return nullptr;
    }
    return OnCreateTexture(width, height, rgba, filter);
}

// The length of `rgba` cannot be checked here: the caller must supply Width() * Height() * 4
// bytes.
bool RenderDevice::UpdateTexture(Texture& texture, const uint8_t* rgba) {
    if (texture.Device() != this || rgba == nullptr) {
        Log::Error("render", "UpdateTexture: {}", rgba ? "the texture belongs to another device" : "no pixels");
        return false;
    }
    return OnUpdateTexture(texture, rgba);
}

bool RenderDevice::DecodeFile(const std::string& path, std::vector<uint8_t>& packed, int& width, int& height) {
    if (!EnsurePngCodec()) return false;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) {
        Log::Error("render", "cannot load texture {}: {}", path, IMG_GetError());
        return false;
    }
    // RGBA32 means the bytes R, G, B, A in memory order on any machine, as CreateTexture expects;
    // the packed RGBA8888 of SavePng differs from it on little-endian ones.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        Log::Error("render", "cannot convert texture {}: {}", path, SDL_GetError());
        return false;
    }
    bool ok = false;
    if (SDL_LockSurface(rgba) != 0) {
        Log::Error("render", "cannot read texture {}: {}", path, SDL_GetError());
    } else {
        // Surface rows may be padded, so pitch can exceed rowBytes. Copying row by row leaves the
        // padding out: an image 3 pixels wide always takes 12 bytes per row in `packed`.
        const int rowBytes = rgba->w * 4;
        packed.resize(static_cast<std::size_t>(rowBytes) * static_cast<std::size_t>(rgba->h));
        const auto* src = static_cast<const uint8_t*>(rgba->pixels);
        for (int y = 0; y < rgba->h; ++y)
            std::memcpy(packed.data() + static_cast<std::size_t>(y) * rowBytes, src + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                        static_cast<std::size_t>(rowBytes));
        SDL_UnlockSurface(rgba);
        width = rgba->w;
        height = rgba->h;
        ok = true;
    }
    SDL_FreeSurface(rgba);
    return ok;
}

TexturePtr RenderDevice::LoadTexture(const std::string& path, FilterMode filter) {
    std::vector<uint8_t> packed;
    int w = 0;
    int h = 0;
    if (!DecodeFile(path, packed, w, h)) return nullptr;
    TexturePtr texture = CreateTexture(w, h, packed.data(), filter);
    if (texture) texture->sourcePath_ = path;
    return texture;
}

// The returned pointer is not shared ownership: it is either the argument or a copy held by
// greyByFile_.
const Texture* RenderDevice::GreyOf(const Texture* texture) {
    if (texture == nullptr || texture->sourcePath_.empty()) return texture;
    auto it = greyByFile_.find(texture->sourcePath_);
    if (it == greyByFile_.end()) {
        TexturePtr grey;
        std::vector<uint8_t> px;
        int w = 0;
        int h = 0;
        // The file may have changed since the texture was loaded; a copy of another size would not
        // match it.
        if (DecodeFile(texture->sourcePath_, px, w, h) && w == texture->Width() && h == texture->Height()) {
            for (std::size_t i = 0; i + 3 < px.size(); i += 4) {
                // Weighted luminance, rounded by adding 0.5 before the cast: pure red gives 76.245
                // and is stored as 76. The clamp keeps a sum slightly above 255 in byte range.
                // Alpha at i + 3 is untouched.
                const float l = 0.299f * px[i] + 0.587f * px[i + 1] + 0.114f * px[i + 2];
                const auto v = static_cast<uint8_t>(l > 255.0f ? 255.0f : l + 0.5f);
                px[i] = px[i + 1] = px[i + 2] = v;
            }
            grey = CreateTexture(w, h, px.data(), texture->Filter());
        } else {
            Log::Error("render", "no grey copy of {}: it stays in colour", texture->sourcePath_);
        }
        // A null result is stored as well, so a file that failed is not decoded again on each
        // call.
        it = greyByFile_.emplace(texture->sourcePath_, std::move(grey)).first;
    }
    return it->second ? it->second.get() : texture;
}

}  // namespace engine
