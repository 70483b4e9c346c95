/*
 * Turns changes to a group's settings into a dirty canvas and notices to the controls below, and
 * works out combined values on demand. The setters and the enable and disable hooks go through
 * Changed, while Evaluate climbs from an object to its root. No combined result is stored, so each
 * call reads the groups as they stand.
 */
#include "engine/ui/CanvasGroup.h"

#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void CanvasGroup::SetAlpha(float a) {
    // Clamped before the comparison, so setting 1.5 on a group already at 1 changes nothing.
    a = Mathf::Clamp01(a);
    if (a == alpha_) return;
    alpha_ = a;
    Changed(false);
}
void CanvasGroup::SetInteractable(bool v) {
    if (v == interactable_) return;
    interactable_ = v;
    Changed(true);
}
void CanvasGroup::SetBlocksRaycasts(bool v) {
    if (v == blocksRaycasts_) return;
    blocksRaycasts_ = v;
    Changed(true);
}
void CanvasGroup::SetIgnoreParentGroups(bool v) {
    if (v == ignoreParentGroups_) return;
    ignoreParentGroups_ = v;
    Changed(true);
}

void CanvasGroup::Changed(bool flags) {
    if (RectTransform* rt = rectTransform())
        if (Canvas* c = rt->canvas()) c->SetDirty();
    if (!flags || !gameObject()) return;
    // Controls below may grey themselves out.
    std::vector<UIBehaviour*> below;
    gameObject()->GetComponentsInChildren<UIBehaviour>(below);
    // Held as references because a handler may destroy other components in the list; those then
    // read null and are skipped.
    std::vector<Ref<UIBehaviour>> refs(below.begin(), below.end());
    for (auto& r : refs)
        if (UIBehaviour* b = r.get()) b->OnCanvasGroupChanged();
}

void CanvasGroup::OnEnable() {
    UIBehaviour::OnEnable();
    Changed(true);
}
void CanvasGroup::OnDisable() {
    Changed(true);
    UIBehaviour::OnDisable();
}

CanvasGroup::Combined CanvasGroup::Evaluate(const GameObject* go) {
    Combined c;
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        bool stop = false;
        for (auto& comp : t->gameObject()->components()) {
            auto* g = comp->IsAlive() ? dynamic_cast<CanvasGroup*>(comp.get()) : nullptr;
            if (!g || !g->isActiveAndEnabled()) continue;
            c.alpha *= g->alpha_;
            c.interactable = c.interactable && g->interactable_;
            c.blocksRaycasts = c.blocksRaycasts && g->blocksRaycasts_;
            // Ends only the climb: other groups on this same object still count, whatever their
            // order.
            if (g->ignoreParentGroups_) stop = true;
        }
        if (stop) break;
    }
    return c;
}

}  // namespace engine
