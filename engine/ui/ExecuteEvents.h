#pragma once
// ExecuteEvents: sends one event to the handler components of an object. Every enabled component of
// the object that implements the handler interface receives it, in component order. Targets are
// collected first and resolved again before each call, so a handler may destroy or disable the others,
// its object, or itself. Scratch lists come from a pool: sending allocates nothing in steady state.
//
//   ExecuteEvents::Execute(go, data, &IPointerClickHandler::OnPointerClick);
//   ExecuteEvents::SendMessage(go, "OnPointerClick", data);  // by name, as the game's data names it
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {

namespace detail {
std::vector<Ref<Component>>& AcquireHandlerScratch();
void ReleaseHandlerScratch();
bool ShouldReceive(Component* c);
}  // namespace detail

class ExecuteEvents {
public:
    // Delivers to every handler H on `target`; true when there was at least one.
    template <class H, class D>
    static bool Execute(GameObject* target, D& data, void (H::*fn)(D&));
    // The nearest object from `root` up its parents with an enabled H handler; null when none.
    template <class H>
    static GameObject* GetEventHandler(GameObject* root);
    template <class H>
    static bool CanHandle(GameObject* go);
    // Executes on GetEventHandler<H>(root); returns that object (null when none).
    template <class H, class D>
    static GameObject* ExecuteHierarchy(GameObject* root, D& data, void (H::*fn)(D&));

    // A pointer message by its method name ("OnPointerClick", "OnPointerDown", "OnPointerUp",
    // "OnPointerEnter", "OnPointerExit", "OnBeginDrag", "OnDrag", "OnEndDrag", "OnDrop", "OnScroll",
    // "OnInitializePotentialDrag") to every handler on `target`. Another name falls back to the
    // registered no-argument methods (GameObject::SendMessage). Returns how many components received it.
    static int SendMessage(GameObject* target, std::string_view method, PointerEventData& data);
    // "OnPointerClick" with data placed at the object's centre (as a key press standing for a tap).
    static int SendPointerClick(GameObject* target);
};

template <class H, class D>
bool ExecuteEvents::Execute(GameObject* target, D& data, void (H::*fn)(D&)) {
    if (!target || !target->IsAlive() || !target->activeInHierarchy()) return false;
    std::vector<Ref<Component>>& list = detail::AcquireHandlerScratch();
    const auto& comps = target->components();
    for (size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        if (dynamic_cast<H*>(c) && detail::ShouldReceive(c)) list.push_back(c);
    }
    bool any = !list.empty();
    for (size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i].get();
        if (!c || !detail::ShouldReceive(c)) continue;
        (dynamic_cast<H*>(c)->*fn)(data);
    }
    detail::ReleaseHandlerScratch();
    return any;
}

template <class H>
bool ExecuteEvents::CanHandle(GameObject* go) {
    if (!go || !go->IsAlive()) return false;
    for (auto& c : go->components())
        if (dynamic_cast<H*>(c.get()) && detail::ShouldReceive(c.get())) return true;
    return false;
}

template <class H>
GameObject* ExecuteEvents::GetEventHandler(GameObject* root) {
    for (Transform* t = root ? root->transform() : nullptr; t; t = t->parent())
        if (CanHandle<H>(t->gameObject())) return t->gameObject();
    return nullptr;
}

template <class H, class D>
GameObject* ExecuteEvents::ExecuteHierarchy(GameObject* root, D& data, void (H::*fn)(D&)) {
    GameObject* go = GetEventHandler<H>(root);
    if (go) Execute(go, data, fn);
    return go;
}

}  // namespace engine
