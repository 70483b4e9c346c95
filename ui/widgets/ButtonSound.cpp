#include "ui/widgets/ButtonSound.h"

#include <utility>

ButtonSound::Player& ButtonSound::Current() {
    static Player player;
    return player;
}

ButtonSound::Player ButtonSound::SetPlayer(Player player) { return std::exchange(Current(), std::move(player)); }

void ButtonSound::PlayButton() {
    if (Current()) Current()();
}
