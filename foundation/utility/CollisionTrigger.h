#pragma once
// CollisionTrigger: forwards its object's 2D trigger and collision contacts to callbacks that code
// sets. A component owned by its object; an unset callback is skipped. A callback may destroy this
// object or the other one (the physics module keeps both alive until the end of the frame).
#include <functional>

#include "engine/core/Component.h"

namespace engine {
class Collider2D;
struct Collision2D;
}  // namespace engine

class CollisionTrigger : public engine::MonoBehaviour {
public:
    std::function<void(engine::Collider2D*)> onTriggerEnter;
    std::function<void(engine::Collider2D*)> onTriggerExit;
    std::function<void(const engine::Collision2D&)> onCollisionEnter;
    std::function<void(const engine::Collision2D&)> onCollisionExit;

protected:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionExit2D(const engine::Collision2D& collision) override;
};
