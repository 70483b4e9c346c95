/*
 * Brings both anchors to one point, so the size delta is the full size.
 */
#include "ui/widgets/RawImagePot.h"

#include "engine/ui/RectTransform.h"

void RawImagePot::SetOriginSize() {
    engine::RectTransform* rt = rectTransform();
    if (!rt) return;
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(OriginSize);
}
