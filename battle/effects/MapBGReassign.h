#pragma once
// MapBGReassign: the background picture of the scene (scene singleton). The battle session calls
// SetLevelData when a level starts (the map of the level-map table's row); on the home screen the
// rank manager calls SetMapSprite with the rank level modulo 7. UpBGMapSpeed speeds the strips up
// for the bonus phase. A missing table row or map sprite logs and keeps the current picture.
#include <vector>

#include "battle/effects/BGMoveMent.h"
#include "engine/core/Object.h"
#include "foundation/core/Singleton.h"

namespace engine {
class SpriteRenderer;
}

namespace Game {

class MapBGReassign : public Singleton<MapBGReassign> {
public:
    static constexpr float kBonusSpeed = 3;
    static constexpr int kMapCount = 7;  // "Map/0".."Map/6"

    std::vector<engine::Ref<engine::SpriteRenderer>> mapSprites;
    std::vector<engine::Ref<BGMoveMent>> bgMoveMents;

    void SetLevelData(int level);
    void SetMapSprite(int mapIndex);
    void UpBGMapSpeed();
    // The map a home screen of rank level `rankLevel` shows.
    static int HomeMapIndex(int rankLevel);

    // The index last shown (-1 before any).
    int mapIndex() const { return mapIndex_; }

private:
    int mapIndex_ = -1;
};

}  // namespace Game
