#pragma once
// SnapScrollRect: pages of a scroll rect on the same object that snap. `points` are the pages'
// normalized scroll positions (evenly spread over 0..1). A drag that lasted more than 0.15 s snaps to
// the page nearest the release position; a quicker swipe goes one page in the swipe's direction,
// decided 0.1 s of real time after the release. Snapping eases the scroll position toward the page
// each frame (scroll elasticity x speed x frame time) until it is there; a new drag stops it.
// Indicators show the current page, `tabName` its number, and the optional scale effect enlarges the
// content's child of the current page.
//
// Axis: the scroll rect's horizontal position when it scrolls horizontally, else the vertical one;
// a fast swipe's direction reads the velocity on that same axis (content moving toward greater
// normalized positions is the next page).
// Owned by its GameObject. onPageChanged listeners may do anything.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

// The page scale effect's settings.
class ScaleItem {
public:
    bool enabled = false;
    float scaleNormal = 1;
    float scaleTo = 1.2f;
    float time = 0.3f;
};

class SnapScrollRect : public engine::MonoBehaviour,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
public:
    int32_t screens = 0;
    std::vector<float> points;
    int32_t speed = 10;
    float stepSize = 0;
    engine::Ref<engine::ScrollRect> scroll;
    bool lerp = false;
    float target = 0;
    int32_t index = 0;
    std::vector<engine::Ref<engine::GameObject>> indicators;
    engine::Ref<engine::Text> tabName;
    std::string tabNamePrefix;
    ScaleItem scaleItem;
    engine::UIEvent<int> onPageChanged;
    float beginDragTimer = 0;
    int32_t direction = 0;

    void Awake() override;
    void Update() override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

    void InitPoints(int32_t screens);
    void MoveToPage(int32_t pageIndex);
    void SetPage(int32_t pageIndex);
    // MoveToPage(index + 1) / (index - 1), then the default button sound.
    void NextPage();
    void PreviousPage();
    void UpdateIndicator();

    // The page whose point is nearest to `f` (first of equals); `index` with no pages.
    int32_t NearestPage(float f) const;
    // The page a fast swipe in `direction` reaches from `index`, the position being `f`.
    int32_t FastSwipePage(float f) const;

private:
    bool Horizontal() const;
    float Position() const;
    void SetPosition(float v);
    void ScaleEffect(int32_t page, bool animated);
    int32_t Clamp(int32_t p) const;
    engine::RoutineHandle pending_;
};
