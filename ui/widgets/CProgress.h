#pragma once
// CProgress: a progress bar whose width is the share current / maxProgress (0..1) of its width at
// start, with star thresholds: a target reached (share >= targetsPercent[i]) shows stars[i] and
// stays reached when the value falls again. A maxProgress of 0 leaves the bar as it is.
// Owned by its GameObject.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

class CProgress : public engine::MonoBehaviour {
public:
    std::vector<float> targetsPercent;
    float maxProgress = 1000;
    std::vector<engine::Ref<engine::GameObject>> stars;
    std::vector<bool> reachTargets;
    engine::Ref<engine::RectTransform> rectransform;
    float maxWidth = 0;
    float current = 0;

    void Start() override;
    float Current() const { return current; }
    void SetCurrent(float value);
    void UpdateUI();
    virtual void OnReachTarget(int32_t target);
    int32_t GetReachedTarget() const;
};
