/*
 * Wraps one SDL_ttf font handle: opens it, reports its metrics, and measures or rasterises text
 * with it. Text passes through a mutable scratch buffer on its way to SDL_ttf, so even the const
 * methods change shared state and must not run at once on the same object. A failure is logged and
 * comes back as null or 0.
 */
#include "engine/render/Font.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace engine {

std::unique_ptr<Font> Font::Open(const std::string& path, int faceIndex, int pixelSize, int style) {
    if (pixelSize <= 0) {
        Log::Error("text", "font {}: invalid size {}", path, pixelSize);
        return nullptr;
    }
    // TTF_Init counts its callers; every open font holds one count, released in ~Font.
    if (TTF_Init() != 0) {
        Log::Error("text", "SDL_ttf unavailable: {}", TTF_GetError());
        return nullptr;
    }
    TTF_Font* f = TTF_OpenFontIndex(path.c_str(), pixelSize, faceIndex);
    if (f == nullptr) {
        Log::Error("text", "cannot open font {} (face {}, size {}): {}", path, faceIndex, pixelSize, TTF_GetError());
        // No Font exists yet whose destructor would give back the count taken above.
        TTF_Quit();
        return nullptr;
    }
    int ttfStyle = TTF_STYLE_NORMAL;
    if (style & FontStyleBold) ttfStyle |= TTF_STYLE_BOLD;
    if (style & FontStyleItalic) ttfStyle |= TTF_STYLE_ITALIC;
    TTF_SetFontStyle(f, ttfStyle);
    // The constructor is private, so std::make_unique could not reach it.
    return std::unique_ptr<Font>(new Font(f, pixelSize, style));
}

Font::~Font() {
    // The font must close before TTF_Quit, which may shut the library down.
    TTF_CloseFont(font_);
    TTF_Quit();
}

int Font::Ascent() const { return TTF_FontAscent(font_); }
// SDL_ttf reports descent as a negative number: -5 becomes 5.
int Font::Descent() const { return -TTF_FontDescent(font_); }
int Font::Height() const { return TTF_FontHeight(font_); }
int Font::LineSkip() const { return TTF_FontLineSkip(font_); }

const char* Font::Terminated(std::string_view text) const {
    // A string_view need not end in a zero byte, which SDL_ttf reads up to. The pointer returned
    // holds only until the next call.
    scratch_.assign(text.data(), text.size());
    return scratch_.c_str();
}

int Font::MeasureWidth(std::string_view utf8) const {
    if (utf8.empty()) return 0;
    int w = 0;
    int h = 0;
    if (TTF_SizeUTF8(font_, Terminated(utf8), &w, &h) != 0) {
        Log::Error("text", "cannot measure text at size {}: {}", size_, TTF_GetError());
        return 0;
    }
    return w;
}

SDL_Surface* Font::RenderWhite(std::string_view utf8) const {
    if (utf8.empty()) return nullptr;
    SDL_Surface* s = TTF_RenderUTF8_Blended(font_, Terminated(utf8), SDL_Color{255, 255, 255, 255});
    if (s == nullptr) {
        Log::Error("text", "cannot render text at size {}: {}", size_, TTF_GetError());
        return nullptr;
    }
    if (s->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        // The source surface is freed whether or not the conversion worked; a failed one then
        // returns null.
        SDL_FreeSurface(s);
        if (converted == nullptr) Log::Error("text", "cannot convert rendered text: {}", SDL_GetError());
        return converted;
    }
    return s;
}

}  // namespace engine
