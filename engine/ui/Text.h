#pragma once
// Text: a label drawn from UTF-8 text (Chinese and Latin) through the UI's TextRasterizer. A rebuild
// that changes neither the text nor its settings rasterizes nothing. A label's first image comes from
// the rasterizer's shared cache (labels of equal text share it); once its text changes, an uncached
// text is drawn into a texture of the label's own that later changes reuse, so a counter that changes
// every frame makes no new texture once warm. Rich text: <size=N>,
// <color=#RRGGBB(AA)>, <b>, <i>. Alignment is one of the nine anchors of the rect. Horizontally the
// text wraps to the rect's width or overflows it; vertically lines that do not fit are dropped
// (Truncate) or overflow. Best fit picks the largest size in [min, max] that fits the rect.
// The colour tints the text; texts with colour markup are rasterized in the colour (so the markup's
// colours are kept exact) and changing their colour rasterizes again.
// The preferred sizes (for layout groups and fitters) are the laid-out text's size.
// Owned by its GameObject; setters mark the mesh and the layout dirty.
#include <string>

#include "engine/render/TextRasterizer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UITypes.h"

namespace engine {

class Text : public MaskableGraphic, public ILayoutElement {
public:
    enum class HorizontalWrapMode { Wrap, Overflow };
    enum class VerticalWrapMode { Truncate, Overflow };

    const std::string& text() const { return text_; }
    void SetText(std::string t);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int s);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float v);
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode m);
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode m);
    bool resizeTextForBestFit() const { return bestFit_; }
    void SetResizeTextForBestFit(bool v);
    int resizeTextMinSize() const { return bestFitMin_; }
    void SetResizeTextMinSize(int v);
    int resizeTextMaxSize() const { return bestFitMax_; }
    void SetResizeTextMaxSize(int v);
    bool supportRichText() const { return richText_; }
    void SetSupportRichText(bool v);
    // The face drawn with; null is the rasterizer's default font.
    const FontAssetPtr& font() const { return font_; }
    void SetFont(FontAssetPtr f);
    // The font's glyph images were rebuilt: the label draws again though nothing of it changed.
    void FontTextureChanged();

    // The size the last mesh used (the best-fit size when best fit is on).
    int usedFontSize() const { return usedFontSize_; }
    // Lines drawn by the last mesh.
    int lineCount() const { return lineCount_; }

    const Texture* mainTexture() const override { return drawn_; }

    float minWidth() const override { return 0; }
    float minHeight() const override { return 0; }
    float preferredWidth() const override;
    float preferredHeight() const override;
    float flexibleWidth() const override { return -1; }
    float flexibleHeight() const override { return -1; }

    void OnRectTransformDimensionsChange() override;

protected:
    void OnPopulateMesh(MeshData& mesh) override;

private:
    friend void RegisterUITypes();
    void Changed();
    void FillSettings(TextSettings& s, float width, float height) const;
    int BestFit(TextRasterizer& r, const TextSettings& s, const Rect& rect) const;

    std::string text_;
    int fontSize_ = 28;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    float lineSpacing_ = 1;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    bool bestFit_ = false;
    int bestFitMin_ = 10;
    int bestFitMax_ = 40;
    bool richText_ = true;
    FontAssetPtr font_;

    void ForgetImage();

    TexturePtr shared_;  // the cache's image, held while drawn
    TexturePtr own_;     // drawn into again by every uncached change
    const Texture* drawn_ = nullptr;
    // What the drawn image shows, so that a rebuild with nothing changed reuses it.
    std::string shownText_;
    TextSettings shownSettings_;
    const TextRasterizer* shownBy_ = nullptr;
    Rect imageRect_;
    Vector2 imageUvMax_{1, 1};
    bool shown_ = false;
    bool everShown_ = false;
    int usedFontSize_ = 0;
    int lineCount_ = 0;
};

}  // namespace engine
