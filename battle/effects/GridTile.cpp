/*
 * Fills a rectangle around the parent's origin by placing each tile of one quarter together with
 * its three mirror images.
 */
#include "battle/effects/GridTile.h"

#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace Game {

void GridTile::Start() {
    // An empty grid is a valid setting and returns silently, unlike a missing image.
    if (numRight < 1 || numTop < 1) return;
    engine::GameObject* original = tile.get();
    engine::Image* image = original ? original->GetComponent<engine::Image>() : nullptr;
    if (!image || !image->sprite()) {
        engine::Log::Error("GridTile", "\"{}\" has no tile image: nothing tiled", gameObject()->name());
        return;
    }
    const engine::Rect r = image->sprite()->rect();
    const float w = r.width, h = r.height;
    engine::Transform* parent = parentTransform.get();
    for (int i = 0; i < numRight; ++i) {
        for (int j = 0; j < numTop; ++j) {
            // Centres start half a tile out, so the quarters meet at the origin without
            // overlapping: a sprite 100 wide with numRight 2 gives x = 50 and 150, mirrored to -50
            // and -150.
            const float x = w / 2 + w * static_cast<float>(i);
            const float y = h / 2 + h * static_cast<float>(j);
            for (const engine::Vector2 sign : {engine::Vector2(1, 1), engine::Vector2(-1, 1), engine::Vector2(1, -1),
                                               engine::Vector2(-1, -1)}) {
                engine::GameObject* copy = engine::Instantiate(original, parent);
                if (!copy) continue;
                copy->transform()->SetLocalScale({1, 1, 1});
                copy->transform()->SetLocalPosition({sign.x * x, sign.y * y, 0});
            }
        }
    }
}

}  // namespace Game
