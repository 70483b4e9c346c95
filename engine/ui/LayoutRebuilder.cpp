/*
 * Finds which layout root a change affects and runs the layout passes over its tree. A mark climbs
 * through the enclosing groups and leaves the topmost one queued in UISystem. A rebuild walks the
 * tree four times, alternating between collecting sizes from the children up and applying them
 * from the parents down. The rebuildingLayout flag in UISystem keeps changes made by a forced pass
 * from queuing more work.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {

// A component that is not a Behaviour has no enabled state, so being alive is enough.
bool Enabled(Component* c) {
    auto* b = dynamic_cast<Behaviour*>(c);
    return c->IsAlive() && (!b || b->isActiveAndEnabled());
}

template <class I>
bool HasEnabled(const RectTransform* rt) {
    // A null rect answers false, which ends the climb in MarkLayoutForRebuild at the top of the
    // hierarchy.
    if (!rt || !rt->gameObject() || !rt->gameObject()->activeInHierarchy()) return false;
    for (auto& c : rt->gameObject()->components())
        if (dynamic_cast<I*>(c.get()) && Enabled(c.get())) return true;
    return false;
}

enum class Pass { InputH, ControlH, InputV, ControlV };

// Children first: a parent's sizes depend on its children's.
void Calculate(RectTransform* rt, Pass pass) {
    if (!rt || !rt->gameObject()->activeInHierarchy()) return;
    // A subtree without elements or groups has no layout; deeper controllers are their own roots.
    if (!HasEnabled<ILayoutElement>(rt) && !HasEnabled<ILayoutGroup>(rt)) return;
    const auto& kids = rt->children();
    for (size_t i = 0; i < kids.size(); ++i)
        if (kids[i]->IsAlive()) Calculate(dynamic_cast<RectTransform*>(kids[i]), pass);
    const auto& comps = rt->gameObject()->components();
    for (size_t i = 0; i < comps.size(); ++i) {
        auto* e = dynamic_cast<ILayoutElement*>(comps[i].get());
        if (!e || !Enabled(comps[i].get())) continue;
        if (pass == Pass::InputH) e->CalculateLayoutInputHorizontal();
        else e->CalculateLayoutInputVertical();
    }
}

// Parents first: children are placed inside their parent's final size.
void Control(RectTransform* rt, Pass pass) {
    if (!rt || !rt->gameObject()->activeInHierarchy()) return;
    // An object without an enabled controller ends the descent, so controllers further below it
    // are not reached from this root.
    if (!HasEnabled<ILayoutController>(rt)) return;
    const auto& comps = rt->gameObject()->components();
    // Round 0 runs the self controllers and round 1 the rest. A fitter thus sets the rect's size
    // before a group on the same object reads it to place children.
    for (int round = 0; round < 2; ++round)
        for (size_t i = 0; i < comps.size(); ++i) {
            auto* c = dynamic_cast<ILayoutController*>(comps[i].get());
            if (!c || !Enabled(comps[i].get())) continue;
            bool self = dynamic_cast<ILayoutSelfController*>(c) != nullptr;
            if (self != (round == 0)) continue;
            if (pass == Pass::ControlH) c->SetLayoutHorizontal();
            else c->SetLayoutVertical();
        }
    const auto& kids = rt->children();
    for (size_t i = 0; i < kids.size(); ++i)
        if (kids[i]->IsAlive()) Control(dynamic_cast<RectTransform*>(kids[i]), pass);
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect || !rect->IsAlive()) return;
    World* w = World::Current();
    if (!w) return;
    UISystem& ui = w->Service<UISystem>();
    // The pass itself changes rects, and those changes mark layouts again; dropping them here
    // prevents endless rebuilds.
    if (ui.rebuildingLayout()) return;
    RectTransform* root = rect;
    // Climbs while the direct parent has an enabled group. A text in a row inside a column queues
    // the column, since its new size can move everything in both.
    for (;;) {
        RectTransform* p = root->parentRect();
        if (!HasEnabled<ILayoutGroup>(p)) break;
        root = p;
    }
    // With no group above and no controller of its own, the rect has nothing to lay out.
    if (root == rect && !HasEnabled<ILayoutController>(rect)) return;
    ui.QueueLayout(root);
}

void LayoutRebuilder::Rebuild(RectTransform* root) {
    if (!root || !root->IsAlive()) return;
    // The order matters: widths are applied before heights are computed, because a height can
    // depend on the width, as in a flexible grid.
    Calculate(root, Pass::InputH);
    Control(root, Pass::ControlH);
    Calculate(root, Pass::InputV);
    Control(root, Pass::ControlV);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (!rect) return;
    World* w = World::Current();
    if (!w) return;
    UISystem& ui = w->Service<UISystem>();
    // Already inside a pass, so the flag is left alone; a second guard would clear it on return
    // while the outer pass is still running.
    if (ui.rebuildingLayout()) {
        Rebuild(rect);
        return;
    }
    // Marks made by this pass are its own effects.
    struct Guard {
        UISystem& ui;
        explicit Guard(UISystem& u) : ui(u) { ui.SetRebuildingLayout(true); }
        // Runs on every way out of the scope, so an exception cannot leave marking switched off.
        ~Guard() { ui.SetRebuildingLayout(false); }
    } guard(ui);
    // Starts at the given rect without climbing, so groups above it keep their current sizes.
    Rebuild(rect);
}

}  // namespace engine
