#pragma once
// EventSystem: routes the pointer (the mouse, which is also finger 0) to the UI. Once per frame, in
// the Pointer phase (InstallUI), it raycasts the pointer position against every graphic with
// raycastTarget, topmost first (canvases by sorting order, graphics in draw order reversed), skipping
// graphics under a CanvasGroup that does not block raycasts and points outside their masks, and
// sends: enter/exit as the hovered object changes (to the hit object and its parents, child first); down on press; up and click (when released over the
// pressed object) on release; begin drag once the pointer moved pixelDragThreshold from the press
// point, then drag while it moves, end drag and drop on release; scroll for wheel motion.
// Each event goes to every handler on the hit object or on its nearest parent that has one.
// A press of an object that handles drags but not the press (a button inside a scroll view) ends
// that press (pointer up, no click) when the drag begins.
//
// One EventSystem component per world is current (the first enabled, or the one made current).
// Callers that also handle the board below the UI ask IsPointerOverGameObject() and ignore pointer
// input the UI took. Handlers may change anything; the system keeps only weak references.
#include <vector>

#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class InputState;

class EventSystem : public UIBehaviour {
public:
    static EventSystem* current();
    void MakeCurrent();

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    // Sends deselect to the old object and select to the new one (none is fine). Ignored while a
    // selection change is being sent (from OnSelect / OnDeselect).
    void SetSelectedGameObject(GameObject* go);
    bool alreadySelecting() const { return selecting_; }

    // Whether the pointer is over a UI object (as of this frame's routing).
    bool IsPointerOverGameObject() const;
    bool IsPointerOverGameObject(int /*pointerId*/) const { return IsPointerOverGameObject(); }

    int pixelDragThreshold() const { return pixelDragThreshold_; }
    void SetPixelDragThreshold(int px) { pixelDragThreshold_ = px < 0 ? 0 : px; }

    // Every raycast target under the screen point, topmost first.
    void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& out);
    // The topmost one (invalid when none).
    RaycastResult Raycast(Vector2 screenPoint);

    // One frame of routing from `input` (InstallUI calls it with the current input).
    void Process(const InputState& input);
    const PointerEventData& pointerEventData() const { return pointer_; }

    void OnEnable() override;
    void OnDisable() override;

    static constexpr double DoubleClickSeconds = 0.3;

private:
    friend void RegisterUITypes();
    void ProcessPress(GameObject* hit);
    void ProcessRelease(GameObject* hit);
    void ProcessMove(GameObject* hit);
    void ProcessDrag();
    void CancelPointer();

    PointerEventData pointer_;
    BaseEventData selectData_;
    Ref<GameObject> selected_;
    bool selecting_ = false;
    bool hasLastPosition_ = false;
    int pixelDragThreshold_ = 10;
    std::vector<RaycastResult> hits_;
    // The last walk's targets under the point, before the raycast filters ran; reused while the
    // point and the UI's raycast stamp stay (filters run every time: they answer from game state).
    std::vector<RaycastResult> underPoint_;
    bool underPointKept_ = false;
    Vector2 underPointAt_;
    uint64_t underPointStamp_ = 0;
    std::vector<Ref<GameObject>> chain_;     // scratch of ProcessMove
    std::vector<Ref<GameObject>> previous_;
};

}  // namespace engine
