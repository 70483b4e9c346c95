/*
 * Reports mask changes to the canvas the object draws into, by marking it dirty when a mask is
 * enabled, disabled or changes whether its graphic shows.
 */
#include "engine/ui/Mask.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
void DirtyCanvasOf(UIBehaviour* b) {
    // An object with no rect transform or no canvas above it has nothing to mark.
    if (RectTransform* rt = b->rectTransform())
        if (Canvas* c = rt->canvas()) c->SetDirty();
}
}  // namespace

void RectMask2D::OnEnable() {
    UIBehaviour::OnEnable();
    DirtyCanvasOf(this);
}
void RectMask2D::OnDisable() {
    DirtyCanvasOf(this);
    UIBehaviour::OnDisable();
}

void Mask::SetShowMaskGraphic(bool v) {
    if (v == showMaskGraphic_) return;
    showMaskGraphic_ = v;
    DirtyCanvasOf(this);
}

Graphic* Mask::graphic() const { return GetComponent<Graphic>(); }

// The mask and its graphic must both be active, so disabling the graphic alone also ends the
// masking.
bool Mask::MaskEnabled() const {
    Graphic* g = graphic();
    return isActiveAndEnabled() && g && g->isActiveAndEnabled();
}

void Mask::OnEnable() {
    UIBehaviour::OnEnable();
    DirtyCanvasOf(this);
}
void Mask::OnDisable() {
    DirtyCanvasOf(this);
    UIBehaviour::OnDisable();
}

}  // namespace engine
