/*
 * Runs a 2D overlap world: bodies and colliders sit in slot arrays reached through index and
 * generation handles, and each step moves the bodies, finds overlapping pairs with a grid and
 * compares them with the contacts of the step before. Both lists are sorted by pair key, so one
 * linear merge yields enters, stays and exits, which then go to the callback. Changes between
 * steps that end a contact only queue its exits; the next step or DispatchPending sends them.
 * Contacts are reported, never resolved: no body is pushed out of another. Callbacks may append
 * events and free slots while events are walked, so that code works with indices and copies.
 */
#include "engine/physics2d/PhysicsWorld2D.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kCat = "physics2d";

bool Finite(const Pose2D& p) {
    // x * 0 is a zero for every finite x and NaN for an infinity or a NaN: one test for all six, on
    // the path of every moved collider.
    const float zero = p.position.x * 0.0f + p.position.y * 0.0f + p.position.z * 0.0f + p.rotation * 0.0f +
                       p.scale.x * 0.0f + p.scale.y * 0.0f;
    // A negative component gives -0, which still equals 0, while one NaN spoils the sum and
    // compares unequal to everything. This needs strict IEEE arithmetic: a fast-math build may
    // fold x * 0 to 0 and accept any pose.
    return zero == 0.0f;
}

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Bad sizes from data are mended rather than refused: a negative size reads as its magnitude.
ShapeDesc2D Sanitize(const ShapeDesc2D& in) {
    ShapeDesc2D s = in;
    // Tested before the signs because NaN < 0 is false, so a NaN would slip through the second
    // check, and fabs could not mend it. The whole description is replaced, not just the bad
    // field.
    if (!Finite(s.size) || !std::isfinite(s.radius) || !Finite(s.offset)) {
        Log::Error(kCat, "collider shape has a non-finite value; using a unit shape");
        return s.type == ShapeType2D::Box ? ShapeDesc2D::Box({1, 1}) : ShapeDesc2D::Circle(0.5f);
    }
    if (s.size.x < 0 || s.size.y < 0 || s.radius < 0) {
        Log::Error(kCat, "collider shape has a negative size ({}, {}) or radius {}; using magnitudes", s.size.x,
                   s.size.y, s.radius);
        // A size of (-2, 3) becomes (2, 3); the offset keeps its sign, since it is a position and
        // not an extent.
        s.size = {std::fabs(s.size.x), std::fabs(s.size.y)};
        s.radius = std::fabs(s.radius);
    }
    return s;
}

// The layer is later used both as a row of layerMatrix_ and as a shift count in a 32-bit mask, so
// a value outside 0..31 must never be stored.
uint8_t CheckedLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error(kCat, "layer {} out of 0..31; using 0", layer);
        return 0;
    }
    return static_cast<uint8_t>(layer);
}

// The tag indexes tagMatrix_ and shifts a 64-bit row, so it is checked once here, on the way in,
// and not in the pair tests.
TagId CheckedTag(TagId tag) {
    if (tag >= TagRegistry::kMaxTags) {
        Log::Error(kCat, "tag id {} out of range; using Untagged", tag);
        return TagRegistry::kUntagged;
    }
    return tag;
}

// The first index fills the high half: 3 and 7 give 0x0000000300000007. Callers pass the lower
// index first, so a pair has one key whichever way round it was found.
uint64_t PairKey(uint32_t a, uint32_t b) { return (static_cast<uint64_t>(a) << 32) | b; }

// Positive angles turn counterclockwise with y up: (1, 0) by 90 degrees gives (0, 1).
Vector2 Rotate(Vector2 v, float degrees) {
    const float r = degrees * Mathf::Deg2Rad;
    const float c = std::cos(r), s = std::sin(r);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

}  // namespace

// All bits start set, so every layer and tag pair interacts until it is switched off. The class
// table has an entry for each possible key, which lets FindOverlaps index it directly.
PhysicsWorld2D::PhysicsWorld2D() : classOfKey_(kClassKeys, kNoClass) {
    std::fill(std::begin(layerMatrix_), std::end(layerMatrix_), 0xFFFFFFFFu);
    std::fill(std::begin(tagMatrix_), std::end(tagMatrix_), ~uint64_t{0});
}

// ---- Settings ----

void PhysicsWorld2D::SetLayerCollision(int layerA, int layerB, bool interact) {
    assert(layerA >= 0 && layerA < 32 && layerB >= 0 && layerB < 32);
    if (interact) {
        // Both rows are written to keep the matrix symmetric, because PairAllowed reads only one
        // of them. For layers 3 and 5, row 3 gets bit 5 and row 5 gets bit 3. Contacts already
        // open react at the next step, when the pair is filtered out and exits.
        layerMatrix_[layerA] |= 1u << layerB;
        layerMatrix_[layerB] |= 1u << layerA;
    } else {
        layerMatrix_[layerA] &= ~(1u << layerB);
        layerMatrix_[layerB] &= ~(1u << layerA);
    }
}

bool PhysicsWorld2D::GetLayerCollision(int layerA, int layerB) const {
    assert(layerA >= 0 && layerA < 32 && layerB >= 0 && layerB < 32);
    return (layerMatrix_[layerA] >> layerB) & 1u;
}

uint32_t PhysicsWorld2D::LayerCollisionMask(int layer) const {
    assert(layer >= 0 && layer < 32);
    return layerMatrix_[layer];
}

void PhysicsWorld2D::SetTagInteraction(TagId a, TagId b, bool interact) {
    assert(a < TagRegistry::kMaxTags && b < TagRegistry::kMaxTags);
    if (interact) {
        // The shifted one must be 64 bits wide: shifting a plain 32-bit 1 by a tag of 32 or more
        // is undefined. Both rows are kept symmetric, as for layers.
        tagMatrix_[a] |= uint64_t{1} << b;
        tagMatrix_[b] |= uint64_t{1} << a;
    } else {
        tagMatrix_[a] &= ~(uint64_t{1} << b);
        tagMatrix_[b] &= ~(uint64_t{1} << a);
    }
}

bool PhysicsWorld2D::GetTagInteraction(TagId a, TagId b) const {
    assert(a < TagRegistry::kMaxTags && b < TagRegistry::kMaxTags);
    return (tagMatrix_[a] >> b) & 1u;
}

void PhysicsWorld2D::Reserve(size_t colliders, size_t bodies, size_t contacts) {
    colliders_.reserve(colliders);
    bodies_.reserve(bodies);
    pendingFree_.reserve(colliders);
    overlaps_.reserve(contacts);
    contacts_.reserve(contacts);
    nextContacts_.reserve(contacts);
    // One step can end every old contact and start as many new ones, hence two events for each
    // contact. The numbers are only hints; the vectors still grow past them.
    events_.reserve(contacts * 2);
}

// ---- Lookup ----

PhysicsWorld2D::Collider* PhysicsWorld2D::Get(ColliderHandle2D h) {
    if (h.index >= colliders_.size()) return nullptr;
    Collider& c = colliders_[h.index];
    // Removal bumps the generation, so an old handle misses even after its slot is reused, and the
    // alive test rejects slots on the free list. The pointer is good only until colliders_ grows,
    // so don't keep it across CreateCollider.
    return c.alive && c.generation == h.generation ? &c : nullptr;
}

const PhysicsWorld2D::Collider* PhysicsWorld2D::Get(ColliderHandle2D h) const {
    // Casting const away is allowed because the lookup itself writes nothing.
    return const_cast<PhysicsWorld2D*>(this)->Get(h);
}

PhysicsWorld2D::Body* PhysicsWorld2D::Get(BodyHandle2D h) {
    if (h.index >= bodies_.size()) return nullptr;
    Body& b = bodies_[h.index];
    return b.alive && b.generation == h.generation ? &b : nullptr;
}

const PhysicsWorld2D::Body* PhysicsWorld2D::Get(BodyHandle2D h) const {
    return const_cast<PhysicsWorld2D*>(this)->Get(h);
}

// ---- Bodies ----

BodyHandle2D PhysicsWorld2D::CreateBody(const BodyDesc2D& desc) {
    uint32_t index;
    // Freed slots are reused first, the latest freed before the others, through the list threaded
    // along nextFree; the array grows only when that list is empty.
    if (freeBody_ != kNone) {
        index = freeBody_;
        freeBody_ = bodies_[index].nextFree;
    } else {
        index = static_cast<uint32_t>(bodies_.size());
        bodies_.emplace_back();
    }
    Body& b = bodies_[index];
    // The generation has to survive the reset below; starting again from the default would make
    // handles to the slot's former bodies valid once more.
    const uint32_t gen = b.generation;
    b = Body{};
    b.generation = gen;
    b.desc = desc;
    // One bad number resets all the motion values together, so the body doesn't start from a
    // half-mended state. The type and user data of the description are kept.
    if (!Finite(desc.position) || !std::isfinite(desc.rotation) || !Finite(desc.velocity) ||
        !std::isfinite(desc.angularVelocity) || !std::isfinite(desc.gravityScale)) {
        Log::Error(kCat, "body created with a non-finite value; using rest at the origin");
        b.desc.position = {};
        b.desc.rotation = 0;
        b.desc.velocity = {};
        b.desc.angularVelocity = 0;
        b.desc.gravityScale = 1;
    }
    b.alive = true;
    return {index, gen};
}

// Colliders outlive their body: each is detached and stays where it is. Their contacts are not
// ended here but judged again at the next step, so a collision that depended on this body being
// dynamic exits then.
void PhysicsWorld2D::RemoveBody(BodyHandle2D body) {
    Body* b = Get(body);
    if (!b) return;
    while (b->firstCollider != kNone) Detach(b->firstCollider);
    b->alive = false;
    // The counter skips 0 when it wraps, so no live slot ever has generation 0.
    if (++b->generation == 0) b->generation = 1;
    b->nextFree = freeBody_;
    freeBody_ = body.index;
}

bool PhysicsWorld2D::IsValid(BodyHandle2D body) const { return Get(body) != nullptr; }

BodyType2D PhysicsWorld2D::GetBodyType(BodyHandle2D body) const {
    const Body* b = Get(body);
    return b ? b->desc.type : BodyType2D::Kinematic;
}

// Takes effect on contacts at the next step: two touching solids whose only dynamic body turns
// kinematic get a collision exit.
void PhysicsWorld2D::SetBodyType(BodyHandle2D body, BodyType2D type) {
    if (Body* b = Get(body)) b->desc.type = type;
}

Vector2 PhysicsWorld2D::GetBodyPosition(BodyHandle2D body) const {
    const Body* b = Get(body);
    return b ? b->desc.position : Vector2{};
}

float PhysicsWorld2D::GetBodyRotation(BodyHandle2D body) const {
    const Body* b = Get(body);
    return b ? b->desc.rotation : 0.0f;
}

void PhysicsWorld2D::SetBodyPose(BodyHandle2D body, Vector2 position, float rotation) {
    Body* b = Get(body);
    if (!b) return;
    if (!Finite(position) || !std::isfinite(rotation)) {
        Log::Error(kCat, "SetBodyPose with a non-finite value ignored");
        return;
    }
    // MoveAttached works from the old position and the turn, so both are taken before the
    // description is overwritten. The velocity and a pending move target are left alone; a target
    // still applies at the next step.
    b->oldPosition = b->desc.position;
    b->deltaRotation = rotation - b->desc.rotation;
    b->desc.position = position;
    b->desc.rotation = rotation;
    MoveAttached(body.index);
}

Vector2 PhysicsWorld2D::GetBodyVelocity(BodyHandle2D body) const {
    const Body* b = Get(body);
    return b ? b->desc.velocity : Vector2{};
}

void PhysicsWorld2D::SetBodyVelocity(BodyHandle2D body, Vector2 velocity) {
    Body* b = Get(body);
    if (!b) return;
    if (!Finite(velocity)) {
        Log::Error(kCat, "SetBodyVelocity with a non-finite value ignored");
        return;
    }
    b->desc.velocity = velocity;
}

float PhysicsWorld2D::GetBodyAngularVelocity(BodyHandle2D body) const {
    const Body* b = Get(body);
    return b ? b->desc.angularVelocity : 0.0f;
}

void PhysicsWorld2D::SetBodyAngularVelocity(BodyHandle2D body, float degreesPerSecond) {
    Body* b = Get(body);
    // Stale handles and non-finite values are dropped without a log line.
    if (b && std::isfinite(degreesPerSecond)) b->desc.angularVelocity = degreesPerSecond;
}

void PhysicsWorld2D::SetBodyGravityScale(BodyHandle2D body, float scale) {
    Body* b = Get(body);
    if (b && std::isfinite(scale)) b->desc.gravityScale = scale;
}

void PhysicsWorld2D::MoveBodyPosition(BodyHandle2D body, Vector2 position) {
    Body* b = Get(body);
    if (!b || !Finite(position)) return;
    // Only recorded here; Integrate uses it once, in place of the velocity for that step. A second
    // call before the step replaces the first target.
    b->moveTarget = position;
    b->hasMoveTarget = true;
}

void PhysicsWorld2D::MoveBodyRotation(BodyHandle2D body, float rotation) {
    Body* b = Get(body);
    if (!b || !std::isfinite(rotation)) return;
    b->rotationTarget = rotation;
    b->hasRotationTarget = true;
}

void* PhysicsWorld2D::GetBodyUser(BodyHandle2D body) const {
    const Body* b = Get(body);
    return b ? b->desc.user : nullptr;
}

uint64_t PhysicsWorld2D::GetBodyUserId(BodyHandle2D body) const {
    const Body* b = Get(body);
    return b ? b->desc.userId : 0;
}

// Carries a body's colliders along after its pose changed. The caller must already have stored the
// new pose in desc, and the old position and the turn in oldPosition and deltaRotation. Collider
// poses are in world space, so only the difference is applied; z and scale stay as they are.
void PhysicsWorld2D::MoveAttached(uint32_t bodyIndex) {
    const Body& b = bodies_[bodyIndex];
    const Vector2 move = b.desc.position - b.oldPosition;
    for (uint32_t i = b.firstCollider; i != kNone; i = colliders_[i].nextInBody) {
        Collider& c = colliders_[i];
        if (b.deltaRotation == 0.0f) {
            // Pure translation: shift the world shape, no trigonometry.
            c.pose.position.x += move.x;
            c.pose.position.y += move.y;
            c.world.center += move;
            c.world.aabbMin += move;
            c.world.aabbMax += move;
            continue;
        }
        // The collider's offset from the old body position is turned, then added to the new one.
        // For a body going from (1, 0) to (5, 0) with a 90 degree turn, a collider at (3, 0) has
        // offset (2, 0), turned to (0, 2), and ends at (5, 2).
        const Vector2 rel = Rotate(Vector2{c.pose.position.x, c.pose.position.y} - b.oldPosition, b.deltaRotation);
        c.pose.position.x = b.desc.position.x + rel.x;
        c.pose.position.y = b.desc.position.y + rel.y;
        c.pose.rotation += b.deltaRotation;
        c.world = WorldShape2D::Make(c.shape, c.pose);
    }
}

// Pushes the collider on the front of the body's doubly linked list. The links are indices because
// colliders_ may reallocate. The collider must not be on a list already, as its old links are
// overwritten.
void PhysicsWorld2D::Attach(uint32_t collider, uint32_t body) {
    Collider& c = colliders_[collider];
    Body& b = bodies_[body];
    c.bodyIndex = body;
    c.prevInBody = kNone;
    c.nextInBody = b.firstCollider;
    if (b.firstCollider != kNone) colliders_[b.firstCollider].prevInBody = collider;
    b.firstCollider = collider;
}

void PhysicsWorld2D::Detach(uint32_t collider) {
    Collider& c = colliders_[collider];
    // Calling this for an unattached collider does nothing, so callers needn't check first.
    if (c.bodyIndex == kNone) return;
    if (c.prevInBody != kNone) {
        colliders_[c.prevInBody].nextInBody = c.nextInBody;
    } else {
        // No predecessor means this collider is the head, so the body itself must point to the
        // next one.
        bodies_[c.bodyIndex].firstCollider = c.nextInBody;
    }
    if (c.nextInBody != kNone) colliders_[c.nextInBody].prevInBody = c.prevInBody;
    c.bodyIndex = c.prevInBody = c.nextInBody = kNone;
}

// ---- Colliders ----

ColliderHandle2D PhysicsWorld2D::CreateCollider(const ColliderDesc2D& desc) {
    uint32_t index;
    if (freeCollider_ != kNone) {
        index = freeCollider_;
        freeCollider_ = colliders_[index].nextFree;
    } else {
        index = static_cast<uint32_t>(colliders_.size());
        colliders_.emplace_back();
    }
    Collider& c = colliders_[index];
    // As for bodies, the generation is carried over the reset so that earlier handles to this slot
    // stay stale.
    const uint32_t gen = c.generation;
    c = Collider{};
    c.generation = gen;
    c.shape = Sanitize(desc.shape);
    if (Finite(desc.pose)) {
        c.pose = desc.pose;
    } else {
        // The pose is left at the default that the reset above gave it.
        Log::Error(kCat, "collider created with a non-finite pose; placed at the origin");
    }
    c.world = WorldShape2D::Make(c.shape, c.pose);
    c.user = desc.user;
    c.userId = desc.userId;
    // Slot indices are reused and so say nothing about age. The serial only counts up, and queries
    // use it to put the older of two colliders at equal z first.
    c.serial = nextSerial_++;
    c.tag = CheckedTag(desc.tag);
    c.layer = CheckedLayer(desc.layer);
    c.isTrigger = desc.isTrigger;
    c.enabled = desc.enabled;
    c.reportStays = desc.reportStays;
    c.alive = true;
    if (!desc.body.IsNull()) {
        if (Get(desc.body)) {
            Attach(index, desc.body.index);
        } else {
            Log::Error(kCat, "collider created with a stale body handle; left unattached");
        }
    }
    ++liveColliders_;
    // No overlap is tested here: a collider created inside another one gets its enter at the next
    // step.
    return {index, gen};
}

void PhysicsWorld2D::RemoveCollider(ColliderHandle2D collider) {
    Collider* c = Get(collider);
    if (!c) return;
    // This comes before the detach and the generation bump because the queued exits copy the
    // handle, user data and body from the slot, and the surviving side must still be able to tell
    // who left.
    EndContactsOf(collider.index, true);
    // Exits already queued (by an earlier disable) must not reach the removed owner.
    for (QueuedEvent& q : events_) {
        if (q.a.collider == collider) {
            q.deliverA = false;
            q.a.removed = true;
        }
        if (q.b.collider == collider) {
            q.deliverB = false;
            q.b.removed = true;
        }
    }
    Detach(collider.index);
    c = &colliders_[collider.index];
    c->alive = false;
    c->user = nullptr;
    if (++c->generation == 0) c->generation = 1;
    --liveColliders_;
    // During dispatch the slot is held back, so that a collider created in a callback cannot take
    // over an index that this round's contacts and events still name. Dispatch releases it at the
    // end.
    if (dispatching_) {
        pendingFree_.push_back(collider.index);
    } else {
        c->nextFree = freeCollider_;
        freeCollider_ = collider.index;
    }
}

bool PhysicsWorld2D::IsValid(ColliderHandle2D collider) const { return Get(collider) != nullptr; }

void PhysicsWorld2D::SetEnabled(ColliderHandle2D collider, bool enabled) {
    Collider* c = Get(collider);
    // Setting the same state again does nothing, so a second disable queues no second exit.
    if (!c || c->enabled == enabled) return;
    c->enabled = enabled;
    // Disabling ends the contacts at once and queues exits for both sides, as both still exist.
    // Enabling needs no work here; the next step finds the overlaps.
    if (!enabled) EndContactsOf(collider.index, false);
}

bool PhysicsWorld2D::IsEnabled(ColliderHandle2D collider) const {
    const Collider* c = Get(collider);
    return c && c->enabled;
}

// The pose is in world space for attached colliders too; their body carries them on from wherever
// this puts them.
void PhysicsWorld2D::SetPose(ColliderHandle2D collider, const Pose2D& pose) {
    Collider* c = Get(collider);
    if (!c) return;
    if (!Finite(pose)) {
        Log::Error(kCat, "SetPose with a non-finite value ignored");
        return;
    }
    // Most moves keep the angle and scale: no trigonometry for them.
    const bool turned = std::bit_cast<uint32_t>(pose.rotation) != std::bit_cast<uint32_t>(c->pose.rotation) ||
                        std::bit_cast<uint64_t>(pose.scale) != std::bit_cast<uint64_t>(c->pose.scale);
    c->pose = pose;
    if (turned) {
        c->world = WorldShape2D::Make(c->shape, c->pose);
    } else {
        c->world.Place(c->shape, c->pose);
    }
}

// The reference points into colliders_, so creating a collider may invalidate it. A stale handle
// gets a shared default pose.
const Pose2D& PhysicsWorld2D::GetPose(ColliderHandle2D collider) const {
    static const Pose2D kDefault{};
    const Collider* c = Get(collider);
    return c ? c->pose : kDefault;
}

void PhysicsWorld2D::SetShape(ColliderHandle2D collider, const ShapeDesc2D& shape) {
    Collider* c = Get(collider);
    if (!c) return;
    c->shape = Sanitize(shape);
    c->world = WorldShape2D::Make(c->shape, c->pose);
}

const ShapeDesc2D& PhysicsWorld2D::GetShape(ColliderHandle2D collider) const {
    static const ShapeDesc2D kDefault{};
    const Collider* c = Get(collider);
    return c ? c->shape : kDefault;
}

const WorldShape2D& PhysicsWorld2D::GetWorldShape(ColliderHandle2D collider) const {
    static const WorldShape2D kDefault{};
    const Collider* c = Get(collider);
    return c ? c->world : kDefault;
}

void PhysicsWorld2D::SetReportStays(ColliderHandle2D collider, bool report) {
    if (Collider* c = Get(collider)) c->reportStays = report;
}

bool PhysicsWorld2D::ReportsStays(ColliderHandle2D collider) const {
    const Collider* c = Get(collider);
    return c && c->reportStays;
}

void PhysicsWorld2D::SetTrigger(ColliderHandle2D collider, bool isTrigger) {
    // Open contacts change kind at the next step: the merge ends the old kind with its own exit
    // and starts the new one, if the pair still qualifies.
    if (Collider* c = Get(collider)) c->isTrigger = isTrigger;
}

bool PhysicsWorld2D::IsTrigger(ColliderHandle2D collider) const {
    const Collider* c = Get(collider);
    return c && c->isTrigger;
}

void PhysicsWorld2D::SetLayer(ColliderHandle2D collider, int layer) {
    if (Collider* c = Get(collider)) c->layer = CheckedLayer(layer);
}

int PhysicsWorld2D::GetLayer(ColliderHandle2D collider) const {
    const Collider* c = Get(collider);
    return c ? c->layer : 0;
}

void PhysicsWorld2D::SetTag(ColliderHandle2D collider, TagId tag) {
    if (Collider* c = Get(collider)) c->tag = CheckedTag(tag);
}

TagId PhysicsWorld2D::GetTag(ColliderHandle2D collider) const {
    const Collider* c = Get(collider);
    return c ? c->tag : TagRegistry::kUntagged;
}

void PhysicsWorld2D::SetBody(ColliderHandle2D collider, BodyHandle2D body) {
    Collider* c = Get(collider);
    if (!c) return;
    // The old link goes first in every case, so a null or stale body leaves the collider
    // unattached rather than on its former body. The world pose doesn't change.
    Detach(collider.index);
    if (body.IsNull()) return;
    if (Get(body)) {
        Attach(collider.index, body.index);
    } else {
        Log::Error(kCat, "SetBody with a stale body handle; collider left unattached");
    }
}

BodyHandle2D PhysicsWorld2D::GetBody(ColliderHandle2D collider) const {
    const Collider* c = Get(collider);
    if (!c || c->bodyIndex == kNone) return {};
    // The index alone is enough to find the body, since RemoveBody detaches its colliders and
    // bodyIndex therefore never names a dead slot.
    return {c->bodyIndex, bodies_[c->bodyIndex].generation};
}

void PhysicsWorld2D::SetUser(ColliderHandle2D collider, void* user, uint64_t userId) {
    // Events already queued keep the user data copied when they were made.
    if (Collider* c = Get(collider)) {
        c->user = user;
        c->userId = userId;
    }
}

void* PhysicsWorld2D::GetUser(ColliderHandle2D collider) const {
    const Collider* c = Get(collider);
    return c ? c->user : nullptr;
}

uint64_t PhysicsWorld2D::GetUserId(ColliderHandle2D collider) const {
    const Collider* c = Get(collider);
    return c ? c->userId : 0;
}

// ---- Contacts ----

PhysicsWorld2D::ContactKind PhysicsWorld2D::KindOf(bool triggerA, bool triggerB, bool dynamicA, bool dynamicB) {
    // A trigger on either side outranks the body types, so triggers also meet colliders without a
    // body. Two solids need a dynamic body on at least one side; two kinematic ones overlap
    // without any event.
    if (triggerA || triggerB) return ContactKind::Trigger;
    if (dynamicA || dynamicB) return ContactKind::Collision;
    return ContactKind::None;
}

bool PhysicsWorld2D::IsDynamic(const Collider& c) const {
    return c.bodyIndex != kNone && bodies_[c.bodyIndex].desc.type == BodyType2D::Dynamic;
}

PhysicsWorld2D::ContactKind PhysicsWorld2D::PairKind(const Collider& a, const Collider& b) const {
    return KindOf(a.isTrigger, b.isTrigger, IsDynamic(a), IsDynamic(b));
}

bool PhysicsWorld2D::PairAllowed(const Collider& a, const Collider& b) const {
    // One row is enough for each matrix because the setters keep them symmetric.
    if (!((layerMatrix_[a.layer] >> b.layer) & 1u)) return false;
    if (!((tagMatrix_[a.tag] >> b.tag) & 1u)) return false;
    // Colliders of the same body never meet. The kNone test comes first because two colliders
    // without a body have equal indices too, and would otherwise count as one body.
    return a.bodyIndex == kNone || a.bodyIndex != b.bodyIndex;
}

// Takes a copy of everything a callback may need, so a queued event stays readable after the
// collider is changed, detached or removed.
ContactSide2D PhysicsWorld2D::Side(uint32_t index, bool removed) const {
    const Collider& c = colliders_[index];
    ContactSide2D s;
    s.collider = {index, c.generation};
    if (c.bodyIndex != kNone) {
        const Body& b = bodies_[c.bodyIndex];
        s.body = {c.bodyIndex, b.generation};
        s.bodyUser = b.desc.user;
        s.bodyUserId = b.desc.userId;
    }
    s.user = c.user;
    s.userId = c.userId;
    s.tag = c.tag;
    s.layer = c.layer;
    s.isTrigger = c.isTrigger;
    s.removed = removed;
    return s;
}

void PhysicsWorld2D::QueueExit(const Contact& c, bool removedA, bool removedB) {
    // A side hears an exit only if it heard the enter. If A's enter callback disables B, enteredA
    // is true and enteredB still false, so A alone gets the exit.
    const bool deliverA = c.enteredA && !removedA;
    const bool deliverB = c.enteredB && !removedB;
    if (!deliverA && !deliverB) return;
    QueuedEvent q;
    q.type = c.kind == ContactKind::Trigger ? ContactType2D::TriggerExit : ContactType2D::CollisionExit;
    // Marks an event that stands on its own: Dispatch delivers it from the copied sides without
    // looking at contacts_.
    q.contact = kNone;
    q.a = Side(c.a, removedA);
    q.b = Side(c.b, removedB);
    q.deliverA = deliverA;
    q.deliverB = deliverB;
    events_.push_back(q);
}

void PhysicsWorld2D::EndContactsOf(uint32_t index, bool removed) {
    // The count spares the scan over all contacts for colliders that touch nothing, and below it
    // stops the scan at the last one.
    if (colliders_[index].contactCount == 0) return;
    for (Contact& c : contacts_) {
        if (!c.alive || (c.a != index && c.b != index)) continue;
        // Marked dead, not erased: Dispatch holds positions in contacts_, and the merge needs its
        // order. MergeContacts drops dead entries at the next step.
        c.alive = false;
        --colliders_[c.a].contactCount;
        --colliders_[c.b].contactCount;
        QueueExit(c, removed && c.a == index, removed && c.b == index);
        if (colliders_[index].contactCount == 0) break;
    }
}

// ---- Step ----

void PhysicsWorld2D::Step(float dt) {
    assert(!dispatching_ && "PhysicsWorld2D::Step called from a contact callback");
    if (!std::isfinite(dt) || dt < 0.0f) {
        Log::Error(kCat, "Step with a bad time step {}; using 0", dt);
        // A step of zero length still finds overlaps and sends events; it only adds no motion from
        // velocities.
        dt = 0.0f;
    }
    stats_ = {};
    // Overlaps must be found after the bodies have moved and merged before anything is sent. Exits
    // queued since the last step are already at the front of events_, so they go out before this
    // step's own events.
    Integrate(dt);
    FindOverlaps();
    MergeContacts();
    Dispatch();
}

void PhysicsWorld2D::DispatchPending() {
    // Inside a callback this does nothing, because the running Dispatch loop reaches the appended
    // events by itself.
    if (!dispatching_ && !events_.empty()) Dispatch();
}

void PhysicsWorld2D::Integrate(float dt) {
    for (uint32_t i = 0; i < bodies_.size(); ++i) {
        Body& b = bodies_[i];
        if (!b.alive) continue;
        const Vector2 oldPos = b.desc.position;
        const float oldRot = b.desc.rotation;
        // The velocity changes before the position uses it. From rest, with gravity -10, scale 1
        // and dt 0.1, the velocity becomes -1 and the body moves -0.1 in this same step.
        if (b.desc.type == BodyType2D::Dynamic) b.desc.velocity += gravity_ * (b.desc.gravityScale * dt);
        // A target replaces the velocity for one step only; the velocity is kept and moves the
        // body again from the next step on.
        if (b.hasMoveTarget) {
            b.desc.position = b.moveTarget;
            b.hasMoveTarget = false;
        } else {
            b.desc.position += b.desc.velocity * dt;
        }
        if (b.hasRotationTarget) {
            b.desc.rotation = b.rotationTarget;
            b.hasRotationTarget = false;
        } else {
            b.desc.rotation += b.desc.angularVelocity * dt;
        }
        // Bodies that end where they began skip the walk over their colliders.
        if (b.desc.position != oldPos || b.desc.rotation != oldRot) {
            b.oldPosition = oldPos;
            b.deltaRotation = b.desc.rotation - oldRot;
            MoveAttached(i);
        }
    }
}

void PhysicsWorld2D::FindOverlaps() {
    // Clears only the entries set by the last step, which is far cheaper than refilling the whole
    // table.
    for (uint32_t k = 0; k < classCount_; ++k) classOfKey_[classKey_[k]] = kNoClass;
    classCount_ = 0;
    grid_.Clear();
    for (uint32_t i = 0; i < colliders_.size(); ++i) {
        const Collider& c = colliders_[i];
        if (!(c.alive && c.enabled)) continue;
        // Colliders with equal layer, tag, trigger flag and dynamic state follow the same filter
        // rules. Each such combination becomes a class with its own category bit, so the grid can
        // reject pairs by mask.
        const uint32_t key = ClassKey(c.layer, c.tag, c.isTrigger, IsDynamic(c));
        uint8_t& cls = classOfKey_[key];
        // Classes are numbered as they appear. Once kSharedClass of them exist, further
        // combinations stay unnumbered and share the last category bit.
        if (cls == kNoClass && classCount_ < kSharedClass) {
            classKey_[classCount_] = key;
            cls = static_cast<uint8_t>(classCount_++);
        }
        const uint32_t category = 1u << (cls == kNoClass ? kSharedClass : cls);
        grid_.Add(i, c.world.aabbMin, c.world.aabbMax, category, 0);  // masks once the classes are known
    }
    // Which classes each class may meet (symmetric, as the matrices and KindOf are).
    uint32_t meets[kSharedClass + 1] = {};
    for (uint32_t a = 0; a < classCount_; ++a) {
        const uint32_t ka = classKey_[a];
        // Undoes the key: the low two bits are trigger (2) and dynamic (1), then comes the tag,
        // then the layer. For layer 2, tag 3 and a trigger that isn't dynamic the key is (2 *
        // kMaxTags + 3) * 4 + 2, which divides back into 2 and 3.
        const uint32_t layerA = ka / (TagRegistry::kMaxTags * 4), tagA = ka / 4 % TagRegistry::kMaxTags;
        for (uint32_t b = 0; b < classCount_; ++b) {
            const uint32_t kb = classKey_[b];
            const uint32_t layerB = kb / (TagRegistry::kMaxTags * 4), tagB = kb / 4 % TagRegistry::kMaxTags;
            const bool allowed = ((layerMatrix_[layerA] >> layerB) & 1u) && ((tagMatrix_[tagA] >> tagB) & 1u) &&
                                 KindOf(ka & 2u, kb & 2u, ka & 1u, kb & 1u) != ContactKind::None;
            if (allowed) meets[a] |= 1u << b;
        }
        // The shared category mixes colliders with different rules, so no mask may exclude it; its
        // pairs are sorted out one by one below.
        meets[a] |= 1u << kSharedClass;
    }
    meets[kSharedClass] = ~0u;
    grid_.SetMasksByCategory(meets);
    stats_.colliders = static_cast<uint32_t>(grid_.ItemCount());
    grid_.Build();
    overlaps_.clear();
    grid_.ForEachPair([this](uint32_t ia, uint32_t ib) {
        ++stats_.candidatePairs;
        const Collider& a = colliders_[ia];
        const Collider& b = colliders_[ib];
        // Still needed after the masks: they know nothing of two colliders being on one body, and
        // they let everything through for the shared category.
        if (!PairAllowed(a, b)) return;
        const ContactKind kind = PairKind(a, b);
        if (kind == ContactKind::None) return;
        ++stats_.testedPairs;
        if (!ShapesOverlap(a.world, b.world)) return;
        overlaps_.push_back({ia < ib ? PairKey(ia, ib) : PairKey(ib, ia), kind});
    });
    // The merge needs ascending keys, and sorting also makes the event order independent of the
    // order in which the grid finds pairs. Each pair must appear once; a repeated key would start
    // a second contact.
    std::sort(overlaps_.begin(), overlaps_.end(), [](const Overlap& x, const Overlap& y) { return x.key < y.key; });
    stats_.contacts = static_cast<uint32_t>(overlaps_.size());
}

void PhysicsWorld2D::MergeContacts() {
    nextContacts_.clear();
    size_t i = 0, j = 0;
    auto startContact = [this](const Overlap& o) {
        Contact c;
        c.key = o.key;
        c.a = static_cast<uint32_t>(o.key >> 32);
        c.b = static_cast<uint32_t>(o.key & 0xFFFFFFFFu);
        c.kind = o.kind;
        ++colliders_[c.a].contactCount;
        ++colliders_[c.b].contactCount;
        nextContacts_.push_back(c);
        QueuedEvent q;
        // A position in nextContacts_, which becomes contacts_ by the swap at the end, so Dispatch
        // can use it there.
        q.contact = static_cast<uint32_t>(nextContacts_.size() - 1);
        q.a = Side(c.a, false);
        q.b = Side(c.b, false);
        q.deliverA = q.deliverB = true;
        if (o.kind == ContactKind::Trigger) {
            q.type = ContactType2D::TriggerEnter;
        } else {
            q.type = ContactType2D::CollisionEnter;
            // Only collisions carry a manifold, so the fuller overlap test is run just for them
            // and only when they start.
            ShapesOverlap(colliders_[c.a].world, colliders_[c.b].world, q.manifold);
        }
        events_.push_back(q);
    };
    auto endContact = [this](const Contact& c) {
        --colliders_[c.a].contactCount;
        --colliders_[c.b].contactCount;
        QueueExit(c, false, false);
    };
    // Walks both sorted lists together. With old keys 3 and 7 and new keys 7 and 9, contact 3
    // ends, 7 goes on and 9 starts.
    while (i < contacts_.size() || j < overlaps_.size()) {
        // Dead contacts had their exits queued and counts lowered by EndContactsOf, so they are
        // dropped silently. If the collider was switched off and on again and still overlaps, its
        // key then starts a new contact: an exit followed by an enter.
        if (i < contacts_.size() && !contacts_[i].alive) {
            ++i;
            continue;
        }
        if (j >= overlaps_.size() || (i < contacts_.size() && contacts_[i].key < overlaps_[j].key)) {
            endContact(contacts_[i++]);
        } else if (i >= contacts_.size() || overlaps_[j].key < contacts_[i].key) {
            startContact(overlaps_[j++]);
        } else if (contacts_[i].kind != overlaps_[j].kind) {
            // A trigger flag or body type changed: the old contact ends and a new one starts.
            endContact(contacts_[i++]);
            startContact(overlaps_[j++]);
        } else {
            const Contact& c = contacts_[i++];
            ++j;
            // The copy carries the entered flags along, so a later exit still knows which sides
            // heard the enter.
            nextContacts_.push_back(c);
            // Stays exist for triggers only. One side asking is enough, and the event then goes to
            // both.
            if (c.kind == ContactKind::Trigger && (colliders_[c.a].reportStays || colliders_[c.b].reportStays)) {
                QueuedEvent q;
                q.type = ContactType2D::TriggerStay;
                q.contact = static_cast<uint32_t>(nextContacts_.size() - 1);
                q.a = Side(c.a, false);
                q.b = Side(c.b, false);
                q.deliverA = q.deliverB = true;
                events_.push_back(q);
            }
        }
    }
    // Swapping keeps both buffers and their capacity for the next step.
    contacts_.swap(nextContacts_);
}

void PhysicsWorld2D::Deliver(const ContactEvent2D& e) {
    ++stats_.eventsDelivered;
    if (callback_) callback_(e);
}

void PhysicsWorld2D::Dispatch() {
    dispatching_ = true;
    // Indexed: callbacks append exits to events_ while it is walked.
    for (size_t i = 0; i < events_.size(); ++i) {
        // A copy, because a callback may append to events_ and reallocate it under a reference.
        const QueuedEvent q = events_[i];
        ContactEvent2D e;
        e.type = q.type;
        if (q.contact == kNone) {
            // Read from the queue so that a removal by an earlier callback in this round counts:
            // RemoveCollider clears the deliver flag of the removed side.
            if (events_[i].deliverA) {
                e.self = q.a;
                e.other = events_[i].b;
                Deliver(e);
            }
            // Re-read: the first callback may have removed the second side.
            if (events_[i].deliverB) {
                e.self = events_[i].b;
                e.other = events_[i].a;
                Deliver(e);
            }
            continue;
        }
        const bool enter = q.type == ContactType2D::TriggerEnter || q.type == ContactType2D::CollisionEnter;
        // An earlier callback may have ended the contact. Then neither side hears this event, and
        // as an enter never set its flags, no exit follows either. The position stays valid
        // because contacts_ is not resized during dispatch.
        if (!contacts_[q.contact].alive) continue;
        // Set before the call, not after: if this callback ends the contact, QueueExit must
        // already see that side A has entered.
        if (enter) contacts_[q.contact].enteredA = true;
        e.self = q.a;
        e.other = q.b;
        e.contact = q.manifold;
        Deliver(e);
        // Checked again because side A's callback may have disabled or removed either collider;
        // side B then hears nothing of this event.
        if (!contacts_[q.contact].alive) continue;
        if (enter) contacts_[q.contact].enteredB = true;
        e.self = q.b;
        e.other = q.a;
        // Each side gets the normal from its own point of view: (1, 0) for A is (-1, 0) for B.
        e.contact.normal = -q.manifold.normal;
        Deliver(e);
    }
    events_.clear();
    dispatching_ = false;
    // With no event left that names them, the slots freed by callbacks can join the free list.
    for (uint32_t index : pendingFree_) {
        colliders_[index].nextFree = freeCollider_;
        freeCollider_ = index;
    }
    pendingFree_.clear();
}

// ---- Queries ----

int PhysicsWorld2D::Query(const WorldShape2D* shape, Vector2 point, uint32_t layerMask,
                          std::vector<ColliderHandle2D>& out) const {
    out.clear();
    // Every collider is scanned, not the grid, which holds the bounds of the last step; this way a
    // query sees poses and switches changed since then.
    for (uint32_t i = 0; i < colliders_.size(); ++i) {
        const Collider& c = colliders_[i];
        if (!c.alive || !c.enabled || !((layerMask >> c.layer) & 1u)) continue;
        // A null shape means a point query; otherwise the point is not used.
        const bool hit = shape ? ShapesOverlap(*shape, c.world) : c.world.ContainsPoint(point);
        if (hit) out.push_back({i, c.generation});
    }
    std::sort(out.begin(), out.end(), [this](ColliderHandle2D x, ColliderHandle2D y) {
        const Collider& a = colliders_[x.index];
        const Collider& b = colliders_[y.index];
        // The lowest z comes first and the older collider wins a tie, so results don't depend on
        // slot reuse. Serials are distinct, which gives the sort a strict order.
        if (a.pose.position.z != b.pose.position.z) return a.pose.position.z < b.pose.position.z;
        return a.serial < b.serial;
    });
    return static_cast<int>(out.size());
}

int PhysicsWorld2D::OverlapPoint(Vector2 point, uint32_t layerMask, std::vector<ColliderHandle2D>& out) const {
    return Query(nullptr, point, layerMask, out);
}

int PhysicsWorld2D::OverlapCircle(Vector2 center, float radius, uint32_t layerMask,
                                  std::vector<ColliderHandle2D>& out) const {
    // A negative radius is read as its magnitude, as it is for collider shapes.
    const WorldShape2D s = WorldShape2D::MakeCircle(center, std::fabs(radius));
    return Query(&s, {}, layerMask, out);
}

int PhysicsWorld2D::OverlapBox(Vector2 center, Vector2 size, float angleDegrees, uint32_t layerMask,
                               std::vector<ColliderHandle2D>& out) const {
    const WorldShape2D s = WorldShape2D::MakeBox(center, {std::fabs(size.x), std::fabs(size.y)}, angleDegrees);
    return Query(&s, {}, layerMask, out);
}

ColliderHandle2D PhysicsWorld2D::OverlapPointFirst(Vector2 point, uint32_t layerMask) const {
    ColliderHandle2D best;
    const Collider* bestC = nullptr;
    for (uint32_t i = 0; i < colliders_.size(); ++i) {
        const Collider& c = colliders_[i];
        if (!c.alive || !c.enabled || !((layerMask >> c.layer) & 1u) || !c.world.ContainsPoint(point)) continue;
        // Uses the same order as Query, so this is the collider that would head its list, found
        // without a buffer or a sort. With no hit the default handle is returned.
        if (!bestC || c.pose.position.z < bestC->pose.position.z ||
            (c.pose.position.z == bestC->pose.position.z && c.serial < bestC->serial)) {
            bestC = &c;
            best = {i, c.generation};
        }
    }
    return best;
}

}  // namespace engine
