/*
 * Keeps the physics world in step with the scene and turns its contact events into script
 * callbacks. A fixed step copies transform changes into the world, advances it, and writes moved
 * bodies back to their transforms, before the first contact callback if there is one. Events name
 * colliders by slot and generation, so an event for a removed collider resolves to null. Change
 * counts, the body epoch and the last values sent keep unchanged objects cheap. Destroyed
 * colliders first have their proxies disabled, which ends their contacts, and lose their slots
 * later.
 */
#include "engine/physics2d/Physics2DSystem.h"

#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine {
namespace {
constexpr const char* kCat = "physics2d";
// Must equal Collider2D::kNoSlot, the value a collider's slot_ starts with and is compared against
// here.
constexpr uint32_t kNoSlot = 0xFFFFFFFFu;

// A stay is neither an exit nor an enter, so !IsExit covers both enters and stays.
bool IsExit(ContactType2D t) { return t == ContactType2D::TriggerExit || t == ContactType2D::CollisionExit; }
bool IsEnter(ContactType2D t) { return t == ContactType2D::TriggerEnter || t == ContactType2D::CollisionEnter; }
}  // namespace

Physics2DSystem::Physics2DSystem() {
    physics_.SetGravity({0.0f, -9.81f});
    // The callback captures this, so the system must stay at one address for as long as the world
    // can report contacts.
    physics_.SetContactCallback([this](const ContactEvent2D& e) { OnContact(e); });
    suppressed_.reserve(16);
    hits_.reserve(16);
}

Physics2DSystem::~Physics2DSystem() {
    // Components outliving the system (they should not: services go after every object) forget it.
    for (ColliderSlot& s : colliders_)
        if (s.collider) {
            // With system_ null, the collider's destructor and setters no longer call into this
            // system.
            s.collider->system_ = nullptr;
            s.collider->slot_ = kNoSlot;
        }
    for (Rigidbody2D* rb : bodies_)
        if (rb) {
            rb->system_ = nullptr;
            rb->slot_ = kNoSlot;
        }
}

Physics2DSystem& Physics2DSystem::Current() {
    World* w = World::Current();
    assert(w && "2D physics needs a world");
    return w->Service<Physics2DSystem>();
}

void Physics2DSystem::Install(World& world) {
    // A second install would add the hooks again and step the world twice per fixed step.
    if (world_) return;
    world_ = &world;
    world.AddHook(FramePhase::Physics, [this] { FixedStep(static_cast<float>(world_->time().fixedDeltaTime)); });
    world.AddHook(FramePhase::Pointer, [this] { PointerFrame(Input::Current()); });
    // Early in the end of frame, so that the exits come before other end-of-frame work.
    world.AddHook(FramePhase::EndOfFrame, [this] { EndOfFrame(); }, -100);
}

// Reads the whole pose from the transform and touches no cache, so the const queries of Collider2D
// can use it.
Pose2D Physics2DSystem::PoseOf(const Transform& t) {
    Pose2D p;
    p.position = t.position();
    p.rotation = t.rotation().eulerZ();
    const Vector3 s = t.lossyScale();
    p.scale = {s.x, s.y};
    return p;
}

// The cached variant for syncing: position is read each time, while angle and scale are recomputed
// only when the turn count has moved. A bullet flying straight thus skips the Euler conversion.
// Pass fresh when the cached values may not belong to this transform state, as for a new proxy.
Pose2D Physics2DSystem::PoseOf(Collider2D& c, bool fresh) {
    const Transform& t = *c.transform();
    Pose2D p;
    p.position = t.position();  // a read of the world values: the turn count is current after it
    if (fresh || t.turnCount() != c.lastTurn_) {
        c.poseRotation_ = t.rotation().eulerZ();
        const Vector3 s = t.lossyScale();
        c.poseScale_ = {s.x, s.y};
        c.lastTurn_ = t.turnCount();
    }
    p.rotation = c.poseRotation_;
    p.scale = c.poseScale_;
    return p;
}

// ---------------------------------------------------------------- colliders

Collider2D* Physics2DSystem::FromUserId(uint64_t id) const {
    // The high half is the slot and the low half the generation: 0x0000000300000002 is slot 3,
    // generation 2. Once that collider is removed the slot moves on to generation 3, so the old id
    // gives null even after the slot is reused.
    const auto slot = static_cast<uint32_t>(id >> 32);
    const auto generation = static_cast<uint32_t>(id);
    if (slot >= colliders_.size() || colliders_[slot].generation != generation) return nullptr;
    return colliders_[slot].collider;
}

Collider2D* Physics2DSystem::ColliderOf(ColliderHandle2D handle) const {
    if (!physics_.IsValid(handle)) return nullptr;
    return FromUserId(physics_.GetUserId(handle));
}

void Physics2DSystem::ColliderLive(Collider2D* c, bool live) {
    // Recorded first, because UpdateProxyEnabled below decides from it. The slot and the proxy are
    // made the first time a collider goes live and survive later disabling, which only switches
    // the proxy off.
    c->live_ = live;
    if (c->slot_ == kNoSlot) {
        if (!live) return;
        uint32_t slot;
        if (freeColliderSlots_.empty()) {
            slot = static_cast<uint32_t>(colliders_.size());
            colliders_.push_back({});
        } else {
            slot = freeColliderSlots_.back();
            freeColliderSlots_.pop_back();
        }
        colliders_[slot].collider = c;
        c->slot_ = slot;
        ColliderDesc2D d;
        d.shape = c->LocalShape();
        d.pose = PoseOf(*c, true);
        d.isTrigger = c->isTrigger_;
        d.enabled = false;  // SyncCollider below settles it
        d.user = c;
        d.userId = UserId(slot, colliders_[slot].generation);
        c->handle_ = physics_.CreateCollider(d);
        c->proxyEnabled_ = false;
        c->reportStays_ = true;  // as the desc says; SyncCollider below settles it
        c->lastChange_ = c->transform()->changeCount();
        c->tagName_.clear();
        // Layer -1 lies outside the valid range, so the sync below sends any valid layer. Epoch 0
        // marks an attachment not yet resolved; UpdateBody skips 0 when its counter wraps.
        c->layer_ = -1;
        c->bodyEpoch_ = 0;
    }
    UpdateProxyEnabled(c);
}

void Physics2DSystem::RemoveCollider(Collider2D* c, bool deliverExits) {
    // The order matters: the world drops the proxy, pending exits go out while the id still
    // resolves, and only then is the slot released. With the slot cleared first, OnContact would
    // find no other side and swallow the exits. The collider's destructor passes false, and exits
    // still naming it are then dropped by the generation check.
    assert(c->slot_ < colliders_.size() && colliders_[c->slot_].collider == c);
    physics_.RemoveCollider(c->handle_);
    // The surviving sides hear of it while this collider's memory still lives.
    if (deliverExits) physics_.DispatchPending();
    // Taken only after the dispatch: a callback may bring new colliders to life and grow
    // colliders_, which would leave an earlier reference dangling.
    ColliderSlot& s = colliders_[c->slot_];
    s.collider = nullptr;
    if (++s.generation == 0) s.generation = 1;
    freeColliderSlots_.push_back(c->slot_);
    c->slot_ = kNoSlot;
    c->handle_ = {};
    c->proxyEnabled_ = false;
    c->live_ = false;
}

void Physics2DSystem::ColliderChanged(Collider2D* c) {
    // Without a slot there is no proxy; ColliderLive reads the current shape and trigger flag when
    // it makes one.
    if (c->slot_ == kNoSlot) return;
    physics_.SetShape(c->handle_, c->LocalShape());
    physics_.SetTrigger(c->handle_, c->isTrigger_);
}

bool Physics2DSystem::WantsProxyEnabled(const Collider2D& c) const {
    if (!c.live_ || !c.IsAlive()) return false;
    // Reads the cached attachment, so that must be resolved before the answer counts. A collider
    // without a body needs only to be live itself.
    const Rigidbody2D* rb = c.attached_.get();
    return !rb || rb->simulated_;
}

void Physics2DSystem::UpdateProxyEnabled(Collider2D* c) {
    // The forced sync comes before the decision: it resolves the attachment the decision reads,
    // and it gives the proxy its current pose, layer and tag before it can start touching things.
    if (c->live_ && c->IsAlive()) SyncCollider(c, true);
    const bool want = WantsProxyEnabled(*c);
    if (want == c->proxyEnabled_) return;
    c->proxyEnabled_ = want;
    physics_.SetEnabled(c->handle_, want);
}

void Physics2DSystem::DropProxy(Collider2D* c) {
    // Disables the proxy but keeps its slot, so the exits this queues can still be traced to the
    // collider. A repeated call does nothing.
    if (!c->proxyEnabled_) return;
    c->proxyEnabled_ = false;
    physics_.SetEnabled(c->handle_, false);
}

// Finds the nearest live body, starting at the collider's own object, and records the epoch and
// parent under which the answer holds. The mark stands in for a type lookup and is what makes the
// static_cast valid.
void Physics2DSystem::ResolveAttachment(Collider2D* c) {
    Rigidbody2D* found = nullptr;
    for (const Transform* t = c->transform(); t && !found; t = t->parent())
        for (const auto& comp : t->gameObject()->components())
            if (comp->IsAlive() && comp->hasMark(Component::kRigidbody2DMark)) {
                found = static_cast<Rigidbody2D*>(comp.get());
                break;
            }
    c->attached_ = found;
    c->bodyEpoch_ = bodyEpoch_;
    c->parentSeen_ = c->transform()->parent();
    // A body that is not simulated has no world body, so the proxy gets a null handle. attached_
    // still names the component, which lets WantsProxyEnabled see that the collider must stay off.
    const BodyHandle2D want = found ? found->body_ : BodyHandle2D{};
    if (physics_.GetBody(c->handle_) != want) physics_.SetBody(c->handle_, want);
}

bool Physics2DSystem::HearsStays(const Collider2D& c) {
    uint32_t hooks = c.gameObject()->hookUnion();
    // Stays are also delivered to the body's object, so a receiver there is reason enough to ask
    // for them.
    if (const Rigidbody2D* rb = c.attached_.get()) hooks |= rb->gameObject()->hookUnion();
    return (hooks & kHookTriggerStay) != 0;
}

void Physics2DSystem::SyncCollider(Collider2D* c, bool force) {
    Transform* t = c->transform();
    // A world body made or removed anywhere moves the epoch and makes each collider resolve once
    // more; a new parent does so for this collider alone.
    const bool resolve = force || c->bodyEpoch_ != bodyEpoch_ || c->parentSeen_ != t->parent();
    if (resolve) {
        const Rigidbody2D* before = c->attached_.get();
        ResolveAttachment(c);
        // Attached to a body that is not simulated, or no longer: the proxy follows.
        if (!force && before != c->attached_.get()) {
            // Only for unforced syncs: a forced one comes from UpdateProxyEnabled, which makes
            // this same decision right after it.
            const bool want = WantsProxyEnabled(*c);
            if (want != c->proxyEnabled_) {
                c->proxyEnabled_ = want;
                physics_.SetEnabled(c->handle_, want);
            }
        }
    }
    // A stay is an event per side and step: asked for only while a receiver of it may be on the
    // collider's object or its body's object. Hook bits only ever grow, so a collider that asks keeps
    // asking until its attachment is resolved again.
    if (resolve || !c->reportStays_) {
        const bool hears = HearsStays(*c);
        if (hears != c->reportStays_) {
            c->reportStays_ = hears;
            physics_.SetReportStays(c->handle_, hears);
        }
    }
    const uint32_t change = t->changeCount();
    if (force || change != c->lastChange_) {
        physics_.SetPose(c->handle_, PoseOf(*c, force));
        // Counted again after the pose was read, so that lastChange_ belongs to the values just
        // sent.
        c->lastChange_ = t->changeCount();
    }
    GameObject* go = c->gameObject();
    if (go->layer() != c->layer_) {
        int layer = go->layer();
        if (layer < 0 || layer > 31) {
            Log::Error(kCat, "\"{}\" is on layer {}, outside 0..31; its collider uses layer 0", go->name(), layer);
            layer = 0;
        }
        // Keeps the object's own number, not the corrected one. An object on layer 40 sends 0 but
        // remembers 40, so the error is logged once and not at every sync.
        c->layer_ = go->layer();
        physics_.SetLayer(c->handle_, layer);
    }
    if (go->tag() != c->tagName_) {
        // Interning is done only when the tag text differs from the last one sent.
        c->tagName_ = go->tag();
        physics_.SetTag(c->handle_, physics_.Tags().Intern(c->tagName_));
    }
}

// ---------------------------------------------------------------- bodies

void Physics2DSystem::BodyLive(Rigidbody2D* rb, bool live) {
    // As with colliders, the slot is taken the first time the body goes live and kept through
    // later toggles; UpdateBody creates or removes the world body itself.
    rb->live_ = live;
    if (rb->slot_ == kNoSlot) {
        if (!live) return;
        if (freeBodySlots_.empty()) {
            rb->slot_ = static_cast<uint32_t>(bodies_.size());
            bodies_.push_back(rb);
        } else {
            rb->slot_ = freeBodySlots_.back();
            freeBodySlots_.pop_back();
            bodies_[rb->slot_] = rb;
        }
    }
    UpdateBody(rb);
}

void Physics2DSystem::RemoveBody(Rigidbody2D* rb) {
    assert(rb->slot_ < bodies_.size() && bodies_[rb->slot_] == rb);
    // With live_ cleared, UpdateBody takes its removal branch: it saves the velocities, removes
    // the world body and moves the epoch. The slot is emptied only after that.
    rb->live_ = false;
    UpdateBody(rb);
    bodies_[rb->slot_] = nullptr;
    freeBodySlots_.push_back(rb->slot_);
    rb->slot_ = kNoSlot;
}

void Physics2DSystem::UpdateBody(Rigidbody2D* rb) {
    // Keeps one rule: a world body exists exactly while the component is live, simulated and
    // alive. Calls that find it already so return early and leave the epoch alone.
    const bool want = rb->live_ && rb->simulated_ && rb->IsAlive();
    if (want == !rb->body_.IsNull()) return;
    if (want) {
        Transform* t = rb->transform();
        BodyDesc2D d;
        d.type = rb->WorldType();
        const Vector3 p = t->position();
        d.position = {p.x, p.y};
        d.rotation = t->eulerAngles().z;
        d.velocity = rb->velocity_;
        d.angularVelocity = rb->angularVelocity_;
        d.gravityScale = rb->gravityScale_;
        d.user = rb;
        rb->body_ = physics_.CreateBody(d);
        // Records the starting pose and counts as already synced, so the next SyncBody does not
        // send the same pose again and WriteBackBodies sees only what the step moved.
        rb->lastPosition_ = d.position;
        rb->lastRotation_ = d.rotation;
        rb->lastChange_ = t->changeCount();
        rb->syncTurn_ = t->turnCount();
    } else {
        // The world body is about to go, so its velocities are kept in the component. The creation
        // branch hands them back, and a body switched off at (3, 0) resumes at (3, 0).
        rb->velocity_ = physics_.GetBodyVelocity(rb->body_);
        rb->angularVelocity_ = physics_.GetBodyAngularVelocity(rb->body_);
        physics_.RemoveBody(rb->body_);
        rb->body_ = {};
    }
    // Makes each cached attachment stale, so colliders look for their body again at the next sync.
    // Zero is skipped on wrap because it marks a collider not yet resolved.
    if (++bodyEpoch_ == 0) bodyEpoch_ = 1;
}

void Physics2DSystem::BodySimulatedChanged(Rigidbody2D* rb) {
    if (rb->slot_ == kNoSlot) return;
    // The body changes first, so that the colliders below resolve to its new handle, or to a null
    // one.
    UpdateBody(rb);
    // The colliders attached to it switch with it, now.
    for (ColliderSlot& s : colliders_) {
        Collider2D* c = s.collider;
        if (!c || !c->live_ || !c->IsAlive()) continue;
        ResolveAttachment(c);
        UpdateProxyEnabled(c);
    }
}

void Physics2DSystem::SyncBody(Rigidbody2D* rb, bool force) {
    if (rb->body_.IsNull()) return;
    Transform* t = rb->transform();
    // WriteBackBodies stores the change count left by its own writes, so the results of a step are
    // not sent back as if something outside had moved the object.
    if (!force && t->changeCount() == rb->lastChange_) return;
    const Vector3 p = t->position();
    // Unturned since the last sync or write-back (which turns it), the angle is the one last used.
    const float rot = force || t->turnCount() != rb->syncTurn_ ? t->rotation().eulerZ() : rb->lastRotation_;
    rb->syncTurn_ = t->turnCount();
    physics_.SetBodyPose(rb->body_, {p.x, p.y}, rot);
    rb->lastPosition_ = {p.x, p.y};
    rb->lastRotation_ = rot;
    rb->lastChange_ = t->changeCount();
}

void Physics2DSystem::WriteBackBodies() {
    wroteBack_ = true;
    for (Rigidbody2D* rb : bodies_) {
        // Static bodies are not moved by the step, so their transforms stay the only source of
        // their pose.
        if (!rb || rb->body_.IsNull() || !rb->IsAlive() || rb->bodyType_ == RigidbodyType2D::Static) continue;
        const Vector2 p = physics_.GetBodyPosition(rb->body_);
        const float rot = physics_.GetBodyRotation(rb->body_);
        // A body at rest leaves its transform untouched, so its change count stays and the next
        // sync skips it.
        if (p == rb->lastPosition_ && rot == rb->lastRotation_) continue;
        Transform* t = rb->transform();
        // The world is flat, so the object's own z is carried over.
        const Vector3 old = t->position();
        if (p != rb->lastPosition_) t->SetPosition({p.x, p.y, old.z});
        if (rot != rb->lastRotation_) t->SetRotation(Quaternion::Euler(0, 0, rot));
        (void)t->position();  // a read re-arms the change count for the next outside move
        rb->lastPosition_ = p;
        rb->lastRotation_ = rot;
        rb->lastChange_ = t->changeCount();
    }
}

// ---------------------------------------------------------------- the step

void Physics2DSystem::SyncTransforms() {
    for (Rigidbody2D* rb : bodies_)
        if (rb && rb->IsAlive()) SyncBody(rb, false);
    for (ColliderSlot& s : colliders_) {
        Collider2D* c = s.collider;
        if (!c) continue;
        // A destroyed collider keeps its slot until its component is torn down, so it can still
        // turn up here.
        if (!c->IsAlive()) {
            DropProxy(c);  // destroyed this frame: its contacts end now
            continue;
        }
        // A live collider whose proxy is off is waiting for its body, so it is looked at again
        // only once the epoch has moved.
        if (c->proxyEnabled_) SyncCollider(c, false);
        else if (c->live_ && c->bodyEpoch_ != bodyEpoch_) UpdateProxyEnabled(c);  // its body may be back
    }
}

void Physics2DSystem::FixedStep(float dt) {
    assert(!stepping_ && "FixedStep called from a contact callback");
    SyncTransforms();
    stepping_ = true;
    // OnContact sets this through WriteBackBodies at the first contact of the step, so callbacks
    // read transforms that have already moved. A step without contacts writes back after Step
    // instead.
    wroteBack_ = false;
    physics_.Step(dt);
    if (!wroteBack_) WriteBackBodies();
    stepping_ = false;
    suppressed_.clear();
}

void Physics2DSystem::EndOfFrame() {
    // A callback of these exits may destroy more: a few rounds settle it.
    for (int round = 0; round < 8; ++round) {
        // One batch of destroyed colliders takes two rounds: the first drops their proxies and
        // sends the exits, the second finds none and leaves the loop. The cap of 8 keeps callbacks
        // that go on destroying things from holding up the frame.
        bool dropped = false;
        for (ColliderSlot& s : colliders_)
            if (s.collider && !s.collider->IsAlive() && s.collider->proxyEnabled_) {
                DropProxy(s.collider);
                dropped = true;
            }
        physics_.DispatchPending();
        suppressed_.clear();
        if (!dropped) break;
    }
}

// ---------------------------------------------------------------- events

template <class F> void Physics2DSystem::SendTo(GameObject* go, uint32_t hook, F&& f) {
    // Most objects of a busy scene (bullets) have no receiver of a given hook at all.
    if (!go || (go->hookUnion() & hook) == 0 || !go->activeInHierarchy()) return;
    // Indexed with the size re-read: a callback may add components.
    const auto& comps = go->components();
    // The count is fixed before the first call, so a component added by a callback does not get
    // this event; the second bound covers a list that shrank. Each pointer is fetched anew because
    // the list may have been reallocated.
    const size_t n = comps.size();
    for (size_t i = 0; i < n && i < comps.size(); ++i) {
        Component* c = comps[i].get();
        if (!c->isMonoBehaviour()) continue;
        auto* mb = static_cast<MonoBehaviour*>(c);
        // Checked just before each call, since an earlier receiver may have disabled this one.
        if ((mb->hooks() & hook) != 0 && mb->isActiveAndEnabled()) f(mb);
    }
}

void Physics2DSystem::OnContact(const ContactEvent2D& e) {
    if (stepping_ && !wroteBack_) WriteBackBodies();
    Collider2D* self = FromUserId(e.self.userId);
    if (!self) return;
    if (!self->IsAlive()) {
        // Destroyed earlier in this frame: nothing more for it, and its contacts end.
        if (!IsExit(e.type)) DropProxy(self);
        return;
    }
    // A removed other side is still named while its component is being destroyed; once its slot
    // is gone there is nothing left to name.
    Collider2D* other = FromUserId(e.other.userId);
    if (!other) return;
    // Say A's callback destroys B, and A's enter with C, destroyed in the same callback, is still
    // queued. That enter is held back and noted as {A, C}; the exit caused by dropping C's proxy
    // matches the note and is swallowed. A stay with a destroyed side is not noted, because its
    // enter was delivered and its exit must be too.
    if (IsExit(e.type)) {
        for (size_t i = 0; i < suppressed_.size(); ++i)
            if (suppressed_[i].self == e.self.userId && suppressed_[i].other == e.other.userId) {
                // The order of the notes does not matter, so the last one fills the gap.
                suppressed_[i] = suppressed_.back();
                suppressed_.pop_back();
                return;  // its enter was never delivered
            }
    } else if (!other->IsAlive()) {
        // The world counts this enter as delivered; the exit that dropping the proxy queues for
        // this side must not reach it either.
        if (IsEnter(e.type)) suppressed_.push_back({e.self.userId, e.other.userId});
        DropProxy(other);
        return;
    }
    Deliver(e, self, other);
    // A callback that destroyed either side ends its contacts at once.
    if (!self->IsAlive()) DropProxy(self);
    if (!other->IsAlive()) DropProxy(other);
}

void Physics2DSystem::Deliver(const ContactEvent2D& e, Collider2D* self, Collider2D* other) {
    GameObject* own = self->gameObject();
    Rigidbody2D* rb = self->attached_.get();
    // Null when the body sits on the collider's own object, which would otherwise get the event
    // twice.
    GameObject* bodyObject = rb && rb->gameObject() != own ? rb->gameObject() : nullptr;
    const bool trigger = e.type == ContactType2D::TriggerEnter || e.type == ContactType2D::TriggerStay ||
                         e.type == ContactType2D::TriggerExit;
    const bool exit = IsExit(e.type);
    const auto send = [&](uint32_t hook, auto&& f) {
        SendTo(own, hook, f);
        // The body's object hears of it too, unless an enter or stay ended meanwhile.
        if (bodyObject && (exit || (self->IsAlive() && self->proxyEnabled_))) SendTo(bodyObject, hook, f);
    };
    if (trigger) {
        switch (e.type) {
            case ContactType2D::TriggerEnter:
                send(kHookTriggerEnter, [other](MonoBehaviour* mb) { mb->OnTriggerEnter2D(other); });
                break;
            case ContactType2D::TriggerStay:
                send(kHookTriggerStay, [other](MonoBehaviour* mb) { mb->OnTriggerStay2D(other); });
                break;
            default: send(kHookTriggerExit, [other](MonoBehaviour* mb) { mb->OnTriggerExit2D(other); }); break;
        }
        return;
    }
    const uint32_t hook = e.type == ContactType2D::CollisionEnter ? kHookCollisionEnter : kHookCollisionExit;
    const bool ownHears = (own->hookUnion() & hook) != 0;
    const bool bodyHears = bodyObject && (bodyObject->hookUnion() & hook) != 0;
    if (!ownHears && !bodyHears) return;  // nobody to build the collision for
    Collision2D col;
    col.collider = other;
    col.otherCollider = self;
    col.rigidbody = other->attached_.get();
    col.otherRigidbody = rb;
    col.gameObject = other->gameObject();
    // A collider without a body counts as standing still. With the other side at (3, 0) and this
    // one at (1, 0), the relative velocity is (2, 0).
    const Vector2 vOther = col.rigidbody ? col.rigidbody->velocity() : Vector2{};
    const Vector2 vSelf = rb ? rb->velocity() : Vector2{};
    col.relativeVelocity = vOther - vSelf;
    if (e.type == ContactType2D::CollisionEnter) {
        col.contactCount = 1;
        col.contacts[0].point = e.contact.point;
        col.contacts[0].normal = -e.contact.normal;  // the world's points from self towards other
        // The world gives depth as a positive overlap and scripts expect a negative separation:
        // depth 0.25 becomes -0.25.
        col.contacts[0].separation = -e.contact.depth;
        send(hook, [&col](MonoBehaviour* mb) { mb->OnCollisionEnter2D(col); });
    } else {
        send(hook, [&col](MonoBehaviour* mb) { mb->OnCollisionExit2D(col); });
    }
}

// ---------------------------------------------------------------- queries

Collider2D* Physics2DSystem::FirstAlive(int count) {
    // Hits come with the lowest z first and then in order of creation, so the first live one is
    // the answer.
    for (int i = 0; i < count; ++i) {
        Collider2D* c = ColliderOf(hits_[static_cast<size_t>(i)]);
        if (c && c->IsAlive()) return c;
    }
    return nullptr;
}

int Physics2DSystem::Collect(int count, std::vector<Collider2D*>& results) {
    // The list is refilled, and its size can be below count because hits that no longer resolve or
    // are destroyed are left out.
    results.clear();
    for (int i = 0; i < count; ++i) {
        Collider2D* c = ColliderOf(hits_[static_cast<size_t>(i)]);
        if (c && c->IsAlive()) results.push_back(c);
    }
    return static_cast<int>(results.size());
}

Collider2D* Physics2DSystem::OverlapPoint(Vector2 point, uint32_t layerMask) {
    // Syncing first lets a query see objects moved since the last step. Each query shares hits_ as
    // its buffer, so a result must be used before the next query runs.
    SyncTransforms();
    return FirstAlive(physics_.OverlapPoint(point, layerMask, hits_));
}

int Physics2DSystem::OverlapPointAll(Vector2 point, std::vector<Collider2D*>& results, uint32_t layerMask) {
    SyncTransforms();
    return Collect(physics_.OverlapPoint(point, layerMask, hits_), results);
}

Collider2D* Physics2DSystem::OverlapCircle(Vector2 center, float radius, uint32_t layerMask) {
    SyncTransforms();
    return FirstAlive(physics_.OverlapCircle(center, radius, layerMask, hits_));
}

int Physics2DSystem::OverlapCircleAll(Vector2 center, float radius, std::vector<Collider2D*>& results,
                                      uint32_t layerMask) {
    SyncTransforms();
    return Collect(physics_.OverlapCircle(center, radius, layerMask, hits_), results);
}

Collider2D* Physics2DSystem::OverlapBox(Vector2 center, Vector2 size, float angle, uint32_t layerMask) {
    SyncTransforms();
    return FirstAlive(physics_.OverlapBox(center, size, angle, layerMask, hits_));
}

int Physics2DSystem::OverlapBoxAll(Vector2 center, Vector2 size, float angle, std::vector<Collider2D*>& results,
                                   uint32_t layerMask) {
    SyncTransforms();
    return Collect(physics_.OverlapBox(center, size, angle, layerMask, hits_), results);
}

// ---------------------------------------------------------------- pointer

Collider2D* Physics2DSystem::pressedCollider() const { return pressedCollider_.get(); }

Collider2D* Physics2DSystem::PointerHit(Vector2 screen) {
    SyncTransforms();
    const int n = physics_.OverlapPoint(ScreenToWorldPoint(screen), pointerMask_, hits_);
    if (!sortKey_) return FirstAlive(n);
    Collider2D* best = nullptr;
    double bestKey = 0;
    for (int i = 0; i < n; ++i) {
        Collider2D* c = ColliderOf(hits_[static_cast<size_t>(i)]);
        if (!c || !c->IsAlive()) continue;
        // The key function must not run an overlap query itself, as that would refill hits_ in the
        // middle of this loop.
        const double key = sortKey_(*c);
        // The test for no best yet lets the first candidate win with any key, including a negative
        // one.
        if (!best || key > bestKey) {  // ties keep the earlier: the lower z
            best = c;
            bestKey = key;
        }
    }
    return best;
}

void Physics2DSystem::PointerFrame(const InputState& input) {
    if (input.GetMouseButtonDown(0)) {
        // Cleared before the checks below, so a press that is blocked or hits nothing leaves no
        // old target to receive drags or a release.
        pressedCollider_.reset();
        pressedObject_.reset();
        const Vector2 screen = input.mousePosition();
        if (covered_ || (blocker_ && blocker_(screen))) return;
        Collider2D* hit = PointerHit(screen);
        if (!hit) return;
        pressedCollider_ = hit;
        // The object is remembered apart from the collider: drags and the release go to it
        // wherever the pointer has moved, while the collider serves only for the button test on
        // release.
        pressedObject_ = hit->gameObject();
        SendTo(hit->gameObject(), kHookMouseDown, [](MonoBehaviour* mb) { mb->OnMouseDown(); });
        return;
    }
    GameObject* pressed = pressedObject_.get();
    if (!pressed) return;
    // A button that is no longer held also counts as released. If press and release fall in one
    // frame, the press branch returns first, and the next frame finds the button up and ends the
    // press here.
    if (input.GetMouseButtonUp(0) || !input.GetMouseButton(0)) {
        // Over the pressed collider as the pointer is released, before OnMouseUp changes anything.
        Collider2D* pressedCollider = pressedCollider_.get();
        const bool overPressed = pressedCollider && PointerHit(input.mousePosition()) == pressedCollider;
        // The press is over before any callback runs, so nothing a callback does can see or
        // prolong it.
        pressedCollider_.reset();
        pressedObject_.reset();
        SendTo(pressed, kHookMouseUp, [](MonoBehaviour* mb) { mb->OnMouseUp(); });
        // OnMouseUp may have destroyed the collider; its memory lasts until the end of the frame,
        // so it can still be asked.
        if (overPressed && pressedCollider->IsAlive())
            SendTo(pressed, kHookMouseUpAsButton, [](MonoBehaviour* mb) { mb->OnMouseUpAsButton(); });
        return;
    }
    // Sent for each later frame the button is held, moved or not; the frame of the press itself
    // sends only OnMouseDown.
    SendTo(pressed, kHookMouseDrag, [](MonoBehaviour* mb) { mb->OnMouseDrag(); });
}

}  // namespace engine
