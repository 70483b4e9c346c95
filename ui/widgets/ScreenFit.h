#pragma once
// Canvas-based screen fitting. ScreenFit fits a game area into its canvas between a tallest and a
// widest allowed shape, shows edge bars over the rest and keeps a safe area clear of the device's
// notches (the whole window on a desktop); FullScreen stretches an element over the game area, or on
// chosen sides only up to the safe area. Both are told when their rectangle's size changes. Owned by
// their objects; main thread only.
#include <string>

#include "engine/math/Math.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"

namespace UI {

class ScreenFit final : public engine::UIBehaviour {
public:
    static ScreenFit* Ins() { return ins_.get(); }

    engine::Ref<engine::Canvas> Canvas;
    engine::Vector2 Tall{1125, 2436};
    engine::Vector2 Wide{3, 4};
    bool BottomMargin = true;
    engine::Ref<engine::RectTransform> GameArea;
    engine::Ref<engine::RectTransform> SafeArea;
    engine::Ref<engine::RectTransform> LeftEdge, RightEdge, TopEdge, BottomEdge;
    engine::Vector2 lastSize{0, 0};

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;
    void OnRectTransformDimensionsChange() override;

    // Fits now (the checks first); public so that the screen size can be driven.
    void Check();
    // The device's safe area in canvas units (scaled by `scale`, centred on the screen's middle),
    // clipped to `gameRect`; the empty rectangle when they do not meet.
    engine::Rect GetSafeAreaRect(float scale, const engine::Rect& gameRect) const;
    static engine::Vector2 GetMainGameViewSize();

private:
    void Fit();
    static inline engine::Ref<ScreenFit> ins_;
    bool pending_ = false;
};

class FullScreen final : public engine::UIBehaviour {
public:
    bool ExtendToTop = true, ExtendToBottom = true, ExtendToLeft = true, ExtendToRight = true;

    void OnEnable() override;
    void OnRectTransformDimensionsChange() override;
    void Refresh();

private:
    bool refreshing_ = false;
};

}  // namespace UI

void RegisterScreenFitTypes();
