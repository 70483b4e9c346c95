#pragma once
// PhysicsWorld2D: the 2D physics core. It owns collider proxies and rigid bodies, addressed by
// generational handles (a stale handle reads as invalid), steps bodies, finds overlaps through a
// hashed grid and the shape tests of WorldShape2D, and reports contact events through one callback.
// It knows nothing of game objects: an owner (the component layer) mirrors its objects into it and
// routes events back through each proxy's user pointer/id.
//
// Contacts
// - A pair where at least one collider is a trigger produces TriggerEnter when it starts
//   overlapping, TriggerStay at every later step while it overlaps, TriggerExit when it stops. A
//   collider created with reportStays false (or set so) asks for no stays: a pair where neither
//   side asks for them has no TriggerStay events (its enter and exit are unchanged).
// - A pair of two non-triggers where at least one has a dynamic body produces CollisionEnter and
//   CollisionExit (no response: bodies pass through each other).
// - A pair is tested only when the layer matrix lets its layers interact, the tag matrix lets its
//   tags interact, and the two colliders do not belong to the same body.
// - Each pair event is delivered as two ContactEvent2D, one per side (self, other), the side with
//   the lower slot index first. Order within a step: exits queued before the step, then the step's
//   events in ascending pair order (by slot indices). Deterministic for the same calls.
// - SetEnabled(false) and RemoveCollider end the collider's contacts at once. Their exits are
//   queued and delivered at the next dispatch: later in the current one when called from a
//   callback, otherwise during the next Step or DispatchPending. An exit goes only to a side that received the
//   enter, never twice, and not to a removed side itself (its owner is gone); the surviving side
//   sees other.removed == true and a stale other.collider, so it should identify the owner by
//   other.userId (other.user may dangle).
// - A collider enabled while it overlaps something gets an enter at the next Step.
//
// During a callback the owner may add, remove, enable, disable and move colliders and bodies
// (including the two of the current event). Once a collider's contacts are ended this way, no
// further enter/stay of that step is delivered for them; new contacts start at the next Step.
// Step must not be called from a callback.
//
// Steady state allocates nothing: every container keeps its capacity across steps.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/physics2d/BroadPhaseGrid.h"
#include "engine/physics2d/TagRegistry.h"
#include "engine/physics2d/WorldShape2D.h"

namespace engine {

template <class Kind> struct PhysicsHandle {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0: the null handle
    constexpr bool IsNull() const { return generation == 0; }
    constexpr bool operator==(const PhysicsHandle&) const = default;
};
struct ColliderKind {};
struct BodyKind {};
using ColliderHandle2D = PhysicsHandle<ColliderKind>;
using BodyHandle2D = PhysicsHandle<BodyKind>;

enum class BodyType2D : uint8_t { Kinematic, Dynamic };

struct BodyDesc2D {
    BodyType2D type = BodyType2D::Dynamic;
    Vector2 position;
    float rotation = 0.0f;  // degrees
    Vector2 velocity;
    float angularVelocity = 0.0f;  // degrees per second
    float gravityScale = 1.0f;     // dynamic bodies only
    void* user = nullptr;
    uint64_t userId = 0;
};

struct ColliderDesc2D {
    ShapeDesc2D shape;
    Pose2D pose;  // the owner's world pose
    bool isTrigger = false;
    bool enabled = true;
    bool reportStays = true;  // TriggerStay events for its contacts
    int layer = 0;  // 0..31
    TagId tag = TagRegistry::kUntagged;
    BodyHandle2D body;  // null: not attached
    void* user = nullptr;
    uint64_t userId = 0;
};

enum class ContactType2D : uint8_t { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionExit };

// One side of a contact, as it was when the event was queued.
struct ContactSide2D {
    ColliderHandle2D collider;
    BodyHandle2D body;
    void* user = nullptr;
    uint64_t userId = 0;
    void* bodyUser = nullptr;
    uint64_t bodyUserId = 0;
    TagId tag = TagRegistry::kUntagged;
    uint8_t layer = 0;
    bool isTrigger = false;
    bool removed = false;  // the collider was removed; its handle is stale
};

struct ContactEvent2D {
    ContactType2D type;
    ContactSide2D self;
    ContactSide2D other;
    // CollisionEnter only: unit normal from self towards other, a point of the overlap, depth.
    ContactManifold2D contact;
};

using ContactCallback2D = std::function<void(const ContactEvent2D&)>;

struct PhysicsStats2D {
    uint32_t colliders = 0;       // live and enabled, at the last step
    uint32_t candidatePairs = 0;  // from the broad phase
    uint32_t testedPairs = 0;     // passed the filters, shape-tested
    uint32_t contacts = 0;        // overlapping pairs with events
    uint32_t eventsDelivered = 0;
};

class PhysicsWorld2D {
public:
    PhysicsWorld2D();
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    // ---- Settings ----
    void SetContactCallback(ContactCallback2D callback) { callback_ = std::move(callback); }
    void SetGravity(Vector2 g) { gravity_ = g; }
    Vector2 Gravity() const { return gravity_; }
    // Grid cell edge in world units; about the size of the common small collider (default 1).
    void SetCellSize(float size) { grid_.SetCellSize(size); }
    // Symmetric; every pair of layers interacts by default.
    void SetLayerCollision(int layerA, int layerB, bool interact);
    bool GetLayerCollision(int layerA, int layerB) const;
    // The layers that `layer` interacts with, as a mask.
    uint32_t LayerCollisionMask(int layer) const;
    // Symmetric; every pair of tags interacts by default.
    void SetTagInteraction(TagId a, TagId b, bool interact);
    bool GetTagInteraction(TagId a, TagId b) const;
    TagRegistry& Tags() { return tags_; }
    const TagRegistry& Tags() const { return tags_; }
    // Reserves room for this many colliders, bodies and contacts so that the first steps do not grow.
    void Reserve(size_t colliders, size_t bodies, size_t contacts);

    // ---- Bodies ----
    BodyHandle2D CreateBody(const BodyDesc2D& desc);
    // Colliders attached to it become unattached (static) ones.
    void RemoveBody(BodyHandle2D body);
    bool IsValid(BodyHandle2D body) const;
    BodyType2D GetBodyType(BodyHandle2D body) const;
    void SetBodyType(BodyHandle2D body, BodyType2D type);
    Vector2 GetBodyPosition(BodyHandle2D body) const;
    float GetBodyRotation(BodyHandle2D body) const;
    // Teleports the body; its colliders move with it rigidly.
    void SetBodyPose(BodyHandle2D body, Vector2 position, float rotation);
    Vector2 GetBodyVelocity(BodyHandle2D body) const;
    void SetBodyVelocity(BodyHandle2D body, Vector2 velocity);
    float GetBodyAngularVelocity(BodyHandle2D body) const;
    void SetBodyAngularVelocity(BodyHandle2D body, float degreesPerSecond);
    void SetBodyGravityScale(BodyHandle2D body, float scale);
    // The body reaches `position` (and `rotation`) during the next Step instead of integrating its
    // velocity for that step.
    void MoveBodyPosition(BodyHandle2D body, Vector2 position);
    void MoveBodyRotation(BodyHandle2D body, float rotation);
    void* GetBodyUser(BodyHandle2D body) const;
    uint64_t GetBodyUserId(BodyHandle2D body) const;

    // ---- Colliders ----
    ColliderHandle2D CreateCollider(const ColliderDesc2D& desc);
    // Ends its contacts (see the header comment) and invalidates the handle. A stale handle is ignored.
    void RemoveCollider(ColliderHandle2D collider);
    bool IsValid(ColliderHandle2D collider) const;
    // Disabling ends its contacts; enabling starts new ones at the next Step.
    void SetEnabled(ColliderHandle2D collider, bool enabled);
    bool IsEnabled(ColliderHandle2D collider) const;
    void SetPose(ColliderHandle2D collider, const Pose2D& pose);
    const Pose2D& GetPose(ColliderHandle2D collider) const;
    void SetShape(ColliderHandle2D collider, const ShapeDesc2D& shape);
    const ShapeDesc2D& GetShape(ColliderHandle2D collider) const;
    const WorldShape2D& GetWorldShape(ColliderHandle2D collider) const;
    // Whether its trigger contacts report TriggerStay (see the header comment); from the next Step.
    void SetReportStays(ColliderHandle2D collider, bool report);
    bool ReportsStays(ColliderHandle2D collider) const;
    void SetTrigger(ColliderHandle2D collider, bool isTrigger);
    bool IsTrigger(ColliderHandle2D collider) const;
    void SetLayer(ColliderHandle2D collider, int layer);
    int GetLayer(ColliderHandle2D collider) const;
    void SetTag(ColliderHandle2D collider, TagId tag);
    TagId GetTag(ColliderHandle2D collider) const;
    void SetBody(ColliderHandle2D collider, BodyHandle2D body);
    BodyHandle2D GetBody(ColliderHandle2D collider) const;
    void SetUser(ColliderHandle2D collider, void* user, uint64_t userId);
    void* GetUser(ColliderHandle2D collider) const;
    uint64_t GetUserId(ColliderHandle2D collider) const;
    size_t ColliderCount() const { return liveColliders_; }

    // ---- Step ----
    // Integrates bodies, moves their colliders, finds overlaps and dispatches the events.
    void Step(float dt);
    // Delivers the exits queued since the last dispatch now, without stepping: an owner that frees
    // destroyed objects at the end of a frame calls this first, so the exits still name live
    // owners. Does nothing during a dispatch (the running one delivers them).
    void DispatchPending();
    bool IsDispatching() const { return dispatching_; }
    const PhysicsStats2D& Stats() const { return stats_; }

    // ---- Queries ----
    // Enabled colliders (triggers included) on a layer in `layerMask` that contain / overlap the
    // shape, written to `out` (cleared first) ordered by pose z ascending (nearest to a camera
    // looking along +z first), then by creation order. Returns the count. They read the current
    // poses, not those of the last Step.
    int OverlapPoint(Vector2 point, uint32_t layerMask, std::vector<ColliderHandle2D>& out) const;
    int OverlapCircle(Vector2 center, float radius, uint32_t layerMask, std::vector<ColliderHandle2D>& out) const;
    int OverlapBox(Vector2 center, Vector2 size, float angleDegrees, uint32_t layerMask,
                   std::vector<ColliderHandle2D>& out) const;
    // The first of OverlapPoint's order, or a null handle.
    ColliderHandle2D OverlapPointFirst(Vector2 point, uint32_t layerMask) const;

    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

private:
    static constexpr uint32_t kNone = 0xFFFFFFFFu;
    enum class ContactKind : uint8_t { None, Trigger, Collision };

    struct Collider {
        ShapeDesc2D shape;
        Pose2D pose;
        WorldShape2D world;
        void* user = nullptr;
        uint64_t userId = 0;
        uint64_t serial = 0;  // creation order, for query order
        uint32_t generation = 1;
        uint32_t bodyIndex = kNone;
        uint32_t prevInBody = kNone;  // the body's list of its colliders
        uint32_t nextInBody = kNone;
        uint32_t contactCount = 0;
        uint32_t nextFree = kNone;
        TagId tag = 0;
        uint8_t layer = 0;
        bool isTrigger = false;
        bool enabled = true;
        bool reportStays = true;
        bool alive = false;
    };
    struct Body {
        BodyDesc2D desc;
        Vector2 moveTarget;
        float rotationTarget = 0.0f;
        uint32_t generation = 1;
        uint32_t nextFree = kNone;
        uint32_t firstCollider = kNone;
        // The last rigid motion, applied to the attached colliders.
        Vector2 oldPosition;
        float deltaRotation = 0.0f;
        bool hasMoveTarget = false;
        bool hasRotationTarget = false;
        bool alive = false;
    };
    struct Contact {
        uint64_t key;  // lower slot index in the high half
        uint32_t a, b;  // slot indices, a < b
        ContactKind kind;
        bool enteredA = false, enteredB = false;
        bool alive = true;
    };
    struct Overlap {
        uint64_t key;
        ContactKind kind;
    };
    struct QueuedEvent {
        ContactType2D type;  // from a's point of view; the same for b
        uint32_t contact;    // index into contacts_ for enter/stay, kNone for exits
        ContactSide2D a, b;
        ContactManifold2D manifold;  // CollisionEnter, from a towards b
        bool deliverA, deliverB;
    };

    Collider* Get(ColliderHandle2D h);
    const Collider* Get(ColliderHandle2D h) const;
    Body* Get(BodyHandle2D h);
    const Body* Get(BodyHandle2D h) const;
    static ContactKind KindOf(bool triggerA, bool triggerB, bool dynamicA, bool dynamicB);
    ContactKind PairKind(const Collider& a, const Collider& b) const;
    bool PairAllowed(const Collider& a, const Collider& b) const;
    bool IsDynamic(const Collider& c) const;
    ContactSide2D Side(uint32_t index, bool removed) const;
    void EndContactsOf(uint32_t index, bool removed);
    void QueueExit(const Contact& c, bool removedA, bool removedB);
    void MoveAttached(uint32_t bodyIndex);
    void Attach(uint32_t collider, uint32_t body);
    void Detach(uint32_t collider);
    void Integrate(float dt);
    void FindOverlaps();
    void MergeContacts();
    void Dispatch();
    void Deliver(const ContactEvent2D& e);
    int Query(const WorldShape2D* shape, Vector2 point, uint32_t layerMask, std::vector<ColliderHandle2D>& out) const;

    std::vector<Collider> colliders_;
    std::vector<Body> bodies_;
    uint32_t freeCollider_ = kNone;
    uint32_t freeBody_ = kNone;
    std::vector<uint32_t> pendingFree_;  // slots removed during dispatch, recycled after it
    size_t liveColliders_ = 0;
    uint64_t nextSerial_ = 1;

    uint32_t layerMatrix_[32];
    uint64_t tagMatrix_[TagRegistry::kMaxTags];
    TagRegistry tags_;
    Vector2 gravity_;
    BroadPhaseGrid grid_;
    // Broad-phase classes: colliders alike in layer, tag, trigger and dynamic body meet the same
    // others, so each class is one grid category and the grid skips the classes it may not meet
    // (bullets of one side among themselves). A step's first 31 kinds get a class of their own, any
    // further ones share the last, which meets everything (the pair checks still decide).
    static constexpr uint32_t kClassKeys = 32 * TagRegistry::kMaxTags * 4;
    static constexpr uint8_t kNoClass = 0xFF;
    static constexpr uint32_t kSharedClass = 31;
    static uint32_t ClassKey(uint32_t layer, TagId tag, bool trigger, bool dynamic) {
        return ((layer * TagRegistry::kMaxTags + tag) * 2 + (trigger ? 1 : 0)) * 2 + (dynamic ? 1 : 0);
    }
    std::vector<uint8_t> classOfKey_;       // kClassKeys entries, kNoClass when unused this step
    uint32_t classKey_[kSharedClass] = {};  // the keys of this step's classes
    uint32_t classCount_ = 0;

    std::vector<Overlap> overlaps_;
    std::vector<Contact> contacts_;  // sorted by key; dead ones are dropped at the next merge
    std::vector<Contact> nextContacts_;
    std::vector<QueuedEvent> events_;

    ContactCallback2D callback_;
    bool dispatching_ = false;
    bool stepping_ = false;
    PhysicsStats2D stats_;
};

}  // namespace engine
