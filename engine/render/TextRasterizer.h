#pragma once
// TextRasterizer: lays out and rasterizes UTF-8 text (Chinese and Latin, with the RichText markup) into
// RGBA textures of one RenderDevice, and caches the results: a label whose text and settings do not
// change costs one hash lookup per frame and no rasterizing. Fonts are opened once per size and style.
// Owned by the application next to its device, which must outlive it; main thread only.
#include "engine/core/Event.h"
#include "engine/math/Math.h"
#include "engine/render/Font.h"
#include "engine/render/FontAsset.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RichText.h"

#include <cstddef>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

enum class TextAlignH { Left, Center, Right };
enum class TextAlignV { Top, Middle, Bottom };

struct TextSettings {
    int fontSize = 28;
    Color color = Color::white();
    float lineSpacing = 1.0f;  // multiplies the font's line distance
    TextAlignH alignH = TextAlignH::Left;
    TextAlignV alignV = TextAlignV::Top;
    int width = 0;   // box width in pixels: wrap to it and align in it; 0 = no wrapping, no box
    int height = 0;  // box height in pixels for vertical alignment; 0 = the content's height
    bool richText = true;
    bool truncate = false;  // drop lines that do not fit entirely in the box height
    FontAssetPtr font;      // null: the rasterizer's default font
    bool operator==(const TextSettings&) const = default;
};

// A rasterized text: draw `texture` at `rect`, relative to the box's top-left corner (pixels, y down).
// `texture` is null for empty text or when the font is unavailable. The image fills the texture's
// top-left `uvMax` share (1, 1 unless the texture was reused or made with room to grow); the rest is
// transparent.
struct TextImage {
    TexturePtr texture;
    Rect rect;
    Vector2 uvMax{1, 1};
    Vector2 contentSize;  // the laid-out text, before any truncation to the box
    int lineCount = 0;
};

class TextRasterizer {
public:
    static constexpr const char* DefaultFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    explicit TextRasterizer(RenderDevice& device, std::string fontPath = DefaultFontPath, int faceIndex = 0,
                            std::size_t maxEntries = 256, std::size_t maxBytes = std::size_t{32} << 20);
    ~TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    // The font at a size and style, opened on first use; null (logged once) when it cannot be opened.
    // `face` null is the default font; a face whose file cannot be opened falls back to the default.
    Font* GetFont(int size, int style = FontStyleNormal, const FontAssetPtr& face = nullptr);

    // The laid-out size of the text with wrapping to settings.width.
    Vector2 Measure(std::string_view text, const TextSettings& settings);
    // The text's texture, from the cache when the same text and settings were rendered before.
    TextImage Render(std::string_view text, const TextSettings& settings);
    // The cached image of this text and settings, if there is one; never rasterizes.
    bool FindCached(std::string_view text, const TextSettings& settings, TextImage& out);
    // The text rasterized into `target`, for a label whose text keeps changing: the pixels go into
    // the texture `target` already holds when it is this device's, nobody else holds it and it is
    // large enough (no new texture then); otherwise into a new texture with room to grow, stored in
    // `target`. Not cached; a null image texture leaves `target` as it was.
    TextImage RenderInto(std::string_view text, const TextSettings& settings, TexturePtr& target);
    // The largest font size in [minSize, maxSize] whose layout fits settings.width x settings.height
    // (minSize when none does). Markup sizes stay as written.
    int BestFitSize(std::string_view text, const TextSettings& settings, int minSize, int maxSize);

    std::size_t CacheEntries() const { return lru_.size(); }
    std::size_t CacheBytes() const { return cacheBytes_; }
    long RasterizeCount() const { return rasterized_; }
    long CacheHits() const { return hits_; }
    // Rasterizations that went into a texture that already existed (RenderInto).
    long ReusedTextures() const { return reused_; }
    // Drops every cached image and raises fontRebuilt once for each font face that had been opened
    // (the default font as null), so that labels drawn in it draw again.
    void ClearCache();
    Event<const FontAsset*>& fontRebuilt() { return fontRebuilt_; }

    struct Layout;  // scratch of the layout pass, reused between calls

private:
    struct Entry {
        std::size_t hash;
        std::string text;
        TextSettings settings;
        TextImage image;
        std::size_t bytes;
    };

    void LayOut(std::string_view text, const TextSettings& settings);
    // Into a new texture of the image's size, or with `reuse` as RenderInto says.
    TextImage Rasterize(const TextSettings& settings, TexturePtr* reuse);
    void Evict();

    RenderDevice& device_;
    std::string fontPath_;
    int faceIndex_;
    std::size_t maxEntries_;
    std::size_t maxBytes_;
    std::map<int, std::unique_ptr<Font>> fonts_;  // key: size * 4 + style; null = failed to open
    // The fonts of other faces, by face; each entry holds its face so that its address stays its own.
    struct FaceFonts {
        FontAssetPtr face;
        std::map<int, std::unique_ptr<Font>> fonts;
        bool failed = false;
    };
    std::map<const FontAsset*, FaceFonts> faceFonts_;
    Event<const FontAsset*> fontRebuilt_;
    std::unique_ptr<Layout> layout_;
    std::list<Entry> lru_;  // most recent first
    std::unordered_multimap<std::size_t, std::list<Entry>::iterator> index_;
    std::size_t cacheBytes_ = 0;
    long rasterized_ = 0;
    long hits_ = 0;
    long reused_ = 0;
};

}  // namespace engine
