/*
 * Converts points between the screen and a rect's local space using the x and y parts of its world
 * matrix, and builds the hit test on that conversion.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              Vector2& local) {
    if (!rect) return false;
    const Matrix4x4& m = rect->localToWorldMatrix();
    // The 2D part of the affine matrix; a degenerate one has no inverse.
    float a = m.at(0, 0), b = m.at(0, 1), c = m.at(1, 0), d = m.at(1, 1);
    float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return false;
    // Removes the translation, then applies the inverse of the 2x2 part. With scale 2 and origin
    // (100, 50), screen point (120, 70) becomes (20, 20) and then local (10, 10).
    float x = screenPoint.x - m.at(0, 3), y = screenPoint.y - m.at(1, 3);
    local = {(d * x - b * y) / det, (-c * x + a * y) / det};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint) {
    Vector2 local;
    // A rect that is null or cannot be inverted contains no point.
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, local)) return false;
    return rect->rect().Contains(local);
}

Vector2 RectTransformUtility::LocalPointToScreenPoint(const RectTransform* rect, Vector2 local) {
    if (!rect) return local;
    Vector3 p = rect->localToWorldMatrix().MultiplyPoint(Vector3(local));
    return {p.x, p.y};
}

}  // namespace engine
