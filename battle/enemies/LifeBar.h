#pragma once
// The life bar of an enemy or a boss: a fill sprite whose parent object is the bar. The fill
// shrinks toward the bar's left edge as life goes. A missing fill shows nothing.
#include "engine/math/Math.h"

namespace engine {
class SpriteRenderer;
}

namespace Game {

bool LifeBarShown(const engine::SpriteRenderer* fill);
void ShowLifeBar(engine::SpriteRenderer* fill, bool show);
// Places the fill for `share` (0..1) of its full-life `scale`, `position` and `width` (in its
// parent's units).
void PlaceLifeBarFill(engine::SpriteRenderer* fill, engine::Vector3 scale, engine::Vector3 position, float width,
                      float share);

}  // namespace Game
