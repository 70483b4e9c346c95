/*
 * Turns a label's string and settings into one textured quad, and measures the same string for
 * layout. Setters store a value and mark the mesh dirty, and the layout too where the text's size
 * can change. OnPopulateMesh then builds a TextSettings, picks the font size, gets an image from
 * the TextRasterizer and adds the quad. The image and the settings it shows are kept between
 * rebuilds, so an unchanged label only adds its quad again. The rasterizer is looked up through
 * the current World on each use; without one the label measures 0 and draws nothing.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/MeshBuilder.h"
#include "engine/render/TextRasterizer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {
// Relies on TextAnchor running row by row, three anchors to a row: value 5 gives column 5 % 3 = 2
// and row 5 / 3 = 1.
TextAlignH AlignH(TextAnchor a) { return static_cast<TextAlignH>(static_cast<int>(a) % 3); }
TextAlignV AlignV(TextAnchor a) { return static_cast<TextAlignV>(static_cast<int>(a) / 3); }
// Whole units for the rasterizer. The 0.001 absorbs float error: 99.9995 becomes 100, not 99. A
// side of zero or less gives 0, which stands for unbounded.
int BoxSide(float v) { return v > 0 ? static_cast<int>(std::floor(v + 0.001f)) : 0; }
}  // namespace

void Text::Changed() {
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    Changed();
}

void Text::SetFontSize(int s) {
    if (s < 1) s = 1;
    if (s == fontSize_) return;
    fontSize_ = s;
    Changed();
}

void Text::SetAlignment(TextAnchor a) {
    if (a == alignment_) return;
    alignment_ = a;
    // Alignment moves the text within the rect but leaves its measured size alone, so the layout
    // is not marked.
    SetVerticesDirty();
}

void Text::SetLineSpacing(float v) {
    if (v == lineSpacing_) return;
    lineSpacing_ = v;
    Changed();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode m) {
    if (m == horizontalOverflow_) return;
    horizontalOverflow_ = m;
    Changed();
}

void Text::SetVerticalOverflow(VerticalWrapMode m) {
    if (m == verticalOverflow_) return;
    verticalOverflow_ = m;
    Changed();
}

void Text::SetResizeTextForBestFit(bool v) {
    if (v == bestFit_) return;
    bestFit_ = v;
    Changed();
}

void Text::SetResizeTextMinSize(int v) {
    if (v == bestFitMin_) return;
    bestFitMin_ = v;
    Changed();
}

void Text::SetResizeTextMaxSize(int v) {
    if (v == bestFitMax_) return;
    bestFitMax_ = v;
    Changed();
}

void Text::SetSupportRichText(bool v) {
    if (v == richText_) return;
    richText_ = v;
    Changed();
}

void Text::SetFont(FontAssetPtr f) {
    if (f == font_) return;
    font_ = std::move(f);
    Changed();
}

void Text::FontTextureChanged() {
    // Text and settings still compare equal after a font rebuild, so without this the next mesh
    // would reuse the old image.
    ForgetImage();
    Changed();
}

void Text::OnRectTransformDimensionsChange() {
    // Wrapping follows the width, so the preferred height does too.
    SetVerticesDirty();
    if (horizontalOverflow_ == HorizontalWrapMode::Wrap) SetLayoutDirty();
}

void Text::FillSettings(TextSettings& s, float width, float height) const {
    s.fontSize = fontSize_;
    s.lineSpacing = lineSpacing_;
    s.alignH = AlignH(alignment_);
    s.alignV = AlignV(alignment_);
    s.richText = richText_;
    s.width = horizontalOverflow_ == HorizontalWrapMode::Wrap ? BoxSide(width) : 0;
    s.height = verticalOverflow_ == VerticalWrapMode::Truncate ? BoxSide(height) : 0;
    s.truncate = verticalOverflow_ == VerticalWrapMode::Truncate;
    // Rasterized in white, the glyphs take their colour from the quad's tint, so a new colour
    // leaves the settings equal and the image is reused.
    s.color = Color::white();
    s.font = font_;
}

int Text::BestFit(TextRasterizer& r, const TextSettings& s, const Rect& rect) const {
    TextSettings fit = s;
    // In Overflow mode the settings carry height 0, yet best fit has to respect the rect's height
    // in either mode.
    fit.height = BoxSide(rect.height);
    if (horizontalOverflow_ == HorizontalWrapMode::Wrap) {
        fit.width = BoxSide(rect.width);
        return r.BestFitSize(text_, fit, bestFitMin_, bestFitMax_);
    }
    // Unwrapped lines must fit the width too: search without wrapping.
    fit.width = 0;
    // Binary search for the largest fitting size; it relies on the measured size growing with the
    // font size. With 10 to 40 it tries 25, then 33 if 25 fits or 17 if not. `best` starts at the
    // minimum, which is returned even when no size fits.
    int lo = std::max(1, bestFitMin_), hi = std::max(lo, bestFitMax_), best = lo;
    while (lo <= hi) {
        int mid = lo + (hi - lo) / 2;
        fit.fontSize = mid;
        Vector2 m = r.Measure(text_, fit);
        if (m.x <= rect.width && m.y <= rect.height) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

float Text::preferredWidth() const {
    TextRasterizer* r = World::Current() ? World::Current()->Service<UISystem>().textRasterizer() : nullptr;
    if (!r || text_.empty()) return 0;
    TextSettings s;
    FillSettings(s, 0, 0);
    s.width = 0;
    s.height = 0;
    s.truncate = false;
    // Rounded up because BoxSide rounds down: a text 50.2 wide asks for 51, whereas a rect of 50.2
    // would become a box of 50 and wrap it. The size measured is fontSize_, not the best-fit size.
    return std::ceil(r->Measure(text_, s).x);
}

float Text::preferredHeight() const {
    TextRasterizer* r = World::Current() ? World::Current()->Service<UISystem>().textRasterizer() : nullptr;
    RectTransform* rt = rectTransform();
    if (!r || text_.empty() || !rt) return 0;
    TextSettings s;
    // When wrapping, the height depends on the rect's present width, so the width has to be
    // settled before this is asked.
    FillSettings(s, rt->rect().width, 0);
    s.height = 0;
    s.truncate = false;
    return std::ceil(r->Measure(text_, s).y);
}

// own_ and everShown_ survive, so a later uncached text can still draw into the label's own
// texture.
void Text::ForgetImage() {
    shared_.reset();
    drawn_ = nullptr;
    shown_ = false;
}

void Text::OnPopulateMesh(MeshData& m) {
    RectTransform* rt = rectTransform();
    TextRasterizer* r = World::Current() ? World::Current()->Service<UISystem>().textRasterizer() : nullptr;
    if (!rt || !r || text_.empty()) {
        ForgetImage();
        lineCount_ = 0;
        usedFontSize_ = fontSize_;
        return;
    }
    const Rect rect = rt->rect();
    TextSettings s;
    FillSettings(s, rect.width, rect.height);
    if (bestFit_) s.fontSize = BestFit(*r, s, rect);
    usedFontSize_ = s.fontSize;
    Color tint = color();
    // Markup colours stay exact only when the text is rasterized in the colour itself.
    bool markupColour = richText_ && text_.find("<color") != std::string::npos;
    if (markupColour) {
        // Alpha stays in the tint, so a fade does not rasterize again: (1, 0, 0, 0.5) renders as
        // (1, 0, 0, 1) and is drawn with (1, 1, 1, 0.5).
        s.color = {tint.r, tint.g, tint.b, 1};
        tint = {1, 1, 1, tint.a};
    }
    if (!shown_ || shownBy_ != r || !(shownSettings_ == s) || shownText_ != text_) {
        TextImage img;
        if (!everShown_) {
            img = r->Render(text_, s);
        } else if (!r->FindCached(text_, s, img)) {
            // Let go of a cached image first: the own texture is reused only while nothing else holds it.
            shared_.reset();
            img = r->RenderInto(text_, s, own_);
        }
        // When the image is own_, shared_ must stay null: a second reference would count as
        // another holder and prevent its reuse. Either way one of the two keeps the texture behind
        // the raw drawn_ pointer alive.
        shared_ = img.texture == own_ ? nullptr : img.texture;
        drawn_ = img.texture.get();
        lineCount_ = img.lineCount;
        imageRect_ = img.rect;
        imageUvMax_ = img.uvMax;
        shownText_ = text_;
        shownSettings_ = s;
        shownBy_ = r;
        shown_ = true;
        everShown_ = true;
    }
    if (!drawn_) return;
    // The rasterizer aligns inside the box it was given; an unbounded side is aligned here.
    float dx = s.width > 0 ? 0 : (rect.width - imageRect_.width) * (static_cast<float>(s.alignH) * 0.5f);
    float dy = s.height > 0 ? 0 : (rect.height - imageRect_.height) * (static_cast<float>(s.alignV) * 0.5f);
    float left = std::floor(rect.xMin() + imageRect_.x + dx);
    // The image's y counts down from the top while the rect's y counts up, hence the subtraction
    // here and the v range running from uvMax.y to 0 below. Flooring puts the quad on whole units.
    float top = std::floor(rect.yMax() - imageRect_.y - dy + 0.5f);
    MeshBuilder::AddQuad(m, Rect{left, top - imageRect_.height, imageRect_.width, imageRect_.height},
                         {0, imageUvMax_.y}, {imageUvMax_.x, 0}, tint);
}

}  // namespace engine
