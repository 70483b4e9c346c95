#include "foundation/core/PluginExtension.h"

using engine::Transform;
using engine::Vector3;

namespace {
Vector3 With(Vector3 v, int axis, float value) {
    (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
    return v;
}
void SetWorld(Transform* t, int axis, float v) {
    assert(t);
    t->SetPosition(With(t->position(), axis, v));
}
void SetLocal(Transform* t, int axis, float v) {
    assert(t);
    t->SetLocalPosition(With(t->localPosition(), axis, v));
}
void SetScale(Transform* t, int axis, float v) {
    assert(t);
    t->SetLocalScale(With(t->localScale(), axis, v));
}
}  // namespace

void PluginExtension::SetX(Transform* t, float x) { SetWorld(t, 0, x); }
void PluginExtension::SetY(Transform* t, float y) { SetWorld(t, 1, y); }
void PluginExtension::SetZ(Transform* t, float z) { SetWorld(t, 2, z); }
void PluginExtension::SetLocalX(Transform* t, float x) { SetLocal(t, 0, x); }
void PluginExtension::SetLocalY(Transform* t, float y) { SetLocal(t, 1, y); }
void PluginExtension::SetLocalZ(Transform* t, float z) { SetLocal(t, 2, z); }
void PluginExtension::MoveLocalX(Transform* t, float dx) { MoveLocalXYZ(t, dx, 0, 0); }
void PluginExtension::MoveLocalY(Transform* t, float dy) { MoveLocalXYZ(t, 0, dy, 0); }
void PluginExtension::MoveLocalZ(Transform* t, float dz) { MoveLocalXYZ(t, 0, 0, dz); }
void PluginExtension::MoveLocalXYZ(Transform* t, float dx, float dy, float dz) {
    assert(t);
    t->SetLocalPosition(t->localPosition() + Vector3{dx, dy, dz});
}
void PluginExtension::SetLocalScaleX(Transform* t, float x) { SetScale(t, 0, x); }
void PluginExtension::SetLocalScaleY(Transform* t, float y) { SetScale(t, 1, y); }
void PluginExtension::SetLocalScaleZ(Transform* t, float z) { SetScale(t, 2, z); }

void PluginExtension::SetPosition2D(Transform* t, Vector3 target) {
    assert(t);
    t->SetPosition({target.x, target.y, t->position().z});
}
void PluginExtension::SetPosition2D(Transform* t, const Transform* target) {
    assert(target);
    SetPosition2D(t, target->position());
}

void PluginExtension::LookAt2D(Transform* t, Vector3 target, float angle) {
    assert(t);
    Vector3 d = target - t->position();
    float z = std::atan2(d.y, d.x) * 57.29578f + angle - 90.0f;
    t->SetRotation(engine::Quaternion::Euler(0, 0, z));
}
void PluginExtension::LookAt2D(Transform* t, const Transform* target, float angle) {
    assert(target);
    LookAt2D(t, target->position(), angle);
}

float PluginExtension::Delta(float number, float delta) {
    float d = std::fabs(delta);
    return number + engine::Random::Range(-d, d);
}

float PluginExtension::DeltaPercent(float number, float percent) { return Delta(number, number * percent); }
