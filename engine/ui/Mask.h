#pragma once
// Mask: clips the children of an object to the rect of the object's graphic (its RectTransform's
// rect), and draws that graphic only when showMaskGraphic is set. Arbitrary sprite shapes are NOT
// followed: whatever the mask image's sprite looks like (a circle, a rounded frame), children are
// clipped to its rectangle, as with RectMask2D.
// Owned by its GameObject; needs a Graphic on the same object to have an effect.
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Graphic;

class Mask : public UIBehaviour {
public:
    Kind uiKind() const final { return Kind::Mask; }
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool v);
    Graphic* graphic() const;
    // Active and with a graphic.
    bool MaskEnabled() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend void RegisterUITypes();
    bool showMaskGraphic_ = true;
};

}  // namespace engine
