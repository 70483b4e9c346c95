/*
 * Works out the scale for a given screen size and marks the canvas dirty when the scaler is
 * switched on or off. ComputeScaleFactor checks the component's settings and hands usable ones to
 * the static ScaleFactorFor, which holds the arithmetic.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/ui/Canvas.h"

namespace engine {

float CanvasScaler::ScaleFactorFor(Vector2 screen, Vector2 reference, ScreenMatchMode mode, float match) {
    // The negated form turns away NaN as well as zero and negatives, before the divisions and
    // logarithms.
    if (!(reference.x > 0) || !(reference.y > 0) || !(screen.x > 0) || !(screen.y > 0)) return 1.0f;
    float rx = screen.x / reference.x;
    float ry = screen.y / reference.y;
    switch (mode) {
        case ScreenMatchMode::Expand: return std::min(rx, ry);
        case ScreenMatchMode::Shrink: return std::max(rx, ry);
        case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    float t = Mathf::Clamp01(match);
    // Ratios 2 and 0.5 with t 0.5 have logarithms 1 and -1; their midpoint 0 gives scale 1, where
    // a plain average would give 1.25.
    return std::exp2(Mathf::LerpUnclamped(std::log2(rx), std::log2(ry), t));
}

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) {
        if (scaleFactor > 0) return scaleFactor;
        // One flag serves both checks, so a component logs at most one of the two errors.
        if (!std::exchange(reported_, true))
            Log::Error("ui", "canvas scaler \"{}\": scale factor {} is not positive; using 1", name(), scaleFactor);
        return 1.0f;
    }
    if (!(referenceResolution.x > 0) || !(referenceResolution.y > 0)) {
        if (!std::exchange(reported_, true))
            Log::Error("ui", "canvas scaler \"{}\": reference resolution {}x{} is not positive; using scale 1", name(),
                   referenceResolution.x, referenceResolution.y);
        return 1.0f;
    }
    return ScaleFactorFor(screen, referenceResolution, screenMatchMode, matchWidthOrHeight);
}

void CanvasScaler::OnEnable() {
    UIBehaviour::OnEnable();
    if (auto* c = GetComponent<Canvas>()) c->SetDirty();
}

void CanvasScaler::OnDisable() {
    if (auto* c = GetComponent<Canvas>()) c->SetDirty();
    UIBehaviour::OnDisable();
}

}  // namespace engine
