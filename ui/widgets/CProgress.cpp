/*
 * Start records the full width and clears the progress; after that SetCurrent stores a value and
 * UpdateUI turns it into a width and newly reached targets.
 */
#include "ui/widgets/CProgress.h"

#include <algorithm>

#include "engine/core/GameObject.h"

void CProgress::Start() {
    rectransform = dynamic_cast<engine::RectTransform*>(transform());
    // Read before UpdateUI narrows the bar, since every later width is a share of this one.
    if (engine::RectTransform* r = rectransform.get()) maxWidth = r->rect().width;
    reachTargets.assign(targetsPercent.size(), false);
    current = 0;
    UpdateUI();
}

void CProgress::SetCurrent(float value) {
    current = value;
    UpdateUI();
}

void CProgress::UpdateUI() {
    if (maxProgress == 0) return;
    const float r = std::clamp(current / maxProgress, 0.0f, 1.0f);
    if (engine::RectTransform* rt = rectransform.get())
        rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, r * maxWidth);
    // Set before start: the flags are made here.
    if (reachTargets.size() != targetsPercent.size()) reachTargets.resize(targetsPercent.size(), false);
    for (size_t i = 0; i < targetsPercent.size(); ++i) {
        // With current 500 of 1000 the share is 0.5, so targets 0.3 and 0.5 are reached and 0.8 is
        // not. The flag makes OnReachTarget run once per target.
        if (reachTargets[i] || r < targetsPercent[i]) continue;
        OnReachTarget(static_cast<int32_t>(i));
        reachTargets[i] = true;
    }
}

void CProgress::OnReachTarget(int32_t target) {
    const auto i = static_cast<size_t>(target);
    // There may be fewer stars than targets; a target without a star still counts as reached.
    if (i < stars.size())
        if (engine::GameObject* s = stars[i].get()) s->SetActive(true);
}

int32_t CProgress::GetReachedTarget() const {
    return static_cast<int32_t>(std::count(reachTargets.begin(), reachTargets.end(), true));
}
