#pragma once
// Font: one face of a font file opened at one pixel size and style (SDL2_ttf). Owned by the
// TextRasterizer's cache (one per size and style); main thread only. Keeps SDL_ttf initialised while
// any font is open.
#include <memory>
#include <string>
#include <string_view>

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace engine {

enum FontStyle : int { FontStyleNormal = 0, FontStyleBold = 1, FontStyleItalic = 2 };

class Font {
public:
    // Null with an error log when the file is missing or not a font.
    static std::unique_ptr<Font> Open(const std::string& path, int faceIndex, int pixelSize, int style = FontStyleNormal);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    int Size() const { return size_; }
    int Style() const { return style_; }
    int Ascent() const;   // pixels above the baseline
    int Descent() const;  // pixels below the baseline (positive)
    int Height() const;   // ascent + descent
    int LineSkip() const; // the font's recommended distance between baselines

    // Width of UTF-8 text in pixels (0 for empty text; 0 with a log line when the font cannot size it).
    int MeasureWidth(std::string_view utf8) const;
    // The text in white with anti-aliased alpha, Height() pixels tall, baseline at Ascent(); the caller
    // frees it with SDL_FreeSurface. Null for empty text or on failure (logged).
    SDL_Surface* RenderWhite(std::string_view utf8) const;

private:
    Font(TTF_Font* font, int size, int style) : font_(font), size_(size), style_(style) {}
    const char* Terminated(std::string_view text) const;

    TTF_Font* font_;
    int size_;
    int style_;
    mutable std::string scratch_;
};

}  // namespace engine
