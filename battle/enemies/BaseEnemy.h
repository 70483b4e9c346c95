#pragma once
// BaseEnemy: base component of every enemy and boss. Player bullets find it on the object they hit
// (tag "Enemy") and call Hit. Owned by its GameObject like any component.
//
// isInSceneView follows the renderer's visibility messages: it is set when the object becomes
// visible to a camera and cleared when it becomes invisible (a renderer deactivated while seen
// reports invisible), so nothing can be shot before it has entered the screen. Derived classes
// ignore hits while it is false.
// Hit may be called from a contact callback; it may despawn or destroy the enemy.
#include "engine/core/Component.h"

namespace Game {

class BaseBullet;

class BaseEnemy : public engine::MonoBehaviour {
public:
    bool isInSceneView = false;

    // A player bullet has hit this enemy; bullet->Power is the damage.
    virtual void Hit(BaseBullet* bullet) = 0;

    void OnBecameVisible() override { isInSceneView = true; }
    void OnBecameInvisible() override { isInSceneView = false; }
};

}  // namespace Game
