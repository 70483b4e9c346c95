#pragma once
// GenerateRandomCloud: 2 s after it starts, and every 10 s after that (game time), it instantiates
// the cloud template at (0, 8, 0) with no rotation. Owned by its object; the clouds it makes are
// roots of the scene.
#include <memory>

#include "engine/assets/Template.h"
#include "engine/core/Component.h"

namespace Game {

class GenerateRandomCloud : public engine::MonoBehaviour {
public:
    static constexpr float kFirstDelay = 2;
    static constexpr float kRepeat = 10;

    std::shared_ptr<engine::Template> cloudObj;

protected:
    void Start() override;

private:
    void Generate();
};

}  // namespace Game
