#pragma once
// UIBehaviour: the base of the UI's components (graphics, canvases, groups, masks, layout, the event
// system). A MonoBehaviour with the UI's extra hooks, which the RectTransform of the object calls.
//
// Derived classes that override OnEnable, OnDisable or OnDestroy call the base version first: the UI
// classes do their registration there (as the engine the game was written for expects).
// Owned by its GameObject; any hook may change the hierarchy or destroy objects.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

class RectTransform;

class UIBehaviour : public MonoBehaviour {
public:
    // What a canvas needs to know when it walks its tree, without a cast per type.
    enum class Kind { Other, Canvas, CanvasGroup, Graphic, RectMask2D, Mask };
    virtual Kind uiKind() const { return Kind::Other; }

    // The object's RectTransform, or null for an object created with a plain Transform.
    RectTransform* rectTransform() const;
    // Enabled and active in the hierarchy.
    bool IsActive() const { return isActiveAndEnabled(); }

    // ---- Called by RectTransform and the UI ----
    // The rect of this object changed size.
    virtual void OnRectTransformDimensionsChange() {}
    // The object's parent changed (this object or an ancestor was re-parented).
    virtual void OnUITransformParentChanged() {}
    // A CanvasGroup on this object or above changed.
    virtual void OnCanvasGroupChanged() {}

protected:
    UIBehaviour() { AddMark(kUIBehaviourMark); }
};

}  // namespace engine
