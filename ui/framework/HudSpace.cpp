/*
 * Converts points between screen and world through the main camera, flattening each converted
 * point to z 0.
 */
#include "ui/framework/HudSpace.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace UI {

engine::Vector3 HudToWorld(const engine::Transform* t) {
    engine::Camera* cam = engine::Camera::main();
    engine::Vector3 p = t->position();
    if (!cam) return p;
    engine::Vector3 w = cam->ScreenToWorldPoint({p.x, p.y, 0});
    w.z = 0;
    return w;
}

engine::Vector3 WorldPointOf(const engine::Transform* t) {
    // The runtime type decides: a RectTransform's position is read as a screen point, while any
    // other transform is already in the world and keeps its z.
    return dynamic_cast<const engine::RectTransform*>(t) ? HudToWorld(t) : t->position();
}

engine::Vector3 WorldToHud(engine::Vector3 world) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return world;
    engine::Vector3 s = cam->WorldToScreenPoint(world);
    s.z = 0;
    return s;
}

}  // namespace UI
