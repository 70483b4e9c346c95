/*
 * Changes one component of a transform by reading the whole vector, replacing that component
 * through With and writing the vector back. The two recursive searches share FindDepthFirst and
 * differ only in the name test they pass. Nothing is kept between calls, so each setter works on
 * the transform's values at that moment.
 */
#include "foundation/core/TransformExtensionMethods.h"

#include <string>
#include <vector>

#include "engine/core/World.h"

using engine::Transform;
using engine::Vector3;

namespace {
// Works on its own copy of v; axis 0 is x, 1 is y and any other value is z.
Vector3 With(Vector3 v, int axis, float value) {
    (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
    return v;
}
// Tests a node before its children and finishes one child's subtree before the next, so a deep
// match under the first child wins over the second child itself. A node that is not alive is
// skipped together with everything below it.
template <class Match>
Transform* FindDepthFirst(Transform* t, const Match& match) {
    if (!t || !t->IsAlive()) return nullptr;
    if (match(t->gameObject()->name())) return t;
    for (Transform* c : t->children())
        if (Transform* found = FindDepthFirst(c, match)) return found;
    return nullptr;
}
}  // namespace

void TransformExtensionMethods::SetPositionX(Transform* t, float x) { t->SetPosition(With(t->position(), 0, x)); }
void TransformExtensionMethods::SetPositionY(Transform* t, float y) { t->SetPosition(With(t->position(), 1, y)); }
void TransformExtensionMethods::SetPositionZ(Transform* t, float z) { t->SetPosition(With(t->position(), 2, z)); }
void TransformExtensionMethods::SetLocalPositionX(Transform* t, float x) {
    t->SetLocalPosition(With(t->localPosition(), 0, x));
}
void TransformExtensionMethods::SetLocalPositionY(Transform* t, float y) {
    t->SetLocalPosition(With(t->localPosition(), 1, y));
}
void TransformExtensionMethods::SetLocalPositionZ(Transform* t, float z) {
    t->SetLocalPosition(With(t->localPosition(), 2, z));
}
void TransformExtensionMethods::SetLocalScaleX(Transform* t, float x) { t->SetLocalScale(With(t->localScale(), 0, x)); }
void TransformExtensionMethods::SetLocalScaleY(Transform* t, float y) { t->SetLocalScale(With(t->localScale(), 1, y)); }
void TransformExtensionMethods::SetLocalScaleZ(Transform* t, float z) { t->SetLocalScale(With(t->localScale(), 2, z)); }
void TransformExtensionMethods::SetUniformLocalScale(Transform* t, float s) { t->SetLocalScale({s, s, s}); }

// Two of these in a row pass through the rotation in between, so the second starts from angles
// read back, not from the numbers first given.
void TransformExtensionMethods::SetEulerAngleX(Transform* t, float x) { t->SetEulerAngles(With(t->eulerAngles(), 0, x)); }
void TransformExtensionMethods::SetEulerAngleY(Transform* t, float y) { t->SetEulerAngles(With(t->eulerAngles(), 1, y)); }
void TransformExtensionMethods::SetEulerAngleZ(Transform* t, float z) { t->SetEulerAngles(With(t->eulerAngles(), 2, z)); }
void TransformExtensionMethods::SetLocalEulerAngleX(Transform* t, float x) {
    t->SetLocalEulerAngles(With(t->localEulerAngles(), 0, x));
}
void TransformExtensionMethods::SetLocalEulerAngleY(Transform* t, float y) {
    t->SetLocalEulerAngles(With(t->localEulerAngles(), 1, y));
}
void TransformExtensionMethods::SetLocalEulerAngleZ(Transform* t, float z) {
    t->SetLocalEulerAngles(With(t->localEulerAngles(), 2, z));
}

void TransformExtensionMethods::ResetLocal(Transform* t) {
    assert(t);
    t->SetLocalPosition(Vector3::zero());
    t->SetLocalRotation(engine::Quaternion::identity());
    t->SetLocalScale(Vector3::one());
}

Transform* TransformExtensionMethods::FindOrCreate(Transform* t, std::string_view name) {
    assert(t);
    // With several children of the same name the first in child order is returned, and its
    // transform is left as it is; only a newly created object is reset.
    for (Transform* c : t->children())
        if (c->gameObject()->name() == name) return c;
    engine::GameObject* go = engine::GameObject::Create(std::string(name), t);
    ResetLocal(go->transform());
    return go->transform();
}

Transform* TransformExtensionMethods::FindInAllChild(Transform* t, std::string_view name) {
    // The lambda holds a view of name, which is enough because the search ends before this call
    // returns.
    return FindDepthFirst(t, [name](const std::string& n) { return n == name; });
}

Transform* TransformExtensionMethods::FindInAllChildFuzzy(Transform* t, std::string_view name) {
    // The test is case-sensitive, and t itself is returned when its own name contains the text.
    return FindDepthFirst(t, [name](const std::string& n) { return n.find(name) != std::string::npos; });
}

void TransformExtensionMethods::DestroyAllChildren(Transform* t) {
    assert(t);
    // Loops over a copy of the child list, so the iteration holds even if destroying an object
    // changes the parent's list.
    std::vector<Transform*> children = t->children();
    for (Transform* c : children) engine::Destroy(c->gameObject());
}

Vector3 TransformExtensionMethods::CounteractLocalScale(Transform* t) {
    assert(t);
    Vector3 product = Vector3::one();
    // Starts at the parent, so the scale t has now plays no part and a repeated call gives the
    // same result. A parent at (2, 2, 2) under a grandparent at (0.5, 4, 0) gives the product (1,
    // 8, 0) and the new scale (1, 0.125, 1).
    for (Transform* p = t->parent(); p; p = p->parent()) product = Vector3::Scale(product, p->localScale());
    auto inv = [](float v) { return v != 0 ? 1.0f / v : 1.0f; };
    Vector3 s{inv(product.x), inv(product.y), inv(product.z)};
    t->SetLocalScale(s);
    return s;
}
