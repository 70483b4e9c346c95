#pragma once
// CanvasScaler: sets its root canvas's scale factor from the screen size, so a layout made for a
// reference resolution fits any screen. ScaleWithScreenSize blends the width ratio and the height
// ratio logarithmically by matchWidthOrHeight (0 = match width, 1 = match height); Expand and Shrink
// take the smaller or larger ratio; ConstantPixelSize uses scaleFactor as given.
// Owned by the canvas's GameObject; read by the canvas before each layout.
#include "engine/render/Screen.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class CanvasScaler : public UIBehaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{static_cast<float>(kDefaultScreenWidth), static_cast<float>(kDefaultScreenHeight)};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;
    float scaleFactor = 1;  // ConstantPixelSize
    float referencePixelsPerUnit = 100;

    // The pure rule. A non-positive reference side or screen side gives 1 (logged by the caller).
    static float ScaleFactorFor(Vector2 screen, Vector2 reference, ScreenMatchMode mode, float match);
    float ComputeScaleFactor(Vector2 screen) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    mutable bool reported_ = false;  // a bad setting is logged once, not every frame
};

}  // namespace engine
