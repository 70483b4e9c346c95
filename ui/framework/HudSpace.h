#pragma once
// HudSpace: points between the HUD (screen-space UI) and the world, through the main camera. The
// screens, the home board and the home mini battle all aim at HUD objects (coin counter, pot
// button, delete bin). Without a main camera a point is returned as it is. Main thread only.
#include "engine/core/Transform.h"
#include "engine/math/Math.h"

namespace UI {

// The world position of a HUD object (its screen point seen through the main camera), z 0.
engine::Vector3 HudToWorld(const engine::Transform* t);
// The HUD point over a world position, z 0.
engine::Vector3 WorldToHud(engine::Vector3 world);
// Where an object is in the world: a UI object (rect transform) through the camera, any other
// object's own position.
engine::Vector3 WorldPointOf(const engine::Transform* t);

}  // namespace UI
