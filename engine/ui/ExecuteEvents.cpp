/*
 * Delivers pointer events picked by method name and supplies what the Execute template relies on:
 * a pool of target lists and the test of whether a component may receive. SendMessage maps a name
 * to a handler interface, counts the matching components and hands delivery to Execute. Execute
 * borrows a pooled list for as long as its handlers run, so the pool works as a stack.
 */
#include "engine/ui/ExecuteEvents.h"

#include <memory>

#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace detail {
namespace {
// Lists below `depth` are in use. Each sits behind a unique_ptr because Execute keeps a reference
// to its list while a nested send may grow `lists`.
struct ScratchPool {
    std::vector<std::unique_ptr<std::vector<Ref<Component>>>> lists;
    size_t depth = 0;
};
ScratchPool& Pool() {
    static ScratchPool pool;
    return pool;
}
}  // namespace

// Every call needs one ReleaseHandlerScratch, in reverse order: a handler that sends another event
// takes list 1 while the outer send still walks list 0.
std::vector<Ref<Component>>& AcquireHandlerScratch() {
    ScratchPool& p = Pool();
    if (p.depth == p.lists.size()) p.lists.push_back(std::make_unique<std::vector<Ref<Component>>>());
    auto& list = *p.lists[p.depth++];
    list.clear();
    return list;
}

void ReleaseHandlerScratch() {
    ScratchPool& p = Pool();
    if (p.depth > 0) --p.depth;
}

bool ShouldReceive(Component* c) {
    if (!c || !c->IsAlive()) return false;
    // A component that is not a Behaviour only has to be alive.
    auto* b = dynamic_cast<Behaviour*>(c);
    return !b || b->isActiveAndEnabled();
}
}  // namespace detail

GameObject* BaseEventData::selectedObject() const {
    EventSystem* es = EventSystem::current();
    return es ? es->currentSelectedGameObject() : nullptr;
}

namespace {
template <class H>
int Count(GameObject* go) {
    int n = 0;
    for (auto& c : go->components())
        if (dynamic_cast<H*>(c.get()) && detail::ShouldReceive(c.get())) ++n;
    return n;
}

template <class H>
int Send(GameObject* go, PointerEventData& data, void (H::*fn)(PointerEventData&)) {
    // Counted before delivery, since a handler may destroy `go`.
    int n = Count<H>(go);
    ExecuteEvents::Execute(go, data, fn);
    return n;
}
}  // namespace

int ExecuteEvents::SendMessage(GameObject* target, std::string_view method, PointerEventData& data) {
    if (!target || !target->IsAlive()) return 0;
    if (method == "OnPointerClick") return Send(target, data, &IPointerClickHandler::OnPointerClick);
    if (method == "OnPointerDown") return Send(target, data, &IPointerDownHandler::OnPointerDown);
    if (method == "OnPointerUp") return Send(target, data, &IPointerUpHandler::OnPointerUp);
    if (method == "OnPointerEnter") return Send(target, data, &IPointerEnterHandler::OnPointerEnter);
    if (method == "OnPointerExit") return Send(target, data, &IPointerExitHandler::OnPointerExit);
    if (method == "OnBeginDrag") return Send(target, data, &IBeginDragHandler::OnBeginDrag);
    if (method == "OnDrag") return Send(target, data, &IDragHandler::OnDrag);
    if (method == "OnEndDrag") return Send(target, data, &IEndDragHandler::OnEndDrag);
    if (method == "OnDrop") return Send(target, data, &IDropHandler::OnDrop);
    if (method == "OnScroll") return Send(target, data, &IScrollHandler::OnScroll);
    if (method == "OnInitializePotentialDrag")
        return Send(target, data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    return target->SendMessage(method);
}

int ExecuteEvents::SendPointerClick(GameObject* target) {
    if (!target) return 0;
    PointerEventData data;
    if (auto* rt = dynamic_cast<RectTransform*>(target->transform())) {
        // The rect is in local space, so its centre goes through the transform before it serves as
        // the pointer position.
        Vector3 c = rt->TransformPoint(Vector3(rt->rect().center()));
        data.position = data.pressPosition = {c.x, c.y};
    }
    data.pointerPress = target;
    data.rawPointerPress = target;
    data.pointerEnter = target;
    data.clickCount = 1;
    data.eligibleForClick = true;
    return SendMessage(target, "OnPointerClick", data);
}

}  // namespace engine
