#pragma once
// Developer test behaviours driven by the mouse and the keyboard (the debug menu's fly scene uses
// them; the game itself never does): a mouse look, a character that faces and walks along the
// horizontal axis, a fly camera, and a square dark hole that follows the mouse. Components owned by
// their GameObjects; main thread only.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Animator.h"
#include "engine/render/EnumCodec.h"

namespace Game {

enum class RotationAxes { MouseXAndY = 0, MouseX = 1, MouseY = 2 };

// Turns its object with the mouse: about its local y with "Mouse X", and a pitch kept in rotationY
// (clamped to [minimumY, maximumY]) with "Mouse Y". minimumX/maximumX are kept, not read. (The
// engine has no 3D rigid bodies, so there is none whose rotation to freeze at start.)
class MouseLook : public engine::MonoBehaviour {
public:
    RotationAxes axes = RotationAxes::MouseXAndY;
    float sensitivityX = 5;
    float sensitivityY = 5;
    float minimumX = -360;
    float maximumX = 360;
    float minimumY = -60;
    float maximumY = 60;
    float rotationY = 0;

protected:
    void Update() override;
};

// Faces left (y 180) or right (y 0) with the horizontal axis and gives its animator's float
// "Forward" the axis' size.
class CharacterMotion : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Animator> animator;

protected:
    void Start() override;
    void Update() override;
};

// Flies in its own axes: "Horizontal" along x, "Vertical" along z, at `speed` units a second
// (`boostSpeed` while left Shift is held).
class CameraFly : public engine::MonoBehaviour {
public:
    float speed = 10;
    float boostSpeed = 20;

protected:
    void Update() override;
};

// Puts the last woken DarkHole's hole on a square of `radius` pixels a side around the mouse, every
// frame; nothing without a dark hole.
class DarkHoleTest : public engine::MonoBehaviour {
public:
    float radius = 50;

protected:
    void Update() override;
};

}  // namespace Game

namespace engine {
SKY_NAMED_ENUM(Game::RotationAxes, "MouseXAndY", "MouseX", "MouseY")
}  // namespace engine
