#pragma once
// RectTransformUtility: screen points against rect transforms. Screen points are in screen pixels
// with y up (as Input::mousePosition gives them); for overlay canvases world space is screen space,
// so no camera is involved. Pure queries.
#include "engine/math/Math.h"

namespace engine {

class RectTransform;

class RectTransformUtility {
public:
    // The point in the rect's local space (origin at its pivot); false when the rect's transform
    // cannot be inverted (zero scale), leaving `local` unchanged.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, Vector2& local);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint);
    // The local point to the screen.
    static Vector2 LocalPointToScreenPoint(const RectTransform* rect, Vector2 local);
};

}  // namespace engine
