#include "engine/ui/Image.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetSprite(SpritePtr s) {
    if (s == sprite_) return;
    sprite_ = std::move(s);
    SetAllDirty();
}

void Image::SetOverrideSprite(SpritePtr s) {
    if (s == overrideSprite_) return;
    overrideSprite_ = std::move(s);
    SetAllDirty();
}

void Image::SetType(Type t) {
    if (t == type_) return;
    type_ = t;
    SetAllDirty();
}

void Image::SetPreserveAspect(bool v) {
    if (v == preserveAspect_) return;
    preserveAspect_ = v;
    SetVerticesDirty();
}

void Image::SetFillCenter(bool v) {
    if (v == fillCenter_) return;
    fillCenter_ = v;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod m) {
    if (m == fillMethod_) return;
    fillMethod_ = m;
    fillOrigin_ = 0;
    SetVerticesDirty();
}

void Image::SetFillOrigin(int o) {
    if (o == fillOrigin_) return;
    fillOrigin_ = o;
    SetVerticesDirty();
}

void Image::SetFillAmount(float a) {
    a = Mathf::Clamp01(a);
    if (a == fillAmount_) return;
    fillAmount_ = a;
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool v) {
    if (v == fillClockwise_) return;
    fillClockwise_ = v;
    SetVerticesDirty();
}

void Image::SetPixelsPerUnitMultiplier(float v) {
    if (!(v > 0) || v == pixelsPerUnitMultiplier_) return;
    pixelsPerUnitMultiplier_ = v;
    SetAllDirty();
}

float Image::pixelsPerUnit() const {
    const SpritePtr& s = activeSprite();
    float spritePpu = s ? s->pixelsPerUnit() : 100.0f;
    float reference = 100.0f;
    if (Canvas* c = canvas()) reference = c->referencePixelsPerUnit();
    return spritePpu / reference * pixelsPerUnitMultiplier_;
}

const Texture* Image::mainTexture() const {
    const SpritePtr& s = activeSprite();
    return s ? s->texture().get() : nullptr;
}

void Image::SetNativeSize() {
    const SpritePtr& s = activeSprite();
    RectTransform* rt = rectTransform();
    if (!s || !rt) return;
    float ppu = pixelsPerUnit();
    RectLayout l = rt->layout();
    l.anchorMax = l.anchorMin;
    l.sizeDelta = s->rect().size() / ppu;
    rt->SetLayout(l);
    SetAllDirty();
}

float Image::preferredWidth() const {
    const SpritePtr& s = activeSprite();
    if (!s) return 0;
    if (type_ == Type::Sliced || type_ == Type::Tiled) return (s->border().left + s->border().right) / pixelsPerUnit();
    return s->rect().width / pixelsPerUnit();
}

float Image::preferredHeight() const {
    const SpritePtr& s = activeSprite();
    if (!s) return 0;
    if (type_ == Type::Sliced || type_ == Type::Tiled) return (s->border().bottom + s->border().top) / pixelsPerUnit();
    return s->rect().height / pixelsPerUnit();
}

Rect Image::DrawingRect() const {
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    const SpritePtr& s = activeSprite();
    if (!preserveAspect_ || !s || s->rect().height <= 0 || r.height <= 0) return r;
    float spriteRatio = s->rect().width / s->rect().height;
    float rectRatio = r.width / r.height;
    Vector2 pivot = rt->pivot();
    if (spriteRatio > rectRatio) {
        float h = r.width / spriteRatio;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        float w = r.height * spriteRatio;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

void Image::OnPopulateMesh(MeshData& m) {
    const SpritePtr& s = activeSprite();
    SpriteFrame frame = s ? s->frame() : SpriteFrame{};
    Color c = color();
    switch (type_) {
        case Type::Simple: MeshBuilder::AddSimple(m, DrawingRect(), frame, c); break;
        case Type::Sliced: {
            RectTransform* rt = rectTransform();
            Rect r = rt ? rt->rect() : Rect{};
            if (s) MeshBuilder::AddSliced(m, r, frame, c, pixelsPerUnit(), fillCenter_);
            else MeshBuilder::AddSimple(m, r, frame, c);
            break;
        }
        case Type::Tiled: {
            RectTransform* rt = rectTransform();
            Rect r = rt ? rt->rect() : Rect{};
            if (s) MeshBuilder::AddTiled(m, r, frame, c, pixelsPerUnit(), fillCenter_);
            else MeshBuilder::AddSimple(m, r, frame, c);
            break;
        }
        case Type::Filled: {
            FillSettings f;
            f.method = fillMethod_;
            f.origin = fillOrigin_;
            f.amount = fillAmount_;
            f.clockwise = fillClockwise_;
            MeshBuilder::AddFilled(m, DrawingRect(), frame, c, f);
            break;
        }
    }
}

// ---- RawImage ----

void RawImage::SetTexture(TexturePtr t) {
    if (t == texture_) return;
    texture_ = std::move(t);
    SetAllDirty();
}

void RawImage::SetTextureAsset(std::shared_ptr<Texture2D> t) {
    textureAsset_ = std::move(t);
    SetTexture(textureAsset_ ? textureAsset_->texture() : nullptr);
}

void RawImage::SetUvRect(Rect r) {
    if (r == uvRect_) return;
    uvRect_ = r;
    SetVerticesDirty();
}

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!texture_ || !rt) return;
    RectLayout l = rt->layout();
    l.anchorMax = l.anchorMin;
    l.sizeDelta = {static_cast<float>(texture_->Width()) * uvRect_.width,
                   static_cast<float>(texture_->Height()) * uvRect_.height};
    rt->SetLayout(l);
    SetAllDirty();
}

void RawImage::OnPopulateMesh(MeshData& m) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    // uvRect is y-up; texture coordinates are y-down.
    Vector2 uvMin{uvRect_.xMin(), 1.0f - uvRect_.yMin()};
    Vector2 uvMax{uvRect_.xMax(), 1.0f - uvRect_.yMax()};
    MeshBuilder::AddQuad(m, rt->rect(), uvMin, uvMax, color());
}

}  // namespace engine
