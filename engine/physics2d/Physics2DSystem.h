#pragma once
// Physics2DSystem: the per-world service behind the Physics2D facade (World::Service). It owns
// the PhysicsWorld2D, mirrors Collider2D and Rigidbody2D components into it, runs it in the
// fixed steps, routes its contact events to MonoBehaviours, answers overlap queries with
// components and sends pointer events (OnMouseDown/Drag/Up/UpAsButton) to colliders.
//
// Each fixed step (FramePhase::Physics, after FixedUpdate): copy the poses of moved transforms
// (bodies first, then colliders), step, write the bodies' poses back to their transforms before
// the first contact callback, deliver events. For each event the owner Collider2D is resolved;
// the hook runs on every live (enabled, active) MonoBehaviour of the collider's object and then,
// if it is another object, of its attached body's object.
//
// Rules the callbacks can rely on:
// - enter once, stay at every later step while overlapping, exit once after an enter (stays are
//   found only for colliders whose object or body's object has a receiver of them: one added later
//   hears them from the next step);
// - disabling, deactivating or destroying either side ends the contact: an exit to the surviving
//   side (for a destroyed side, at the latest at the end of the frame, before memory is freed);
// - a collider disabled or destroyed earlier in a step gets no further enters or stays in it;
// - enabling a collider that already overlaps something gives an enter at the next step;
// - callbacks may create, move, enable, disable and destroy anything.
//
// Pointer (FramePhase::Pointer, once a frame): on button 0 down, the pointer's world point (the
// screen-to-world function; identity by default) is tested against enabled colliders on the
// pointer layers; the topmost one is pressed. Topmost: the highest sort key when a sort key
// function is set (ties: the lower z), otherwise the lowest z (the nearest to a camera looking
// along +z), then the first created. OnMouseDown goes to the pressed object's MonoBehaviours,
// OnMouseDrag every later frame while the button is held, OnMouseUp on release and then
// OnMouseUpAsButton when, as it was released, the pointer was over the pressed collider. Drag and up go to the
// pressed object even when its collider was switched off meanwhile. A pointer blocker (the UI,
// when it wants to) can veto a press; none is set by default.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/core/Object.h"
#include "engine/physics2d/PhysicsWorld2D.h"

namespace engine {

class World;
class GameObject;
class MonoBehaviour;
class Transform;
class Collider2D;
class Rigidbody2D;
class InputState;

class Physics2DSystem {
public:
    // Every layer but 2 ("Ignore Raycast"): the default of queries and of the pointer.
    static constexpr uint32_t kDefaultRaycastLayers = ~(1u << 2);
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

    using ScreenToWorld = std::function<Vector2(Vector2 screen)>;
    using PointerBlocker = std::function<bool(Vector2 screen)>;
    using PointerSortKey = std::function<double(const Collider2D& collider)>;

    Physics2DSystem();
    ~Physics2DSystem();
    Physics2DSystem(const Physics2DSystem&) = delete;
    Physics2DSystem& operator=(const Physics2DSystem&) = delete;

    // The current world's system (created on first use).
    static Physics2DSystem& Current();

    // Adds the frame hooks (once).
    void Install(World& world);
    bool installed() const { return world_ != nullptr; }

    PhysicsWorld2D& physics() { return physics_; }
    const PhysicsWorld2D& physics() const { return physics_; }

    // ---- Frame entry points (the hooks call them) ----
    void FixedStep(float dt);
    void PointerFrame(const InputState& input);
    // Ends the contacts of colliders destroyed this frame and delivers the pending exits.
    void EndOfFrame();
    // Copies moved transforms into the physics world now (queries do it themselves).
    void SyncTransforms();

    // ---- Queries: enabled colliders on a layer in the mask, triggers included ----
    Collider2D* OverlapPoint(Vector2 point, uint32_t layerMask = kDefaultRaycastLayers);
    int OverlapPointAll(Vector2 point, std::vector<Collider2D*>& results, uint32_t layerMask = kDefaultRaycastLayers);
    Collider2D* OverlapCircle(Vector2 center, float radius, uint32_t layerMask = kDefaultRaycastLayers);
    int OverlapCircleAll(Vector2 center, float radius, std::vector<Collider2D*>& results,
                         uint32_t layerMask = kDefaultRaycastLayers);
    Collider2D* OverlapBox(Vector2 center, Vector2 size, float angle, uint32_t layerMask = kDefaultRaycastLayers);
    int OverlapBoxAll(Vector2 center, Vector2 size, float angle, std::vector<Collider2D*>& results,
                      uint32_t layerMask = kDefaultRaycastLayers);
    // A transform's world pose as colliders see it (position with z, rotation about z, lossy scale).
    static Pose2D PoseOf(const Transform& t);
    // The same for a collider's transform, keeping the angle and scale of its last pose when the
    // transform only moved since (`fresh`: derive them anew).
    static Pose2D PoseOf(Collider2D& c, bool fresh);
    // The component of a proxy handle; null for a stale one.
    Collider2D* ColliderOf(ColliderHandle2D handle) const;

    // ---- Pointer ----
    void SetScreenToWorld(ScreenToWorld fn) { screenToWorld_ = std::move(fn); }
    Vector2 ScreenToWorldPoint(Vector2 screen) const { return screenToWorld_ ? screenToWorld_(screen) : screen; }
    void SetPointerBlocker(PointerBlocker fn) { blocker_ = std::move(fn); }
    // Something over the whole screen that is not the game's (the phone's full-screen ad) takes every
    // press while set, whatever the blocker says.
    void SetPointerCovered(bool covered) { covered_ = covered; }
    bool pointerCovered() const { return covered_; }
    void SetPointerSortKey(PointerSortKey fn) { sortKey_ = std::move(fn); }
    void SetPointerLayerMask(uint32_t mask) { pointerMask_ = mask; }
    // The topmost collider under a screen point, as a press would pick it.
    Collider2D* PointerHit(Vector2 screen);
    // The collider pressed and not yet released (null when none or destroyed).
    Collider2D* pressedCollider() const;

private:
    friend class Collider2D;
    friend class Rigidbody2D;

    struct ColliderSlot {
        Collider2D* collider = nullptr;
        uint32_t generation = 1;
    };
    struct Suppressed {
        uint64_t self, other;
    };

    // Collider2D / Rigidbody2D lifecycle.
    void ColliderLive(Collider2D* c, bool live);
    // From a destructor, exits are not delivered: the derived parts of `c` are gone.
    void RemoveCollider(Collider2D* c, bool deliverExits);
    void ColliderChanged(Collider2D* c);  // shape or trigger flag
    void BodyLive(Rigidbody2D* rb, bool live);
    void RemoveBody(Rigidbody2D* rb);
    void UpdateBody(Rigidbody2D* rb);  // create or remove the world body as live/simulated say
    void BodySimulatedChanged(Rigidbody2D* rb);

    static uint64_t UserId(uint32_t slot, uint32_t generation) { return (uint64_t{slot} << 32) | generation; }
    Collider2D* FromUserId(uint64_t id) const;
    bool WantsProxyEnabled(const Collider2D& c) const;
    void UpdateProxyEnabled(Collider2D* c);
    void DropProxy(Collider2D* c);
    void SyncCollider(Collider2D* c, bool force);
    static bool HearsStays(const Collider2D& c);
    void ResolveAttachment(Collider2D* c);
    void SyncBody(Rigidbody2D* rb, bool force);
    void WriteBackBodies();
    void OnContact(const ContactEvent2D& e);
    void Deliver(const ContactEvent2D& e, Collider2D* self, Collider2D* other);
    int Collect(int count, std::vector<Collider2D*>& results);
    Collider2D* FirstAlive(int count);
    template <class F> static void SendTo(GameObject* go, uint32_t hook, F&& f);

    World* world_ = nullptr;
    PhysicsWorld2D physics_;
    std::vector<ColliderSlot> colliders_;
    std::vector<uint32_t> freeColliderSlots_;
    std::vector<Rigidbody2D*> bodies_;  // null where removed
    std::vector<uint32_t> freeBodySlots_;
    uint32_t bodyEpoch_ = 1;  // changes whenever a body appears or goes
    std::vector<Suppressed> suppressed_;
    std::vector<ColliderHandle2D> hits_;
    bool stepping_ = false;
    bool wroteBack_ = true;

    ScreenToWorld screenToWorld_;
    PointerBlocker blocker_;
    bool covered_ = false;
    PointerSortKey sortKey_;
    uint32_t pointerMask_ = kDefaultRaycastLayers;
    Ref<Collider2D> pressedCollider_;
    Ref<GameObject> pressedObject_;
};

}  // namespace engine
