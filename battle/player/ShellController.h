#pragma once
// ShellController: switches the plane's protective shell (an object tagged "Shell") on and off
// (scene singleton). Rb2DFollowTarget: moves its own 2D body to a target object's position at every
// physics step, so the plane's collider follows the plane's sprite. Main thread only.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "foundation/core/Singleton.h"

namespace Game {

class ShellController : public Singleton<ShellController> {
public:
    engine::Ref<engine::GameObject> shell;

    void EnableShell() {
        if (engine::GameObject* s = shell.get()) s->SetActive(true);
    }
    void DisableShell() {
        if (engine::GameObject* s = shell.get()) s->SetActive(false);
    }
    bool isShellOn() const {
        const engine::GameObject* s = shell.get();
        return s && s->activeSelf();
    }
};

class Rb2DFollowTarget : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> target;

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    engine::Ref<engine::Rigidbody2D> rb;
};

}  // namespace Game
