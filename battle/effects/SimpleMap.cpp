/*
 * Fills a strip of slots with the icons and numbers of consecutive levels around the player's,
 * once, at start.
 */
#include "battle/effects/SimpleMap.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "data/record/GameData.h"

namespace Game {

void SimpleMap::Start() {
    const GameData* data = GameData::Ins();
    const int level = data ? data->PlayLevel : 1;
    size_t first = 0;
    if (level < 2) {
        if (!maps.empty())
            if (engine::Image* image = maps[0].get())
                if (engine::Transform* parent = image->transform()->parent()) parent->gameObject()->SetActive(false);
        if (engine::GameObject* line = leftLine.get()) line->SetActive(false);
        first = 1;
    }
    for (size_t i = first; i < maps.size(); ++i) {
        // At level 9 slot 0 shows 8, slot 1 shows 9 and slot 2 shows 10.
        const int shown = level + static_cast<int>(i) - 1;
        // Icons repeat every seven levels: level 8 takes icon 1. Adding kIconCount before the
        // second remainder keeps a negative number in 0..6, so -1 gives 6.
        const int icon = ((shown % kIconCount) + kIconCount) % kIconCount;
        engine::SpritePtr sprite = engine::Sprite::Load("MapIcon/" + std::to_string(icon));
        if (!sprite) continue;  // the loader said which
        if (engine::Image* image = maps[i].get()) image->SetSprite(sprite);
        if (i < levels.size())
            if (engine::Text* text = levels[i].get()) text->SetText(std::to_string(shown));
    }
}

}  // namespace Game
