/*
 * Polls the input axes and the mouse every frame and applies them at once to a transform, an
 * animator or the dark hole. The four components work independently, each from its own Update;
 * only CharacterMotion needs its Start first, to find the animator.
 */
#include "battle/effects/DebugBehaviours.h"

#include <cmath>

#include "battle/effects/SpriteEffects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

namespace Game {

void MouseLook::Update() {
    engine::Transform* t = transform();
    const float mouseX = engine::Input::GetAxis("Mouse X");
    if (axes == RotationAxes::MouseX) {
        t->Rotate({0, mouseX * sensitivityX, 0});
        return;
    }
    // The pitch is summed here, not read back from the transform, so the clamp works on a signed
    // running value: at 58, an axis value of 1 with sensitivity 5 gives 63, held at 60.
    rotationY += engine::Input::GetAxis("Mouse Y") * sensitivityY;
    rotationY = engine::Mathf::Clamp(rotationY, minimumY, maximumY);
    float y = t->localEulerAngles().y;
    if (axes == RotationAxes::MouseXAndY) y += mouseX * sensitivityX;
    t->SetLocalEulerAngles({-rotationY, y, 0});
}

void CharacterMotion::Start() { animator = GetComponent<engine::Animator>(); }

void CharacterMotion::Update() {
    const float h = engine::Input::GetAxis("Horizontal");
    // A centred axis leaves the last facing alone.
    if (h != 0) {
        engine::Vector3 e = transform()->localEulerAngles();
        e.y = h < 0 ? 180.0f : 0.0f;
        transform()->SetLocalEulerAngles(e);
    }
    if (engine::Animator* a = animator.get()) a->SetFloat("Forward", std::fabs(h));
}

void CameraFly::Update() {
    const float h = engine::Input::GetAxis("Horizontal");
    const float v = engine::Input::GetAxis("Vertical");
    const float s = engine::Input::GetKey(engine::KeyCode::LeftShift) ? boostSpeed : speed;
    transform()->Translate(engine::Vector3(h, 0, v) * (s * engine::Time::deltaTime()));
}

void DarkHoleTest::Update() {
    DarkHole* hole = DarkHole::ins();
    if (!hole) return;
    const engine::Vector2 m = engine::Input::mousePosition();
    // Half of `radius` goes to each side: mouse (400, 300) with 50 gives a corner at (375, 275).
    hole->Set(engine::Rect(m.x - radius / 2, m.y - radius / 2, radius, radius));
}

}  // namespace Game
