#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/input/InputState.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UISystem.h"

namespace engine {

EventSystem* EventSystem::current() {
    World* w = World::Current();
    if (!w) return nullptr;
    UISystem* ui = w->FindService<UISystem>();
    return ui ? ui->currentEventSystem() : nullptr;
}

void EventSystem::MakeCurrent() { UISystem::Get().SetCurrentEventSystem(this); }

void EventSystem::OnEnable() {
    UIBehaviour::OnEnable();
    UISystem::Get().AddEventSystem(this);
}

void EventSystem::OnDisable() {
    CancelPointer();
    UISystem::Get().RemoveEventSystem(this);
    UIBehaviour::OnDisable();
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    if (selecting_) {
        Log::Warning("ui", "selection of \"{}\" ignored: a selection change is being sent",
                     go ? go->name() : std::string("none"));
        return;
    }
    if (go == selected_.get()) return;
    selecting_ = true;
    selectData_.Reset();
    Ref<GameObject> old = selected_;
    selected_ = go;
    ExecuteEvents::Execute(old.get(), selectData_, &IDeselectHandler::OnDeselect);
    ExecuteEvents::Execute(selected_.get(), selectData_, &ISelectHandler::OnSelect);
    selecting_ = false;
}

bool EventSystem::IsPointerOverGameObject() const { return static_cast<bool>(pointer_.pointerEnter); }

void EventSystem::RaycastAll(Vector2 p, std::vector<RaycastResult>& out) {
    out.clear();
    UISystem& ui = UISystem::Get();
    ui.PrepareForRaycast();
    const auto& canvases = ui.renderCanvases();
    for (size_t ci = canvases.size(); ci-- > 0;) {
        Canvas* canvas = canvases[ci];
        if (!canvas->IsAlive()) continue;
        const auto& entries = canvas->entries();
        for (size_t i = entries.size(); i-- > 0;) {
            const Canvas::Entry& e = entries[i];
            Graphic* g = e.graphic.get();
            if (!g || !g->raycastTarget() || !e.blocksRaycasts || !g->isActiveAndEnabled()) continue;
            if (e.clip && !e.clip->Contains(p)) continue;
            if (!RectTransformUtility::RectangleContainsScreenPoint(g->rectTransform(), p)) continue;
            out.push_back({g->gameObject(), g, p, canvas->sortingOrder()});
        }
    }
    // Raycast filters run user code: checked after the walk, against the collected hits.
    out.erase(std::remove_if(out.begin(), out.end(),
                             [p](const RaycastResult& r) {
                                 Graphic* g = r.graphic.get();
                                 return !g || !g->Raycast(p);
                             }),
              out.end());
}

RaycastResult EventSystem::Raycast(Vector2 p) {
    RaycastAll(p, hits_);
    return hits_.empty() ? RaycastResult{} : hits_.front();
}

void EventSystem::Process(const InputState& input) {
    Vector2 pos = input.mousePosition();
    if (!hasLastPosition_) {
        pointer_.position = pos;
        hasLastPosition_ = true;
    }
    pointer_.Reset();
    pointer_.delta = pos - pointer_.position;
    pointer_.position = pos;
    pointer_.scrollDelta = input.mouseScrollDelta();
    pointer_.button = PointerButton::Left;
    RaycastAll(pos, hits_);
    pointer_.pointerCurrentRaycast = hits_.empty() ? RaycastResult{} : hits_.front();
    Ref<GameObject> hit = pointer_.pointerCurrentRaycast.gameObject;

    if (input.GetMouseButtonDown(0)) ProcessPress(hit.get());
    if (input.GetMouseButtonUp(0)) ProcessRelease(hit.get());
    ProcessMove(hit.get());
    ProcessDrag();
    if (pointer_.IsScrolling())
        ExecuteEvents::ExecuteHierarchy(hit.get(), pointer_, &IScrollHandler::OnScroll);
    if (GameObject* sel = selected_.get())
        ExecuteEvents::Execute(sel, selectData_, &IUpdateSelectedHandler::OnUpdateSelected);
}

void EventSystem::ProcessPress(GameObject* hitRaw) {
    Ref<GameObject> hit = hitRaw;
    PointerEventData& d = pointer_;
    d.eligibleForClick = true;
    d.delta = {};
    d.dragging = false;
    d.useDragThreshold = true;
    d.pressPosition = d.position;
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    // A press elsewhere ends the selection; the pressed control selects itself if it wants to.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(hit.get()) != selected_.get()) SetSelectedGameObject(nullptr);
    GameObject* pressed = ExecuteEvents::ExecuteHierarchy(hit.get(), d, &IPointerDownHandler::OnPointerDown);
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit.get());
    double now = World::Current() ? World::Current()->time().unscaledTime : 0;
    if (pressed && pressed == d.lastPress.get() && now - d.clickTime < DoubleClickSeconds) ++d.clickCount;
    else d.clickCount = 1;
    d.clickTime = now;
    d.pointerPress = pressed;
    d.lastPress = pressed;
    d.rawPointerPress = hit;
    d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit.get());
    if (GameObject* drag = d.pointerDrag.get())
        ExecuteEvents::Execute(drag, d, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::ProcessRelease(GameObject* hitRaw) {
    Ref<GameObject> hit = hitRaw;
    PointerEventData& d = pointer_;
    Ref<GameObject> press = d.pointerPress;
    ExecuteEvents::Execute(press.get(), d, &IPointerUpHandler::OnPointerUp);
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit.get());
    if (press && press.get() == clickHandler && d.eligibleForClick)
        ExecuteEvents::Execute(press.get(), d, &IPointerClickHandler::OnPointerClick);
    else if (d.pointerDrag && d.dragging)
        ExecuteEvents::ExecuteHierarchy(hit.get(), d, &IDropHandler::OnDrop);
    d.eligibleForClick = false;
    d.pointerPress.reset();
    d.rawPointerPress.reset();
    Ref<GameObject> drag = d.pointerDrag;
    bool wasDragging = d.dragging;
    d.dragging = false;
    d.pointerDrag.reset();
    if (drag && wasDragging) ExecuteEvents::Execute(drag.get(), d, &IEndDragHandler::OnEndDrag);
}

void EventSystem::ProcessMove(GameObject* newEnterRaw) {
    PointerEventData& d = pointer_;
    Ref<GameObject> newEnter = newEnterRaw;
    if (!newEnter || !d.pointerEnter) {
        std::vector<Ref<GameObject>> old;
        old.swap(d.hovered);
        for (auto& h : old) ExecuteEvents::Execute(h.get(), d, &IPointerExitHandler::OnPointerExit);
        old.clear();
        old.swap(d.hovered);  // keep the capacity
        d.hovered.clear();
        if (!newEnter) {
            d.pointerEnter.reset();
            return;
        }
    }
    if (d.pointerEnter && d.pointerEnter.get() == newEnter.get()) return;
    // The deepest object that stays hovered.
    GameObject* common = nullptr;
    if (GameObject* oldEnter = d.pointerEnter.get())
        for (Transform* a = oldEnter->transform(); a && !common; a = a->parent())
            for (Transform* b = newEnter->transform(); b; b = b->parent())
                if (a == b) {
                    common = a->gameObject();
                    break;
                }
    Ref<GameObject> commonRef = common;
    if (GameObject* oldEnter = d.pointerEnter.get()) {
        // Exit from the old object up to (not including) the common root.
        std::vector<Ref<GameObject>> exits;
        for (Transform* t = oldEnter->transform(); t; t = t->parent()) {
            if (common && t->gameObject() == common) break;
            exits.push_back(t->gameObject());
        }
        for (auto& e : exits) {
            ExecuteEvents::Execute(e.get(), d, &IPointerExitHandler::OnPointerExit);
            d.hovered.erase(std::remove(d.hovered.begin(), d.hovered.end(), e), d.hovered.end());
        }
    }
    d.pointerEnter = newEnter;
    GameObject* enter = newEnter.get();
    if (!enter) return;
    std::vector<Ref<GameObject>> enters;
    for (Transform* t = enter->transform(); t; t = t->parent()) {
        if (commonRef && t->gameObject() == commonRef.get()) break;
        enters.push_back(t->gameObject());
    }
    for (auto& e : enters) {
        ExecuteEvents::Execute(e.get(), d, &IPointerEnterHandler::OnPointerEnter);
        d.hovered.push_back(e);
    }
}

void EventSystem::ProcessDrag() {
    PointerEventData& d = pointer_;
    if (!d.pointerDrag || !d.IsPointerMoving()) return;
    if (!d.dragging) {
        float t = static_cast<float>(pixelDragThreshold_);
        if (!d.useDragThreshold || (d.pressPosition - d.position).sqrMagnitude() >= t * t) {
            ExecuteEvents::Execute(d.pointerDrag.get(), d, &IBeginDragHandler::OnBeginDrag);
            d.dragging = true;
        }
    }
    if (!d.dragging) return;
    if (d.pointerPress && d.pointerPress.get() != d.pointerDrag.get()) {
        Ref<GameObject> press = d.pointerPress;
        ExecuteEvents::Execute(press.get(), d, &IPointerUpHandler::OnPointerUp);
        d.eligibleForClick = false;
        d.pointerPress.reset();
        d.rawPointerPress.reset();
    }
    ExecuteEvents::Execute(d.pointerDrag.get(), d, &IDragHandler::OnDrag);
}

void EventSystem::CancelPointer() {
    // Disabling mid-press: the pressed and dragged objects hear the end, hovered ones the exit.
    PointerEventData& d = pointer_;
    if (d.pointerPress) ExecuteEvents::Execute(d.pointerPress.get(), d, &IPointerUpHandler::OnPointerUp);
    if (d.pointerDrag && d.dragging) ExecuteEvents::Execute(d.pointerDrag.get(), d, &IEndDragHandler::OnEndDrag);
    std::vector<Ref<GameObject>> old;
    old.swap(d.hovered);
    for (auto& h : old) ExecuteEvents::Execute(h.get(), d, &IPointerExitHandler::OnPointerExit);
    d.pointerPress.reset();
    d.pointerDrag.reset();
    d.pointerEnter.reset();
    d.dragging = false;
    d.eligibleForClick = false;
}

}  // namespace engine
