/*
 * Turns drags, swipes and direct calls into a page index and moves the scroll position to that
 * page's point. InitPoints has to fill points first, since MoveToPage and SetPage return early
 * without them. MoveToPage only stores target and sets lerp, leaving the movement to Update, while
 * SetPage writes the position itself. Between a quick release and its page choice, pending_ holds
 * the waiting routine.
 */
#include "ui/widgets/SnapScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/tween/Tween.h"
#include "foundation/core/Timer.h"
#include "ui/widgets/ButtonSound.h"

void SnapScrollRect::Awake() {
    scroll = GetComponent<engine::ScrollRect>();
    if (!scroll) engine::Log::Error("ui", "SnapScrollRect on \"{}\" without a scroll rect", name());
    if (screens != 0) InitPoints(screens);
}

void SnapScrollRect::InitPoints(int32_t n) {
    if (n < 0) {
        engine::Log::Error("ui", "SnapScrollRect \"{}\": {} pages taken as 0", name(), n);
        n = 0;
    }
    screens = n;
    points.assign(static_cast<size_t>(n), 0.0f);
    // For 5 pages stepSize is 0.25 and the points are 0, 0.25, 0.5, 0.75 and 1. A single page
    // would divide by zero, so its point stays 0.
    if (n > 1) {
        stepSize = 1.0f / static_cast<float>(n - 1);
        for (int32_t i = 0; i < n; ++i) points[static_cast<size_t>(i)] = stepSize * static_cast<float>(i);
    }
}

bool SnapScrollRect::Horizontal() const {
    engine::ScrollRect* s = scroll.get();
    return s && s->horizontal();
}

float SnapScrollRect::Position() const {
    engine::ScrollRect* s = scroll.get();
    if (!s) return 0;
    return s->horizontal() ? s->horizontalNormalizedPosition() : s->verticalNormalizedPosition();
}

void SnapScrollRect::SetPosition(float v) {
    engine::ScrollRect* s = scroll.get();
    if (!s) return;
    if (s->horizontal()) s->SetHorizontalNormalizedPosition(v);
    else s->SetVerticalNormalizedPosition(v);
}

// The inner max keeps the upper bound at 0 with no pages, because std::clamp needs bounds in
// order.
int32_t SnapScrollRect::Clamp(int32_t p) const { return std::clamp(p, 0, std::max(0, screens - 1)); }

void SnapScrollRect::OnBeginDrag(engine::PointerEventData&) {
    beginDragTimer = engine::Time::time();
    // A swipe still waiting for its decision would otherwise change the page under the new drag.
    if (pending_.valid()) Timer::StopRoutine(this, pending_);
}

void SnapScrollRect::OnDrag(engine::PointerEventData&) { lerp = false; }

int32_t SnapScrollRect::NearestPage(float f) const {
    if (points.empty()) return index;
    int32_t best = 0;
    for (int32_t i = 1; i < static_cast<int32_t>(points.size()); ++i)
        if (std::fabs(points[static_cast<size_t>(i)] - f) < std::fabs(points[static_cast<size_t>(best)] - f)) best = i;
    return best;
}

int32_t SnapScrollRect::FastSwipePage(float f) const {
    const int32_t n = static_cast<int32_t>(points.size());
    if (n == 0) return 0;
    // One page has no step to measure a tolerance by.
    const float t = n > 1 ? (points[1] - points[0]) * 0.2f : 0.0f;
    const int32_t step = direction >= 0 ? 1 : -1;
    for (int32_t i = Clamp(index); i >= 0 && i < n; i += step) {
        const float p = points[static_cast<size_t>(i)];
        if ((std::abs(i - index) <= 1 && std::fabs(p - f) < t) || (step == 1 && p > f) || (step == -1 && p < f))
            return i;
    }
    // No point lies beyond f, as when an elastic overscroll passes the end, so the end page is
    // taken.
    return step == 1 ? n - 1 : 0;
}

void SnapScrollRect::OnEndDrag(engine::PointerEventData&) {
    engine::ScrollRect* s = scroll.get();
    if (!s || screens <= 0) return;
    if (engine::Time::time() - beginDragTimer > 0.15f) {
        if (s->horizontal() || s->vertical()) index = NearestPage(Position());
        MoveToPage(index);
        return;
    }
    const engine::Vector2 v = s->velocity();
    // The direction is fixed at release, while the position is read when the timer fires. Zero
    // velocity counts as forward.
    direction = (s->horizontal() ? v.x : v.y) > 0 ? -1 : 1;
    if (pending_.valid()) Timer::StopRoutine(this, pending_);
    pending_ = Timer::Schedule(this, 0.1f, [this] {
        pending_ = {};
        index = FastSwipePage(Position());
        MoveToPage(index);
    });
}

void SnapScrollRect::MoveToPage(int32_t p) {
    if (screens <= 0 || points.empty()) return;
    index = Clamp(p);
    target = points[static_cast<size_t>(index)];
    lerp = true;
    UpdateIndicator();
    onPageChanged.Invoke(index);
    // Reads index again after the listeners, so a listener that changed the page gets its own page
    // enlarged.
    if (scaleItem.enabled) ScaleEffect(index, true);
}

void SnapScrollRect::SetPage(int32_t p) {
    if (screens <= 0 || points.empty()) return;
    index = Clamp(p);
    // An easing still under way uses this target too, so Update does not pull back to the old
    // page.
    target = points[static_cast<size_t>(index)];
    SetPosition(target);
    UpdateIndicator();
    onPageChanged.Invoke(index);
    if (scaleItem.enabled) ScaleEffect(index, false);
}

void SnapScrollRect::NextPage() {
    MoveToPage(index + 1);
    ButtonSound::PlayButton();
}

void SnapScrollRect::PreviousPage() {
    MoveToPage(index - 1);
    ButtonSound::PlayButton();
}

void SnapScrollRect::Update() {
    if (!lerp) return;
    engine::ScrollRect* s = scroll.get();
    if (!s) {
        lerp = false;
        return;
    }
    const float now = Position();
    // Capped at 1 so that a long frame lands on the target instead of overshooting; 0.1 x 10 x
    // 0.02 s covers 2% of the remaining gap. On a frame of zero length it is 0, and the test below
    // must not take that standstill for arrival.
    const float factor = std::clamp(s->elasticity() * static_cast<float>(speed) * engine::Time::deltaTime(), 0.0f, 1.0f);
    SetPosition(now + (target - now) * factor);
    const float after = Position();
    // The scroll rect ignores steps below a hundredth of a unit: a position that no longer moves has
    // arrived as far as it can.
    if (engine::Mathf::Approximately(after, target) || (factor > 0 && after == now)) lerp = false;
}

void SnapScrollRect::UpdateIndicator() {
    for (size_t i = 0; i < indicators.size(); ++i)
        if (engine::GameObject* go = indicators[i].get()) go->SetActive(static_cast<int32_t>(i) == index);
    if (engine::Text* t = tabName.get()) t->SetText(tabNamePrefix + std::to_string(index + 1));
}

void SnapScrollRect::ScaleEffect(int32_t page, bool animated) {
    engine::ScrollRect* s = scroll.get();
    engine::RectTransform* content = s ? s->content() : nullptr;
    if (!content) return;
    const std::vector<engine::Transform*> children = content->children();
    for (size_t i = 0; i < children.size(); ++i) {
        const float k = static_cast<int32_t>(i) == page ? scaleItem.scaleTo : scaleItem.scaleNormal;
        if (animated) engine::Tween::Scale(children[i], k, scaleItem.time);
        else children[i]->SetLocalScale({k, k, k});
    }
}
