#pragma once
// Small motion and spawning components that templates and scenes attach to objects: they run by
// themselves once their object is active, with the values set on them in the data. Only the boss
// calls one of them (its drift, UIRandomMove). Per-frame steps use the frame time in game time
// unless said otherwise; "translate" and "rotate" act in the object's own axes. Each is owned by its
// object; main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class TrailRenderer;
}

namespace Game {

// Translates by `speed` × frame time every frame.
class Move : public engine::MonoBehaviour {
public:
    engine::Vector3 speed{0, 0, 10};

protected:
    void Update() override;
};

// Turns about its local z by `speed` degrees per second.
class CRotate : public engine::MonoBehaviour {
public:
    float speed = 0;

protected:
    void Update() override;
};

// Turns by `eulerAngle` degrees per second, in game time when `timeScale`, else in real time.
class Rotate : public engine::MonoBehaviour {
public:
    engine::Vector3 eulerAngle;
    bool timeScale = true;

protected:
    void Update() override;
};

// Late in every frame, stands at the target's position plus `offset` (nothing without a target).
class Follow : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> target;
    engine::Vector3 offset;

protected:
    void LateUpdate() override;
};

// Circles `center` at `radius` (world units), `speed` radians per second, in the plane z = 0.
class MoveOnCircle : public engine::MonoBehaviour {
public:
    float radius = 1;
    float speed = 1;
    float currentAngle = 0;
    engine::Ref<engine::Transform> center;

protected:
    void Update() override;

private:
    bool missingLogged_ = false;
};

// Walks its waypoints one path tween at a time: loopType 0 stops at the last point, 1 starts over
// from the first, 2 walks back and forth. The first step advances the index, so an object standing
// on waypoint 0 first goes to waypoint 1. easeType is the path-tween easing code (21 = linear).
class MoveOnPath : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::Transform>> paths;
    float speed = 0.7f;
    int loopType = 0;
    int easeType = 21;
    int currentIndex = 0;
    int plus = 1;
    std::vector<engine::Vector3> waypoints;

    // Waypoints given by code, used instead of `paths` when set before the component starts.
    void SetWaypoints(const std::vector<engine::Vector3>& points);
    // The index the walk goes to from currentIndex, updating currentIndex and plus; false when a
    // walk without loop has reached its last point.
    bool NextIndex();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void MoveToNext();

    bool waypointsGiven_ = false;
    engine::Tween tween_;
};

// The easing and loop values of a path walk as a plain record; nothing reads it.
struct TweenArgs {
    float speed = 0.7f;
    int loopType = 0;
    int easeType = 21;
};

// Spawns `Projectile` every `fireRate` seconds at its own position and rotation, sent toward
// `destination` at `speed`.
class PathedProjectileSpawner : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> destination;
    std::shared_ptr<engine::Template> Projectile;
    float speed = 0;
    float fireRate = 0;
    float nextShotInSeconds = 0;

protected:
    void Start() override;
    void Update() override;

private:
    bool missingLogged_ = false;
};

// Moves toward `destination` at `speed` and destroys itself on arrival (or when it has none).
class PathedProjectile : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> destination;
    float speed = 0;

    void Initalize(engine::Transform* destination, float speed);

protected:
    void Update() override;
};

// Makes copies of `gameObj` at its own position and rotation (under itself when `isChild`) after
// `delayTime` s; with `repeat`, again every `gapTime` s, forever with `infinity`, else numRepeat + 1
// in all. Repeating without a gap is refused with an error.
class InstantiateObject : public engine::MonoBehaviour {
public:
    static constexpr const char* kNoGapError = "You must set gap time between each repeat.";

    std::shared_ptr<engine::Template> gameObj;
    bool isChild = true;
    float delayTime = 0;
    bool repeat = false;
    bool infinity = true;
    int numRepeat = 0;
    float gapTime = 0;

    int madeCount() const { return made_; }

protected:
    void Start() override;

private:
    engine::Routine Make();
    int made_ = 0;
};

// Each time it is enabled, clears `trailRenderer` every frame for `duration` s of frame time, so an
// object taken from a pool draws no streak from its old place.
class ClearTrail : public engine::MonoBehaviour {
public:
    engine::Ref<engine::TrailRenderer> trailRenderer;
    float duration = 0.1f;

protected:
    void OnEnable() override;
    void Update() override;

private:
    float elapsed_ = 0;
    bool clearing_ = false;
};

}  // namespace Game

namespace GameUI {

// Wanders around the local position it started at: legs of straight lines at `Speed` to points
// `Radius` away in a whole-degree direction, a new leg once within `offset` of the destination.
// Disabled, it stands still and keeps its leg; enabled again it goes on where it stopped.
class UIRandomMove : public engine::MonoBehaviour {
public:
    float Radius = 10;
    float offset = 0.1f;
    float Speed = 1;
    engine::Vector3 originPos;
    engine::Vector3 destination;
    engine::Vector3 startPos;
    engine::Ref<engine::Transform> rectra;
    float distance = 0;
    float Timer = 0;

protected:
    void Start() override;
    void Update() override;
};

// A slow wandering fall: every `MoveTime` s it aims at a point of y = -8 a little left or right of
// its last aim (x within [-4, 4]) and moves there at 2 units per second. Taken from a pool it starts
// over from its first aim.
class ItemRandomMove : public engine::MonoBehaviour {
public:
    static constexpr float kFallSpeed = 2;
    static constexpr float kDrift = 0.2f;
    static constexpr float kMaxX = 4;
    static constexpr float kBottomY = -8;

    engine::Vector3 destination;
    float Timer = 10;
    float MoveTime = 10;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    engine::Vector3 firstDestination_;
    float firstTimer_ = 10;
};

}  // namespace GameUI
