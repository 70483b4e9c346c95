#pragma once
// TweenManager: the per-world tween facility (World::Service<TweenManager>()). It owns a pool of tween
// nodes (tweens, sequences, path tweens), steps the playing ones once per frame in the Tweens phase,
// and recycles killed ones at the end of that step, so that a steady state allocates nothing.
//
// Game code uses the handles (Tween.h, Sequence.h, PathTween.h) and the facade (Tweens.h); this
// header is for the module and its tests. Nodes are never moved (the pool holds them by pointer), a
// killed node stays readable until the end of the step, and a node is only reused with a new
// generation, so callbacks may create and kill tweens freely while the step runs.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Path.h"
#include "engine/tween/Tween.h"

namespace engine {

class World;
class Transform;

namespace detail {

enum class NodeKind : uint8_t { Value, Sequence, Path };

// What a value tween writes.
enum class TweenProperty : uint8_t {
    None,  // an empty tween (delayed calls, virtual floats with onValue)
    Custom,
    Position,
    LocalPosition,
    Scale,
    Rotation,         // Euler, world
    LocalRotation,    // Euler, local
    RotationQ,        // quaternion slerp, world
    LocalRotationQ,   // quaternion slerp, local
    ShakePosition,
    ShakeScale,
    ShakeRotation,
    PunchPosition,
    PunchScale,
    PunchRotation,
    VirtualFloat,
};

struct SequenceEntry {
    TweenId child;                    // none for a callback
    double start = 0;
    double span = 0;                  // the child's delay plus all its loops
    std::function<void()> callback;
};

struct TweenNode {
    // ---- identity and state ----
    uint32_t slot = 0;
    uint32_t generation = 0;
    bool inUse = false;
    bool dead = false;
    bool playing = true;
    bool started = false;    // start values taken, OnStart delivered
    bool completed = false;
    bool delayDone = false;
    bool autoKill = true;
    bool ignoreTimeScale = false;
    bool relative = false;
    bool fromSet = false;    // From() already fixed the start and end
    bool isChild = false;
    NodeKind kind = NodeKind::Value;
    TweenProperty property = TweenProperty::None;
    TweenId parent;

    // ---- timing ----
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    int loops = 1;           // -1: forever
    float duration = 0;      // one loop
    float delay = 0;
    double delayElapsed = 0;
    double position = 0;     // elapsed, without the delay, over all loops
    int completedLoops = 0;

    // ---- binding ----
    ObjectId target;
    ObjectId link;
    ObjectId transform;      // the transform written by shortcuts and path tweens
    std::string name;        // SetId

    // ---- values (up to four floats) ----
    int components = 0;
    float start[4] = {0, 0, 0, 0};
    float end[4] = {0, 0, 0, 0};
    bool alphaOnly = false;
    uint8_t axisMask = 0;    // shortcuts on single axes: bit i = component i is tweened (0 = all)
    RotateMode rotateMode = RotateMode::Fast;
    Quaternion qStart, qEnd;
    std::function<void(float*)> getter;
    std::function<void(const float*)> setter;
    std::function<void(float)> onValue;

    // ---- shake and punch ----
    int vibrato = 10;
    float randomness = 90;   // shake: degrees; punch: elasticity
    bool fadeOut = true;
    uint32_t seed = 0;

    // ---- callbacks ----
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // ---- sequence ----
    std::vector<SequenceEntry> entries;
    double lastEntryStart = 0;
    double seqTime = -1;     // play head within the loop; -1 before the start
    int seqCycle = 0;

    // ---- path ----
    Path path;
    float speed = 0;
    bool moveToPath = false;
    bool orientToPath = false;
    bool pathLocal = false;
    std::string completeMethod;
    std::function<void()> onPathComplete;
    Vector3 lastPathPoint;
};

}  // namespace detail

class TweenManager {
public:
    TweenManager() = default;
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The current world's manager, created (and hooked into the Tweens phase) on first use; Find
    // does not create one (null without a world or before the first tween).
    static TweenManager& Get();
    static TweenManager* Find();

    // Adds the frame hook (once).
    void Install(World& world);
    // One frame step with these deltas (the hook passes the world's scaled and unscaled deltas).
    void Update(double deltaTime, double unscaledDeltaTime);

    // ---- Nodes ----
    detail::TweenNode& Create(detail::NodeKind kind);
    // The live node (not killed) for an id, or null.
    detail::TweenNode* Resolve(TweenId id);
    static TweenId IdOf(const detail::TweenNode& n) { return {n.slot, n.generation}; }

    // ---- Control ----
    void Kill(detail::TweenNode& n, bool complete);
    void Complete(detail::TweenNode& n);
    void Restart(detail::TweenNode& n, bool includeDelay);
    void Rewind(detail::TweenNode& n);
    void Goto(detail::TweenNode& n, double position);
    // Writes the value at an eased fraction without moving the tween (From shows its start value).
    void ApplyAt(detail::TweenNode& n, float eased) { ApplyValue(n, 0, eased); }
    // By target: every tween whose target is `target`, nested ones included (a sequence goes on
    // without them). Complete acts on top-level tweens only. Return how many.
    int KillTarget(ObjectId target, bool complete);
    int CompleteTarget(ObjectId target);
    int PauseTarget(ObjectId target);
    int PlayTarget(ObjectId target);
    int KillById(std::string_view name, bool complete);
    int KillAll(bool complete);
    bool IsTweening(ObjectId target);

    // ---- Sequences ----
    void SequenceAdd(detail::TweenNode& seq, TweenId child, double at, bool isJoin);
    void SequenceAddCallback(detail::TweenNode& seq, double at, std::function<void()> fn);
    void SequenceAddInterval(detail::TweenNode& seq, double seconds, bool prepend);

    // ---- Inspection (tests, benchmarks) ----
    // Live tweens (top-level and nested), and all nodes ever made (the pool's size).
    size_t ActiveCount() const;
    size_t PoolSize() const { return nodes_.size(); }

    Ease defaultEase = Ease::OutQuad;
    bool defaultAutoKill = true;

private:
    void Step(detail::TweenNode& n, double dt);
    // Moves a node to `position` (clamped), starting it first if need be, applying the value and
    // delivering the callbacks due. False when the node died on the way.
    bool GotoPosition(detail::TweenNode& n, double position, bool isFrameStep);
    void Startup(detail::TweenNode& n);
    void Apply(detail::TweenNode& n);
    void ApplyValue(detail::TweenNode& n, int cycle, float eased);
    void ApplyPath(detail::TweenNode& n, int cycle, float eased);
    bool RenderSequence(detail::TweenNode& n);
    bool RenderRange(detail::TweenNode& seq, double from, double to);
    bool GotoChild(detail::TweenNode& seq, detail::TweenNode& child, double t);
    void RewindChildren(detail::TweenNode& seq);
    void KillSilently(detail::TweenNode& n);
    bool BindingDead(const detail::TweenNode& n) const;
    bool Alive(const detail::TweenNode& n, uint32_t generation) const { return n.generation == generation && !n.dead; }
    bool Fire(detail::TweenNode& n, std::function<void()>& fn);
    void Release(detail::TweenNode& n);
    void Compact();
    Transform* TransformOf(const detail::TweenNode& n) const;

    std::vector<std::unique_ptr<detail::TweenNode>> nodes_;
    std::vector<uint32_t> free_;
    std::vector<uint32_t> active_;      // top-level nodes in creation order (may hold dead ones)
    std::vector<uint32_t> pendingFree_; // killed, released at the end of the step
    std::vector<uint32_t> releasing_;
    World* world_ = nullptr;
    int hookId_ = 0;
};

}  // namespace engine
