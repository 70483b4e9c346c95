#include "engine/ui/LayoutElement.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutElement::SetDirty() {
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void LayoutElement::Set(float& field, float v) {
    if (field == v) return;
    field = v;
    SetDirty();
}

void LayoutElement::SetIgnoreLayout(bool v) {
    if (v == ignoreLayout_) return;
    ignoreLayout_ = v;
    SetDirty();
}
void LayoutElement::SetMinWidth(float v) { Set(minWidth_, v); }
void LayoutElement::SetMinHeight(float v) { Set(minHeight_, v); }
void LayoutElement::SetPreferredWidth(float v) { Set(preferredWidth_, v); }
void LayoutElement::SetPreferredHeight(float v) { Set(preferredHeight_, v); }
void LayoutElement::SetFlexibleWidth(float v) { Set(flexibleWidth_, v); }
void LayoutElement::SetFlexibleHeight(float v) { Set(flexibleHeight_, v); }
void LayoutElement::SetLayoutPriority(int v) {
    if (v == layoutPriority_) return;
    layoutPriority_ = v;
    SetDirty();
}

void LayoutElement::OnEnable() {
    UIBehaviour::OnEnable();
    SetDirty();
}
void LayoutElement::OnDisable() {
    SetDirty();
    UIBehaviour::OnDisable();
}

}  // namespace engine
