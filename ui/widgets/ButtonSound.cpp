/*
 * The player sits in a service of the current world, so SetPlayer and PlayButton reach the same
 * slot through Current().
 */
#include "ui/widgets/ButtonSound.h"

#include <utility>

#include "engine/core/World.h"

namespace {
struct ButtonSoundPlayer {
    ButtonSound::Player player;
};
}  // namespace

ButtonSound::Player& ButtonSound::Current() { return engine::World::Current()->Service<ButtonSoundPlayer>().player; }

ButtonSound::Player ButtonSound::SetPlayer(Player player) { return std::exchange(Current(), std::move(player)); }

void ButtonSound::PlayButton() {
    if (Current()) Current()();
}
