/*
 * Turns a rank level into the badge's number, stars and picture, the first two from the level's
 * place in a repeating cycle of 75.
 */
#include "meta/rank/RankIcon.h"

#include <string>

#include "home/board/PlaneSprite.h"

namespace Meta {

int RankIcon::NumberOf(int level) {
    if (level > 200) return level - 200;
    // The second modulo keeps a level of 0 or less inside 0..74. Level 16 gives a = 15, so it
    // shows 1 again.
    const int a = ((level - 1) % 75 + 75) % 75;
    return a % 15 + 1;
}

int RankIcon::StarsOf(int level) {
    const int a = ((level - 1) % 75 + 75) % 75;
    // Level 50 gives a = 49 and no star; level 51 gives 1; level 75 gives 24 / 5 + 1 = 5.
    return a >= 50 ? (a - 50) / 5 + 1 : 0;
}

void RankIcon::SetRankInfo(int rankLevel) {
    if (engine::Text* t = rankNum.get()) t->SetText(std::to_string(NumberOf(rankLevel)));
    SetStars(StarsOf(rankLevel));
    if (engine::Image* i = rankIcon.get()) {
        PlaneSprite* sprites = PlaneSprite::Ins();
        if (engine::SpritePtr s = sprites ? sprites->GetRankIcon(rankLevel) : nullptr) {
            i->SetSprite(s);
            i->SetNativeSize();
        }
    }
}

void RankIcon::SetStars(int num) {
    for (size_t k = 0; k < stars.size(); ++k)
        if (engine::GameObject* s = stars[k].get()) s->SetActive(static_cast<int>(k) < num);
}

}  // namespace Meta
