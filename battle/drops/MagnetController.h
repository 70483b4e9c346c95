#pragma once
// MagnetController: switches the magnet object around a plane on and off (scene singleton of both
// scenes that shoot). While the magnet is on, pick-ups within its radius are drawn to it. While it
// lives it is the home board's magnet link. Main thread only.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "foundation/core/Singleton.h"

namespace Game {

class MagnetController : public Singleton<MagnetController> {
public:
    engine::Ref<engine::GameObject> magnet;
    // Pick-ups nearer than this to the magnet are drawn in.
    float radius = 2.5f;

    void EnableManget();
    void DisableManget();
    bool isOn() const;

protected:
    void OnAwake() override;
    void OnDestroy() override;
};

}  // namespace Game
