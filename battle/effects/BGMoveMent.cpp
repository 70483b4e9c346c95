#include "battle/effects/BGMoveMent.h"

#include <cmath>

#include "battle/enemies/EnemyLinks.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Game {

float BGMoveMent::OffsetAt(double time) const {
    if (tileSizeZ <= 0) return 0;
    // In double: a float product loses the sub-pixel steps after a few minutes of play.
    return static_cast<float>(std::fmod(time * static_cast<double>(speed), static_cast<double>(tileSizeZ)));
}

void BGMoveMent::Start() { startPos = transform()->position(); }

void BGMoveMent::Update() {
    if (EnemyLinks::Get().StateOr(GameState::Play) == GameState::Over) return;
    transform()->SetPosition(startPos + engine::Vector3(0, -OffsetAt(engine::Time::timeAsDouble()), 0));
}

}  // namespace Game
