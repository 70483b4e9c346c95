/*
 * Stores local position, rotation and scale, and derives world values on demand through the parent
 * chain. A setter marks the transform and its descendants dirty; the next world read recomputes
 * the matrix, parents first, and drops the inverse, and also the rotation if something turned.
 * World-space setters convert into the parent's space and go through the local ones. The hierarchy
 * calls edit the links with Unlink and AttachTo, which touch no local values, so SetParent
 * restores the world placement itself.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

Transform::~Transform() = default;

void Transform::MarkDirty(bool turned) {
    const bool newTurn = turned && !turned_;
    // Stopping here is sound because the descendants of a dirty transform are dirty too: computing
    // a child's matrix first computes its parent's, so a child cannot be clean below a dirty
    // parent.
    if (dirty_ && !newTurn) return;
    if (newTurn) {
        turned_ = true;
        // Counts at most once between two reads, since turned_ stays set until the matrix is
        // recomputed. A move followed by a rotation before any read thus adds one to changeCount_
        // and one to turnCount_.
        ++turnCount_;
    }
    // A turn of a transform already moved still reaches the children, whose turn counts must move.
    if (!dirty_) {
        dirty_ = true;
        ++changeCount_;
        for (Transform* c : children_) c->MarkDirty(turned);
        OnTransformChanged();
    } else {
        for (Transform* c : children_) c->MarkDirty(turned);
    }
}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    dirty_ = false;  // force the propagation even if already dirty below
    MarkDirty(false);
}

void Transform::SetLocalRotation(Quaternion q) {
    // Normalised on each store, so repeated Rotate calls do not let rounding errors build up in
    // the length.
    localRotation_ = q.normalized();
    dirty_ = false;
    MarkDirty();
}

void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    dirty_ = false;
    MarkDirty();
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    if (dirty_) {
        Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        // The recursion cleans every dirty ancestor on the way, which keeps the rule MarkDirty
        // relies on.
        world_ = parent_ ? Matrix4x4::AffineProduct(parent_->localToWorldMatrix(), local) : local;
        dirty_ = false;
        // A move alone keeps the world rotation (bullets ask for it every step).
        if (turned_) rotationValid_ = false;
        turned_ = false;
        inverseValid_ = false;
    }
    return world_;
}

const Matrix4x4& Transform::worldToLocalMatrix() const {
    // Must come before the test: a recomputation here is what clears inverseValid_.
    const Matrix4x4& world = localToWorldMatrix();
    if (!inverseValid_) {
        inverse_ = world.inverse();
        inverseValid_ = true;
    }
    return inverse_;
}

Vector3 Transform::position() const {
    const Matrix4x4& m = localToWorldMatrix();
    return {m.at(0, 3), m.at(1, 3), m.at(2, 3)};
}

void Transform::SetPosition(Vector3 p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
    // Called for its effect on rotationValid_: a pending turn clears it here, and without this
    // call an outdated rotation would be returned.
    localToWorldMatrix();
    // Made when asked for: most objects that move every frame never ask.
    if (!rotationValid_) {
        worldRotation_ = parent_ ? parent_->rotation() * localRotation_ : localRotation_;
        rotationValid_ = true;
    }
    return worldRotation_;
}

void Transform::SetRotation(Quaternion q) {
    SetLocalRotation(parent_ ? parent_->rotation().inverse() * q : q);
}

Vector3 Transform::lossyScale() const {
    // Multiplies the local scales component by component up the chain and ignores the rotations
    // between them.
    Vector3 s = localScale_;
    for (Transform* p = parent_; p; p = p->parent_) s = Vector3::Scale(s, p->localScale_);
    return s;
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
    SetPosition(p);
    SetRotation(q);
}

void Transform::SetUp(Vector3 dir) {
    // A direction without an x or y part gives no angle, so the rotation is left as it is.
    if (dir.x == 0 && dir.y == 0) return;
    // The angle is measured from the up axis: dir (1, 0) gives atan2(-1, 0), or -90 degrees, which
    // turns up to point right.
    float angle = std::atan2(-dir.x, dir.y) * Mathf::Rad2Deg;
    SetRotation(Quaternion::Euler(0, 0, angle));
}


void Transform::Translate(Vector3 d, Space space) {
    // A Self step is turned by the world rotation but not scaled, so its length is in world units
    // whatever the object's scale.
    const Vector3 delta = space == Space::Self ? TransformDirection(d) : d;
    // The step taken into the parent's space (its inverse is kept while it stays): no matrix of this
    // object is built just to be read back.
    SetLocalPosition(localPosition_ + (parent_ ? parent_->worldToLocalMatrix().MultiplyVector(delta) : delta));
}

void Transform::Rotate(Vector3 euler, Space space) {
    Quaternion q = Quaternion::Euler(euler);
    // Multiplying on the right turns about the object's own axes; on the left, as below, about the
    // world's.
    if (space == Space::Self) SetLocalRotation(localRotation_ * q);
    else SetRotation(q * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    Quaternion q = Quaternion::AngleAxis(degrees, axis);
    // The offset from the point is turned and added back: an object at (1, 0, 0) turned 90 degrees
    // about z around the origin goes to (0, 1, 0). The second step turns the object itself by the
    // same amount.
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::Unlink() {
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
        parent_ = nullptr;
    } else if (gameObject() && gameObject()->scene()) {
        gameObject()->scene()->RemoveRoot(gameObject());
    }
}

// Expects the transform to be unlinked already, otherwise it would be listed twice. A root is
// entered in the scene its object currently names, so that must be set first.
void Transform::AttachTo(Transform* parent, int index) {
    parent_ = parent;
    if (parent) {
        auto& sib = parent->children_;
        if (index < 0 || index > static_cast<int>(sib.size())) sib.push_back(this);
        else sib.insert(sib.begin() + index, this);
    } else if (gameObject()->scene()) {
        gameObject()->scene()->AddRoot(gameObject(), index);
    }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // IsChildOf is true for the transform itself, so this also refuses parenting to itself; a
    // cycle would make the upward walks endless.
    if (parent && parent->IsChildOf(this)) {
        Log::Error("transform", "cannot parent \"{}\" under its own descendant \"{}\"", name(), parent->name());
        return;
    }
    Vector3 wp;
    Quaternion wr;
    Vector3 ws;
    if (worldPositionStays) {
        // Read before Unlink, while the old parent chain still defines the world values.
        wp = position();
        wr = rotation();
        ws = lossyScale();
    }
    GameObject* go = gameObject();
    // Must precede the scene change below: a root is removed from the list of the scene its object
    // still names.
    Unlink();
    // A child lives in its parent's scene.
    Scene* scene = parent ? parent->gameObject()->scene() : (go->scene() ? go->scene() : &World::Current()->activeScene());
    if (scene != go->scene()) {
        std::vector<GameObject*> subtree;
        go->CollectSubtree(subtree);
        // The whole subtree moves, so that descendants do not go on naming the old scene.
        for (GameObject* g : subtree) g->scene_ = scene;
    }
    AttachTo(parent, -1);
    if (worldPositionStays) {
        // The fields are written directly, so the single forced MarkDirty below covers all three.
        localPosition_ = parent ? parent->InverseTransformPoint(wp) : wp;
        localRotation_ = parent ? (parent->rotation().inverse() * wr).normalized() : wr;
        Vector3 ps = parent ? parent->lossyScale() : Vector3::one();
        // A world scale of 6 under a parent of scale 3 gives a local 2. Under a parent axis of
        // scale 0 the world value is kept, avoiding infinity.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        localScale_ = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
    }
    dirty_ = false;
    MarkDirty();
    OnTransformParentChanged();
    // Active-in-hierarchy follows the new parent.
    bool nowActive = go->activeSelf() && (!parent || parent->gameObject()->activeInHierarchy());
    if (nowActive != go->activeInHierarchy_) {
        go->SetActiveInHierarchy(nowActive);
    }
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

int Transform::childCount() const {
    int n = 0;
    // Destroyed children still in the list are not counted, matching the indices GetChild accepts.
    for (Transform* c : children_) n += c->IsAlive();
    return n;
}

Transform* Transform::GetChild(int index) const {
    int i = 0;
    for (Transform* c : children_) {
        if (!c->IsAlive()) continue;
        if (i++ == index) return c;
    }
    return nullptr;
}

// Walks one name at a time, taking the first live child that matches and never going back to try a
// later one of the same name. Empty parts are skipped, so "a//b" equals "a/b" and an empty path
// returns this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->IsAlive() && c->gameObject()->name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<Transform*>(cur);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

// A root is looked up in its scene's root list; with neither parent nor scene the result is 0.
int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>* list = nullptr;
    if (parent_) list = &parent_->children_;
    if (list) {
        auto it = std::find(list->begin(), list->end(), this);
        return static_cast<int>(it - list->begin());
    }
    if (Scene* s = gameObject()->scene()) {
        auto& roots = s->roots();
        auto it = std::find(roots.begin(), roots.end(), gameObject());
        return static_cast<int>(it - roots.begin());
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    Transform* p = parent_;
    Unlink();
    // Negative values become 0 because AttachTo takes them as "append". The index applies to the
    // list without this transform: moving A to 1 in A, B, C gives B, A, C.
    AttachTo(p, std::max(0, index));
    OnSiblingOrderChanged();
}

void Transform::SetAsLastSibling() {
    Transform* p = parent_;
    Unlink();
    AttachTo(p, -1);
    OnSiblingOrderChanged();
}

void Transform::DetachChildren() {
    // SetParent removes each child from children_, so looping over the member itself would break
    // the iteration.
    std::vector<Transform*> copy = children_;
    for (Transform* c : copy) c->SetParent(nullptr, true);
}

void Transform::CopyFrom(const Transform& o) {
    localPosition_ = o.localPosition_;
    localRotation_ = o.localRotation_;
    localScale_ = o.localScale_;
    // Sets the flags directly rather than through MarkDirty, so no hook runs and no child is
    // visited.
    dirty_ = true;
    turned_ = true;
    ++turnCount_;
}

}  // namespace engine
