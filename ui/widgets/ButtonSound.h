#pragma once
// ButtonSound: the default button click sound of the widgets. The sound module installs the player
// when it exists (its default-kind button sound); until then a click plays nothing. Static; main
// thread only; the player may do anything but replace itself during the call.
#include <functional>

class ButtonSound {
public:
    using Player = std::function<void()>;
    // Installs (or with an empty function removes) the player; returns the one it replaces.
    static Player SetPlayer(Player player);
    static void PlayButton();

private:
    static Player& Current();
};
