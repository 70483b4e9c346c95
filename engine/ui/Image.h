#pragma once
// Image: draws a sprite (or a plain coloured rect without one) over its RectTransform, as a simple
// quad, nine-sliced (corners keep their size), tiled, or filled (a part of the sprite shown by
// fillAmount: horizontally, vertically or radially around a corner, an edge or the centre).
// Sprite borders and sizes are in the sprite's pixels; one sprite pixel is one design unit when the
// sprite's pixelsPerUnit equals the canvas's referencePixelsPerUnit (both 100 by default).
// Owned by its GameObject; setters mark the mesh (and, for size changes, the layout) dirty.
#include "engine/render/MeshBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class Image : public MaskableGraphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    using FillMethod = engine::FillMethod;

    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr s);
    // An image that shows the sprite greyed or with an override sprite keeps `sprite` as its own.
    const SpritePtr& overrideSprite() const { return overrideSprite_; }
    void SetOverrideSprite(SpritePtr s);
    const SpritePtr& activeSprite() const { return overrideSprite_ ? overrideSprite_ : sprite_; }

    Type type() const { return type_; }
    void SetType(Type t);
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool v);
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool v);
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m);
    // The origin as an int of the method's origin enum (OriginHorizontal, Origin90, ... in MeshBuilder.h).
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int o);
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float a);  // clamped to [0, 1]
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool v);
    float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void SetPixelsPerUnitMultiplier(float v);
    // Sprite pixels per design unit.
    float pixelsPerUnit() const;

    const Texture* mainTexture() const override;
    // Sizes the rect to the sprite's pixel size (anchors collapsed to anchorMin).
    void SetNativeSize() override;

    float minWidth() const override { return 0; }
    float minHeight() const override { return 0; }
    float preferredWidth() const override;
    float preferredHeight() const override;
    float flexibleWidth() const override { return -1; }
    float flexibleHeight() const override { return -1; }

protected:
    void OnPopulateMesh(MeshData& mesh) override;

private:
    friend void RegisterUITypes();
    Rect DrawingRect() const;
    SpritePtr sprite_;
    SpritePtr overrideSprite_;
    Type type_ = Type::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    float fillAmount_ = 1;
    bool fillClockwise_ = true;
    float pixelsPerUnitMultiplier_ = 1;
};

// RawImage: draws a whole texture (or the part uvRect names) over its rect; for pictures that are
// not sprites, such as downloaded images. uvRect is in texture space with y up (0,0 = bottom-left).
class RawImage : public MaskableGraphic {
public:
    const TexturePtr& texture() const { return texture_; }
    void SetTexture(TexturePtr t);
    // The texture as a resource (templates name it by path).
    std::shared_ptr<Texture2D> textureAsset() const { return textureAsset_; }
    void SetTextureAsset(std::shared_ptr<Texture2D> t);
    Rect uvRect() const { return uvRect_; }
    void SetUvRect(Rect r);

    const Texture* mainTexture() const override { return texture_.get(); }
    void SetNativeSize() override;

protected:
    void OnPopulateMesh(MeshData& mesh) override;

private:
    friend void RegisterUITypes();
    TexturePtr texture_;
    std::shared_ptr<Texture2D> textureAsset_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
