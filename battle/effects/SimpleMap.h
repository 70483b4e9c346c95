#pragma once
// SimpleMap: a small strip of level icons (the level dialog's map): when it starts, slot i shows the
// map icon and the number of battle level P + i - 1, P being the player's battle level, so slot 0 is
// the previous level and slot 1 the current one. Below level 2 there is no previous level: the first
// slot and the line left of it are hidden. A missing icon leaves its slot as it was. Owned by its
// object; its images and texts are set up in the scene.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Game {

class SimpleMap : public engine::MonoBehaviour {
public:
    static constexpr int kIconCount = 7;  // "MapIcon/0".."MapIcon/6"

    std::vector<engine::Ref<engine::Image>> maps;
    std::vector<engine::Ref<engine::Text>> levels;
    engine::Ref<engine::GameObject> leftLine;

protected:
    void Start() override;
};

}  // namespace Game
