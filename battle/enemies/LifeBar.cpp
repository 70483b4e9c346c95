/*
 * Shows, hides and sizes a life bar, reaching the bar object through the fill's parent.
 */
#include "battle/enemies/LifeBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace Game {

bool LifeBarShown(const engine::SpriteRenderer* fill) {
    if (!fill) return false;
    engine::Transform* bar = fill->transform()->parent();
    // Reads the bar's own switch, so it can be true while an object above the bar is inactive.
    return bar && bar->gameObject()->activeSelf();
}

void ShowLifeBar(engine::SpriteRenderer* fill, bool show) {
    if (!fill) return;
    if (engine::Transform* bar = fill->transform()->parent()) bar->gameObject()->SetActive(show);
}

void PlaceLifeBarFill(engine::SpriteRenderer* fill, engine::Vector3 scale, engine::Vector3 position, float width,
                      float share) {
    if (!fill) return;
    // The fill's centre moves left by half the lost width.
    engine::Transform* t = fill->transform();
    // With width 2 and share 0.25 the fill is 0.5 wide and its centre moves left by 0.75, so its
    // left edge stays 1 left of the full-life centre.
    t->SetLocalScale(engine::Vector3(scale.x * share, scale.y, scale.z));
    t->SetLocalPosition(position - engine::Vector3(width * (1 - share) * 0.5f, 0, 0));
}

}  // namespace Game
