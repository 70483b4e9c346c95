/*
 * Keeps one tab of a sibling group looking active, with HandleData doing the switching in both
 * directions. Only the activating call visits siblings, so the HandleData(false) it sends them
 * cannot bounce back.
 */
#include "ui/widgets/TabBtn.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace UI {

void TabBtn::Awake() { _toggle = GetComponent<engine::Toggle>(); }

void TabBtn::SetActive(bool active) {
    if (!active) return;
    if (engine::Toggle* t = _toggle.get()) t->SetIsOn(true);
}

void TabBtn::OnToggleOn(bool active) {
    if (active && !isActived) HandleData(true);
}

void TabBtn::HandleData(bool active) {
    if (engine::GameObject* n = activeNode.get()) n->SetActive(active);
    if (engine::GameObject* n = disactiveNode.get()) n->SetActive(!active);
    // Set before siblings and listeners run, so a nested OnToggleOn(true) finds the tab active and
    // stops.
    isActived = active;
    if (active) {
        engine::Toggle* t = _toggle.get();
        engine::Transform* self = t ? t->transform() : transform();
        if (engine::Transform* parent = self->parent()) {
            // A copy: a sibling's listeners may change the hierarchy.
            const std::vector<engine::Transform*> siblings = parent->children();
            // Weak references, because one sibling's listeners may destroy another that is still
            // waiting in this list. The siblings' events come before this tab's own.
            std::vector<engine::Ref<TabBtn>> others;
            for (engine::Transform* s : siblings) {
                if (s == self || !s->gameObject()->activeInHierarchy()) continue;
                if (auto* other = s->gameObject()->GetComponent<TabBtn>(); other && other != this) others.emplace_back(other);
            }
            for (auto& o : others)
                if (TabBtn* other = o.get()) other->HandleData(false);
        }
    }
    for (auto& c : contents)
        if (engine::GameObject* go = c.get()) go->SetActive(active);
    onActiveChange.Invoke(active, customArg);
}

}  // namespace UI
