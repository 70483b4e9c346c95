#pragma once
// GridTile: tiles a UI image around a centre when it starts: 2 x numRight columns by 2 x numTop rows
// of copies of `tile` under `parentTransform`, each a tile's sprite size apart and mirrored in the
// four quarters around the parent's origin. Nothing is made when numRight or numTop is below 1, or
// without a tile image. numBottom, numLeft and centerPosition are kept; nothing reads them. Owned by
// its object; the copies belong to the parent.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace engine {
class Transform;
}

namespace Game {

class GridTile : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> tile;
    int numTop = 0;
    int numBottom = 0;
    int numRight = 0;
    int numLeft = 0;
    engine::Vector3 centerPosition;
    engine::Ref<engine::Transform> parentTransform;

protected:
    void Start() override;
};

}  // namespace Game
