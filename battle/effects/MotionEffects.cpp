/*
 * Moves, turns and spawns objects from per-frame callbacks, with two exceptions: MoveOnPath chains
 * tweens through their completion callbacks, and InstantiateObject runs a coroutine. The
 * components keep their state to themselves; the one direct link is the spawner, which hands its
 * destination and speed to each PathedProjectile it makes. Start, Awake or OnEnable prepare the
 * timers and aims that Update then uses. Missing references end in a log, a skipped step or, for a
 * projectile, its removal.
 */
#include "battle/effects/MotionEffects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/PathTween.h"

namespace Game {

using engine::Transform;
using engine::Vector3;

void Move::Update() { transform()->Translate(speed * engine::Time::deltaTime(), Transform::Space::Self); }

void CRotate::Update() {
    transform()->Rotate(Vector3(0, 0, speed * engine::Time::deltaTime()), Transform::Space::Self);
}

void Rotate::Update() {
    // Unscaled time keeps the object turning while game time is slowed or stopped.
    const float dt = timeScale ? engine::Time::deltaTime() : engine::Time::unscaledDeltaTime();
    transform()->Rotate(eulerAngle * dt, Transform::Space::Self);
}

// Runs after the Update calls, so it sees where the target ended up in this frame.
void Follow::LateUpdate() {
    if (Transform* t = target.get()) transform()->SetPosition(t->position() + offset);
}

void MoveOnCircle::Update() {
    Transform* c = center.get();
    if (!c) {
        // Logged once per component, not every frame. The angle stands still meanwhile, so the
        // circle resumes where it left off if a centre appears.
        if (!missingLogged_) engine::Log::Error("effects", "\"{}\": MoveOnCircle has no centre; it stays", name());
        missingLogged_ = true;
        return;
    }
    currentAngle += engine::Time::deltaTime() * speed;
    const Vector3 m = c->position();
    transform()->SetPosition({m.x + std::cos(currentAngle) * radius, m.y + std::sin(currentAngle) * radius, 0});
}

// ---- MoveOnPath ----

void MoveOnPath::SetWaypoints(const std::vector<Vector3>& points) {
    waypoints = points;
    // Set even for an empty list: Start then leaves `paths` alone and reports that there are no
    // waypoints.
    waypointsGiven_ = true;
}

bool MoveOnPath::NextIndex() {
    const int last = static_cast<int>(waypoints.size()) - 1;
    if (last < 0) return false;
    switch (loopType) {
        // Wraps around: with three points the index runs 0, 1, 2, 0.
        case 1: currentIndex = (currentIndex + 1) % (last + 1); return true;
        case 2:
            if (last == 0) return false;
            // The direction turns at either end before the step is taken: three points from index
            // 0 give 1, 2, 1, 0, 1. A single point has nowhere to go and ends the walk.
            if (plus == -1 && currentIndex <= 0) plus = 1;
            if (currentIndex >= last) plus = -plus;
            currentIndex = std::clamp(currentIndex + plus, 0, last);
            return true;
        default:
            if (currentIndex >= last) return false;
            ++currentIndex;
            return true;
    }
}

void MoveOnPath::Start() {
    if (!waypointsGiven_ && waypoints.empty()) {
        for (const auto& p : paths)
            if (Transform* t = p.get()) waypoints.push_back(t->position());
    }
    if (waypoints.empty()) {
        engine::Log::Error("effects", "\"{}\": MoveOnPath has no waypoints; it stays", name());
        return;
    }
    MoveToNext();
}

// Each finished leg calls this again from onComplete, so the walk goes on without an Update until
// NextIndex returns false.
void MoveOnPath::MoveToNext() {
    if (!NextIndex()) return;
    engine::PathTweenOptions o;
    o.speed = speed;
    o.ease = engine::PathTween::EaseFromCode(easeType);
    // The callback holds a Ref, not a bare `this`, and checks it, because the tween is a separate
    // object that could outlive the component. OnDestroy also kills the running leg.
    engine::Ref<MoveOnPath> self(this);
    o.onComplete = [self] {
        if (MoveOnPath* m = self.get()) m->MoveToNext();
    };
    tween_ = engine::PathTween::MoveTo(transform(), waypoints[static_cast<size_t>(currentIndex)], o);
}

void MoveOnPath::OnDestroy() { tween_.Kill(); }

// ---- PathedProjectileSpawner / PathedProjectile ----

void PathedProjectileSpawner::Start() { nextShotInSeconds = fireRate; }

void PathedProjectileSpawner::Update() {
    nextShotInSeconds -= engine::Time::deltaTime();
    if (nextShotInSeconds > 0) return;
    // The overshoot is dropped, so gaps round up to whole frames and at most one shot leaves per
    // frame: fireRate 0.05 with frames of 0.02 s fires every third frame. Resetting before the
    // template check also keeps the rhythm when nothing can be fired.
    nextShotInSeconds = fireRate;
    if (!Projectile) {
        if (!missingLogged_) engine::Log::Error("effects", "\"{}\": no projectile template; nothing fired", name());
        missingLogged_ = true;
        return;
    }
    engine::GameObject* go = engine::Instantiate(*Projectile, transform()->position(), transform()->rotation());
    if (!go) return;
    if (PathedProjectile* p = go->GetComponent<PathedProjectile>()) {
        p->Initalize(destination.get(), speed);
    } else if (!missingLogged_) {
        engine::Log::Error("effects", "\"{}\": the projectile template has no PathedProjectile", name());
        missingLogged_ = true;
    }
}

void PathedProjectile::Initalize(Transform* dest, float s) {
    destination = dest;
    speed = s;
}

void PathedProjectile::Update() {
    Transform* d = destination.get();
    if (!d) {
        engine::Destroy(gameObject());
        return;
    }
    const Vector3 target = d->position();
    const Vector3 p = Vector3::MoveTowards(transform()->position(), target, speed * engine::Time::deltaTime());
    transform()->SetPosition(p);
    // The limit is a squared distance, so arrival means within 0.01 units. MoveTowards does not
    // pass the target, so a fast projectile cannot jump over it.
    if ((target - p).sqrMagnitude() <= 0.0001f) engine::Destroy(gameObject());
}

// ---- InstantiateObject ----

void InstantiateObject::Start() {
    // With no gap, the loop in Make would have no real pause between copies.
    if (repeat && gapTime == 0) {
        engine::Log::Error("effects", "{}", kNoGapError);
        return;
    }
    if (!gameObj) {
        engine::Log::Error("effects", "\"{}\": InstantiateObject has no template; nothing made", name());
        return;
    }
    StartCoroutine(Make());
}

engine::Routine InstantiateObject::Make() {
    co_await engine::WaitForSeconds(delayTime);
    while (true) {
        Transform* self = transform();
        // The position is read anew on every pass, so a moving maker leaves its copies along its
        // way.
        engine::GameObject* go = engine::Instantiate(*gameObj, self->position(), self->rotation(), isChild ? self : nullptr);
        // Replaces whatever scale the template's root had.
        if (go) go->transform()->SetLocalScale(Vector3::one());
        ++made_;
        if (!repeat) co_return;
        co_await engine::WaitForSeconds(gapTime);
        // Checked after the wait, so the routine ends one gap after its last copy: numRepeat 2
        // makes copies 1, 2 and 3, then stops with made_ at 3.
        if (!infinity && made_ == numRepeat + 1) co_return;
    }
}

// ---- ClearTrail ----

void ClearTrail::OnEnable() {
    elapsed_ = 0;
    clearing_ = true;
}

void ClearTrail::Update() {
    if (!clearing_) return;
    // Clearing comes before the time check, so even a duration of 0 clears once. With 0.1 s and
    // frames of 0.04 s it clears three times.
    if (engine::TrailRenderer* t = trailRenderer.get()) t->Clear();
    elapsed_ += engine::Time::deltaTime();
    if (elapsed_ >= duration) clearing_ = false;
}

}  // namespace Game

namespace GameUI {

using engine::Vector3;

// ---- UIRandomMove ----

void UIRandomMove::Start() {
    rectra = transform();
    // The destination starts at the object's own position, so with a positive offset the first
    // Update already picks a leg.
    originPos = startPos = destination = transform()->localPosition();
}

void UIRandomMove::Update() {
    engine::Transform* t = rectra ? rectra.get() : transform();
    const Vector3 here = t->localPosition();
    if ((here - destination).magnitude() < offset) {
        startPos = here;
        const float a = static_cast<float>(engine::Random::Range(0, 360)) * std::numbers::pi_v<float> / 180.0f;
        // Measured from originPos and not from the current point, so the wandering never drifts
        // away. Sine drives x, so 0 degrees points up and 90 right. Later legs can be up to twice
        // Radius long.
        destination = originPos + Vector3(std::sin(a) * Radius, std::cos(a) * Radius, 0);
        distance = (destination - startPos).magnitude();
        Timer = 0;
        return;
    }
    Timer += engine::Time::deltaTime();
    const float legTime = Speed > 0 ? distance / Speed : 0;
    // Progress is time over leg time, capped at the destination: a leg of 10 at Speed 1 is a
    // quarter done after 2.5 s. A Speed of 0 or less holds the object at startPos.
    const float f = legTime > 0 ? std::min(Timer / legTime, 1.0f) : (Speed > 0 ? 1.0f : 0.0f);
    t->SetLocalPosition(Vector3::LerpUnclamped(startPos, destination, f));
}

// ---- ItemRandomMove ----

void ItemRandomMove::Awake() {
    // Kept before Update can change them, so that OnEnable can restore the first aim and timer on
    // reuse.
    firstDestination_ = destination;
    firstTimer_ = Timer;
}

void ItemRandomMove::OnEnable() {
    destination = firstDestination_;
    Timer = firstTimer_;
}

void ItemRandomMove::Update() {
    if (Timer >= MoveTime) {
        const float r = engine::Random::Range(-kDrift, kDrift);
        // The drift is added to the last aim, not to the object's position: an aim at x 3.9 with a
        // drift of 0.2 is held at 4. The frame that picks an aim does not move.
        destination = Vector3(std::clamp(destination.x + r, -kMaxX, kMaxX), kBottomY, 0);
        Timer = 0;
        return;
    }
    const float dt = engine::Time::deltaTime();
    Timer += dt;
    transform()->SetPosition(Vector3::MoveTowards(transform()->position(), destination, kFallSpeed * dt));
}

}  // namespace GameUI
