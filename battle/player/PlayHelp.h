#pragma once
// PlayHelp: the battle's hint beside the plane ("hold and drag"), a HUD object of scene "Play". When
// it starts, on a screen at least twice as tall as wide (whole-number ratio), it moves to the plane's
// position raised by 4.25 - ratio units and reports the hint; on other screens it stays where the
// scene put it and reports nothing. Its content shows only while the plane, flown in, waits for the
// first touch. Owned by its GameObject; main thread only.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Game {

class PlayHelp : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> content;

    // The whole-number height / width of a screen (0 for a screen without width).
    static int Ratio(int width, int height);

    void Start() override;
    void Update() override;
};

}  // namespace Game
