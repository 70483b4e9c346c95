#pragma once
// Transform: position, rotation and scale of a GameObject, and the object hierarchy. Every GameObject
// has exactly one (the first component); the UI's RectTransform derives from it.
//
// Parent and children are non-owning links kept consistent by SetParent; children are listed in
// sibling order and include inactive ones (but never objects already destroyed). World values are
// cached and recomputed lazily when a local value up the chain changes.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override;

    // ---- Local values ----
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q);
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);

    // ---- World values ----
    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;
    void SetPositionAndRotation(Vector3 p, Quaternion q);

    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }
    // Points the object's up axis along `dir` keeping z rotation only (2D), as the game aims bullets.
    void SetUp(Vector3 dir);

    // Changes whenever this transform's world values may have changed since it was last read (for
    // systems that mirror transforms, like physics, to skip unchanged ones).
    uint32_t changeCount() const { return changeCount_; }
    // Changes whenever its world rotation or scale may have changed since the world values were last
    // read (moves alone leave it): a mirror may then keep the angle and scale it derived from them.
    uint32_t turnCount() const { return turnCount_; }

    const Matrix4x4& localToWorldMatrix() const;
    const Matrix4x4& worldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint(p); }
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return rotation().inverse() * d; }
    Vector3 TransformVector(Vector3 v) const { return localToWorldMatrix().MultiplyVector(v); }

    enum class Space { Self, World };
    void Translate(Vector3 d, Space space = Space::Self);
    void Rotate(Vector3 euler, Space space = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    void LookAt2D(Vector3 target) { SetUp(target - position()); }

    // ---- Hierarchy ----
    Transform* parent() const { return parent_; }
    // Keeps the world position, rotation and scale when `worldPositionStays` (the default).
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const;
    Transform* GetChild(int index) const;  // null when out of range
    // Direct child by name, or a path "a/b/c" below this transform; null when none.
    Transform* Find(std::string_view nameOrPath) const;
    bool IsChildOf(const Transform* ancestor) const;  // true for itself too
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    void DetachChildren();
    // Children in sibling order (destroyed ones skipped). Copy it before changing the hierarchy.
    const std::vector<Transform*>& children() const { return children_; }

protected:
    // Called when this transform's world values may have changed (RectTransform's layout hooks).
    virtual void OnTransformChanged() {}
    // Called on a transform whose parent changed.
    virtual void OnTransformParentChanged() {}
    // Called when this transform moved among its siblings (its world values did not change).
    virtual void OnSiblingOrderChanged() {}
    void CopyFrom(const Transform& other);  // local values, for replacing a Transform by a subclass

private:
    friend class GameObject;
    friend class World;
    // `turned`: the world rotation or scale may have changed, not only the position.
    void MarkDirty(bool turned = true);
    void AttachTo(Transform* parent, int index);  // raw link change; no value fix-up
    void Unlink();

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable Matrix4x4 world_;
    mutable Quaternion worldRotation_;
    mutable Matrix4x4 inverse_;  // of world_, once asked for (a child placed in world space asks)
    mutable bool dirty_ = true;
    mutable bool turned_ = true;  // turnCount_ moved since the world values were last computed
    mutable bool inverseValid_ = false;
    mutable bool rotationValid_ = false;  // worldRotation_ is of the current world_
    uint32_t changeCount_ = 0;
    uint32_t turnCount_ = 0;
};

}  // namespace engine
