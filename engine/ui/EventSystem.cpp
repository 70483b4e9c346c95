/*
 * Turns each frame's mouse state into UI events. Process raycasts the pointer, then runs hover,
 * press, release, drag, scroll and the selected object's update in that order, all but the last
 * sharing one pointer_ record. A press stores the pressed and draggable objects there, the drag
 * step reads them and may end the press early, and the release clears them. Handlers run between
 * these steps and can destroy objects, so targets are kept as references and resolved again before
 * use.
 */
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
    // Comes first so that the closing events go out while this system is still registered.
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
    // A destroyed selection reads null here, so clearing it afterwards sends nothing.
    if (go == selected_.get()) return;
    selecting_ = true;
    selectData_.Reset();
    Ref<GameObject> old = selected_;
    // Stored before either event goes out, so a deselect handler that asks for the selection
    // already sees the new object.
    selected_ = go;
    ExecuteEvents::Execute(old.get(), selectData_, &IDeselectHandler::OnDeselect);
    // Read again from the reference, since the deselect handler may have destroyed the new object.
    ExecuteEvents::Execute(selected_.get(), selectData_, &ISelectHandler::OnSelect);
    selecting_ = false;
}

bool EventSystem::IsPointerOverGameObject() const { return static_cast<bool>(pointer_.pointerEnter); }

// Works in two stages: a geometric walk that fills underPoint_, which can be reused, and the
// graphics' own Raycast filters, which run on every call.
void EventSystem::RaycastAll(Vector2 p, std::vector<RaycastResult>& out) {
    out.clear();
    UISystem& ui = UISystem::Get();
    ui.PrepareForRaycast();
    const auto& canvases = ui.renderCanvases();
    // Lists collected first: a collection moves the stamp.
    bool reported = true;
    for (Canvas* canvas : canvases)
        if (canvas->IsAlive()) {
            canvas->entries();
            // A single live canvas that does not report its changes rules out reuse, because the
            // stamp could then miss a move.
            reported = reported && canvas->reportsChanges();
        }
    if (!(underPointKept_ && reported && p == underPointAt_ && ui.raycastStamp() == underPointStamp_)) {
        underPoint_.clear();
        // Both loops run backwards, so what is drawn last comes first and the front of the list is
        // the topmost hit.
        for (size_t ci = canvases.size(); ci-- > 0;) {
            Canvas* canvas = canvases[ci];
            if (!canvas->IsAlive()) continue;
            const auto& entries = canvas->entries();
            for (size_t i = entries.size(); i-- > 0;) {
                const Canvas::Entry& e = entries[i];
                Graphic* g = e.graphic.get();
                if (!g || !g->raycastTarget() || !e.blocksRaycasts || !g->isActiveAndEnabled()) continue;
                // Every target the clip lets through has its world matrix read here, so its next
                // move is reported (a move reports as the matrix goes stale) and moves the stamp.
                if (e.clip && !e.clip->Contains(p)) continue;
                if (!RectTransformUtility::RectangleContainsScreenPoint(g->rectTransform(), p)) continue;
                underPoint_.push_back({g->gameObject(), g, p, canvas->sortingOrder()});
            }
        }
        underPointKept_ = reported;
        underPointAt_ = p;
        // Read after the walk, so that stamp changes caused by the walk itself do not make the
        // kept list look stale.
        underPointStamp_ = ui.raycastStamp();
    }
    // Raycast filters run user code: checked after the walk, against the collected hits. A target
    // destroyed since the walk reads null and drops out here, as the walk would have skipped it.
    for (const RaycastResult& r : underPoint_) {
        Graphic* g = r.graphic.get();
        if (g && g->Raycast(p)) out.push_back(r);
    }
}

RaycastResult EventSystem::Raycast(Vector2 p) {
    RaycastAll(p, hits_);
    return hits_.empty() ? RaycastResult{} : hits_.front();
}

void EventSystem::Process(const InputState& input) {
    Vector2 pos = input.mousePosition();
    // On the first frame the previous position is set to the current one, giving a delta of zero
    // instead of a jump from the origin.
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
    // Copied out of hits_ at once, because a handler that calls Raycast overwrites that buffer.
    pointer_.pointerCurrentRaycast = hits_.empty() ? RaycastResult{} : hits_.front();
    Ref<GameObject> hit = pointer_.pointerCurrentRaycast.gameObject;

    // Hover first: a tap enters its object before pressing it, as a finger would.
    ProcessMove(hit.get());
    if (input.GetMouseButtonDown(0)) ProcessPress(hit.get());
    // A press and release in the same frame are both handled, in that order. The release clears
    // pointerDrag, so ProcessDrag then sends nothing.
    if (input.GetMouseButtonUp(0)) ProcessRelease(hit.get());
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
    // With no delta, ProcessDrag returns early later this frame, so a drag cannot begin on the
    // frame of the press.
    d.delta = {};
    d.dragging = false;
    // Restored for each press; a handler of the potential drag event below can turn it off to
    // start dragging at the first movement.
    d.useDragThreshold = true;
    d.pressPosition = d.position;
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    // A press elsewhere ends the selection; the pressed control selects itself if it wants to.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(hit.get()) != selected_.get()) SetSelectedGameObject(nullptr);
    GameObject* pressed = ExecuteEvents::ExecuteHierarchy(hit.get(), d, &IPointerDownHandler::OnPointerDown);
    // Lets an object that handles only clicks count as pressed, which the release needs in order
    // to click it.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit.get());
    double now = World::Current() ? World::Current()->time().unscaledTime : 0;
    // Time is measured from the previous press, not the first: presses on one object at 1.0, 1.25
    // and 1.5 seconds count 1, 2, 3, and another at 2.0 starts again at 1.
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
    // Looked up after the pointer up event, so the click goes by the hierarchy as that handler
    // left it.
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit.get());
    if (press && press.get() == clickHandler && d.eligibleForClick)
        ExecuteEvents::Execute(press.get(), d, &IPointerClickHandler::OnPointerClick);
    else if (d.pointerDrag && d.dragging)
        ExecuteEvents::ExecuteHierarchy(hit.get(), d, &IDropHandler::OnDrop);
    d.eligibleForClick = false;
    d.pointerPress.reset();
    d.rawPointerPress.reset();
    // Copied first, so the press and drag state is already cleared when the end drag handler runs.
    Ref<GameObject> drag = d.pointerDrag;
    bool wasDragging = d.dragging;
    d.dragging = false;
    d.pointerDrag.reset();
    if (drag && wasDragging) ExecuteEvents::Execute(drag.get(), d, &IEndDragHandler::OnEndDrag);
}

void EventSystem::ProcessMove(GameObject* newEnter) {
    PointerEventData& d = pointer_;
    // When the hovered object has been destroyed, pointerEnter also reads null and equals an empty
    // hit. The hovered list may still hold its parents, so the early return needs that list to be
    // empty too.
    if (newEnter == d.pointerEnter.get() && (newEnter || d.hovered.empty())) return;
    // The new hovered chain: the hit object and its parents, child first.
    chain_.clear();
    for (Transform* t = newEnter ? newEnter->transform() : nullptr; t; t = t->parent()) chain_.push_back(t->gameObject());
    auto inChain = [this](const Ref<GameObject>& g) { return std::find(chain_.begin(), chain_.end(), g) != chain_.end(); };
    // Objects that stay hovered hear nothing; the others exit (child first), the new ones enter.
    previous_.clear();
    previous_.swap(d.hovered);
    d.pointerEnter = newEnter;
    // Objects that stay go in first and new ones are appended. Moving from a panel to its child
    // button leaves the panel, then the button, and only the button hears enter.
    for (auto& h : previous_)
        if (inChain(h)) d.hovered.push_back(h);
    for (auto& h : previous_)
        if (!inChain(h)) ExecuteEvents::Execute(h.get(), d, &IPointerExitHandler::OnPointerExit);
    for (auto& c : chain_) {
        if (std::find(previous_.begin(), previous_.end(), c) != previous_.end()) continue;
        ExecuteEvents::Execute(c.get(), d, &IPointerEnterHandler::OnPointerEnter);
        d.hovered.push_back(c);
    }
    previous_.clear();
}

void EventSystem::ProcessDrag() {
    PointerEventData& d = pointer_;
    if (!d.pointerDrag || !d.IsPointerMoving()) return;
    if (!d.dragging) {
        float t = static_cast<float>(pixelDragThreshold_);
        // Squares are compared, which avoids a square root: with threshold 10, a move of 6 by 8
        // pixels gives 36 + 64 = 100 and starts the drag.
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
        // Besides preventing the click, this keeps the release from sending a second pointer up.
        d.pointerPress.reset();
        d.rawPointerPress.reset();
    }
    // Also runs on the frame the drag begins, so the first drag event follows begin drag at once.
    ExecuteEvents::Execute(d.pointerDrag.get(), d, &IDragHandler::OnDrag);
}

void EventSystem::CancelPointer() {
    // Disabling mid-press: the pressed and dragged objects hear the end, hovered ones the exit.
    PointerEventData& d = pointer_;
    if (d.pointerPress) ExecuteEvents::Execute(d.pointerPress.get(), d, &IPointerUpHandler::OnPointerUp);
    if (d.pointerDrag && d.dragging) ExecuteEvents::Execute(d.pointerDrag.get(), d, &IEndDragHandler::OnEndDrag);
    std::vector<Ref<GameObject>> old;
    // Emptied before the exits are sent, so handlers see no hovered objects and none is told
    // twice.
    old.swap(d.hovered);
    for (auto& h : old) ExecuteEvents::Execute(h.get(), d, &IPointerExitHandler::OnPointerExit);
    d.pointerPress.reset();
    d.pointerDrag.reset();
    d.pointerEnter.reset();
    d.dragging = false;
    d.eligibleForClick = false;
}

}  // namespace engine
