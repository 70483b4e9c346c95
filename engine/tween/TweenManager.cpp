/*
 * Runs the tweens of one world from a pool of nodes, stepped once a frame by a hook in the Tweens
 * phase. Update advances the top-level nodes, and GotoPosition is the shared path for moving a
 * node: it captures start values on first use, applies the value and fires the callbacks in order.
 * Sequences take the same path, but render by moving their children, which Update skips. Callbacks
 * may kill or create tweens at nearly any point, so killing just marks a node dead and Compact
 * recycles it between steps. After anything that can run user code, callers check Alive, or the
 * bool built on it, before going on.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/PathTween.h"

namespace engine {

using detail::NodeKind;
using detail::TweenNode;
using detail::TweenProperty;

namespace {

// Frame deltas summed in floating point miss a whole duration by a few ulps; a tween this close to
// its end is at its end, so that a 1 s tween at 60 frames per second ends in frame 60, not 61.
constexpr double kEndEpsilon = 1e-6;

uint32_t g_nextGeneration = 1;  // process-wide, so that no id of one world matches a tween of another
// Get fills this pair to save the service lookup; the destructor clears it, so the pointer cannot
// outlive its manager.
World* g_cachedWorld = nullptr;
TweenManager* g_cachedManager = nullptr;

uint32_t NextGeneration() {
    uint32_t g = g_nextGeneration++;
    // Skips 0 when the counter wraps, because Resolve rejects generation 0 as "no tween".
    if (g_nextGeneration == 0) g_nextGeneration = 1;
    return g;
}

double FullDuration(const TweenNode& n) {
    if (n.loops < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(n.duration) * n.loops;
}

// Loop index and the fraction within it at the node's position.
void CycleAt(const TweenNode& n, int& cycle, double& frac) {
    // With a duration of 2 and 3 loops, position 5 gives cycle 2 and fraction 0.5. Position 6
    // would be cycle 3, which does not exist, so it is reported as the end of cycle 2 (fraction
    // 1). A zero duration counts as already at its end.
    const double d = n.duration;
    if (d <= 0) {
        cycle = 0;
        frac = 1;
        return;
    }
    double c = std::floor(n.position / d);
    if (n.loops > 0 && c >= n.loops) {
        cycle = n.loops - 1;
        frac = 1;
        return;
    }
    cycle = static_cast<int>(c);
    frac = std::clamp((n.position - c * d) / d, 0.0, 1.0);
}

// Counts finished loops, unlike CycleAt, which gives the index of the loop being played: at the
// very end of 3 loops this returns 3 and CycleAt gives 2.
int LoopsDone(const TweenNode& n) {
    double full = FullDuration(n);
    if (n.loops > 0 && n.position >= full) return n.loops;
    if (n.duration <= 0) return 0;
    return static_cast<int>(std::floor(n.position / n.duration));
}

// A stateless hash of (seed, k) in [0, 1): shakes pick their random points without storing them.
float Hash01(uint32_t seed, uint32_t k) {
    uint64_t z = (static_cast<uint64_t>(seed) << 32 | k) + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 24 bits fit a float's mantissa exactly, so the quotient cannot round up to 1.
    return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
}

Vector3 ShakePoint(const TweenNode& n, int k, int segments) {
    // The first and last points are zero, which makes a shake leave from the origin and land back
    // on it even without fade-out.
    if (k <= 0 || k >= segments) return {};
    float amplitude = n.fadeOut ? 1.0f - static_cast<float>(k) / segments : 1.0f;
    // Successive points lie on roughly opposite sides; `randomness` widens the spread.
    float base = Hash01(n.seed, 0) * 360.0f;
    // Each k adds half a turn to the shared base angle, then up to `randomness` degrees either
    // way. Point k hashes with 2k and 2k + 1, so for k of 1 and up the draws do not collide with
    // the base angle's index 0.
    float angle = (base + 180.0f * k + (Hash01(n.seed, 2 * k) * 2.0f - 1.0f) * n.randomness) * Mathf::Deg2Rad;
    float side = (k % 2 == 0) ? 1.0f : -1.0f;
    float zMag = 0.5f + 0.5f * Hash01(n.seed, 2 * k + 1);
    return Vector3{std::cos(angle) * n.end[0], std::sin(angle) * n.end[1], side * zMag * n.end[2]} * amplitude;
}

Vector3 ShakeOffset(const TweenNode& n, float e) {
    // Vibrato 10 over 0.5 s gives 5 segments. At e = 0.5, x is 2.5, so the offset lies halfway
    // between points 2 and 3. At least two segments are needed, since with one both ends would be
    // zero and nothing would move.
    int segments = std::max(2, static_cast<int>(std::lround(n.vibrato * n.duration)));
    float x = Mathf::Clamp01(e) * segments;
    int k = std::min(static_cast<int>(x), segments - 1);
    float s = x - k;
    s = s * s * (3.0f - 2.0f * s);  // smooth between points
    return Vector3::LerpUnclamped(ShakePoint(n, k, segments), ShakePoint(n, k + 1, segments), s);
}

Vector3 PunchOffset(const TweenNode& n, float e) {
    // The sine makes `vibrato` half swings, alternately toward the punch and away from it, and the
    // factor (1 - e) shrinks them to zero at the end. With vibrato 10, e = 0.05 is the first peak,
    // at 0.95 of the punch.
    float w = std::sin(Mathf::PI * static_cast<float>(std::max(1, n.vibrato)) * e);
    // Punches keep their elasticity in `randomness`: 0 removes the swing past the start value, 1
    // leaves it at full size.
    if (w < 0) w *= n.randomness;  // elasticity
    return Vector3{n.end[0], n.end[1], n.end[2]} * (w * (1.0f - e));
}

}  // namespace

TweenManager::~TweenManager() {
    if (g_cachedManager == this) {
        g_cachedManager = nullptr;
        g_cachedWorld = nullptr;
    }
}

TweenManager& TweenManager::Get() {
    World* w = World::Current();
    assert(w && "tweens need a world");
    if (w == g_cachedWorld && g_cachedManager) return *g_cachedManager;
    TweenManager& m = w->Service<TweenManager>();
    if (!m.world_) m.Install(*w);
    g_cachedWorld = w;
    g_cachedManager = &m;
    return m;
}

// Unlike Get, returns null when there is no world, and does not install the frame hook.
TweenManager* TweenManager::Find() {
    World* w = World::Current();
    if (!w) return nullptr;
    if (w == g_cachedWorld && g_cachedManager) return g_cachedManager;
    return w->FindService<TweenManager>();
}

void TweenManager::Install(World& world) {
    // A second call must not add another hook, or the tweens would advance twice a frame.
    if (world_) return;
    world_ = &world;
    hookId_ = world.AddHook(FramePhase::Tweens, [this] {
        const TimeState& t = world_->time();
        Update(t.deltaTime, t.unscaledDeltaTime);
    });
}

// ---------------------------------------------------------------- pool

TweenNode& TweenManager::Create(NodeKind kind) {
    uint32_t slot;
    if (free_.empty()) {
        slot = static_cast<uint32_t>(nodes_.size());
        // Nodes are held by pointer, so a TweenNode& stays valid when a callback creates tweens
        // and this vector grows.
        nodes_.push_back(std::make_unique<TweenNode>());
        nodes_.back()->slot = slot;
    } else {
        slot = free_.back();
        free_.pop_back();
    }
    TweenNode& n = *nodes_[slot];
    n.inUse = true;
    n.generation = NextGeneration();
    n.kind = kind;
    // Sequences and paths start out linear; the configurable default ease applies to value tweens
    // alone.
    n.ease = kind == NodeKind::Value ? defaultEase : Ease::Linear;
    n.autoKill = defaultAutoKill;
    active_.push_back(slot);
    return n;
}

TweenNode* TweenManager::Resolve(TweenId id) {
    if (id.generation == 0 || id.slot >= nodes_.size()) return nullptr;
    TweenNode* n = nodes_[id.slot].get();
    // A killed node stops resolving at once, although its slot is not recycled until the next
    // Compact.
    if (!n->inUse || n->dead || n->generation != id.generation) return nullptr;
    return n;
}

void TweenManager::Release(TweenNode& n) {
    // Keep the buffers of the reusable containers: a warm pool allocates nothing.
    uint32_t slot = n.slot;
    uint32_t generation = n.generation;
    std::vector<detail::SequenceEntry> entries = std::move(n.entries);
    entries.clear();
    Path path = std::move(n.path);
    path.Assign({}, PathCurve::Linear);
    std::string name = std::move(n.name);
    name.clear();
    n = TweenNode{};  // destroys the callbacks (and what they captured)
    n.slot = slot;
    n.generation = generation;  // stale ids keep failing: inUse is false until the next Create
    n.entries = std::move(entries);
    n.path = std::move(path);
    n.name = std::move(name);
    free_.push_back(slot);
}

void TweenManager::Compact() {
    // Must come before the release loop: Release resets the dead flag tested here, and a freed
    // slot would then look like a live entry. Children leave the list because their sequence
    // drives them.
    std::erase_if(active_, [this](uint32_t s) {
        const TweenNode& n = *nodes_[s];
        return n.dead || n.isChild;
    });
    // Destroying a callback's captures can kill further tweens and queue more slots, so batches
    // are swapped out and released until the queue stays empty.
    while (!pendingFree_.empty()) {
        releasing_.swap(pendingFree_);
        for (uint32_t s : releasing_) Release(*nodes_[s]);
        releasing_.clear();
    }
}

// Counts sequence children, paused tweens and completed tweens that were kept, not just the ones
// being stepped.
size_t TweenManager::ActiveCount() const {
    size_t c = 0;
    for (auto& n : nodes_)
        if (n->inUse && !n->dead) ++c;
    return c;
}

// ---------------------------------------------------------------- frame

void TweenManager::Update(double deltaTime, double unscaledDeltaTime) {
    Compact();
    const size_t count = active_.size();  // tweens made during the step start next frame
    for (size_t i = 0; i < count; ++i) {
        // Indexed afresh on each pass because callbacks may append to active_ and move its
        // storage. Nothing is erased until the Compact after the loop, so the indices below
        // `count` hold.
        TweenNode* n = nodes_[active_[i]].get();
        if (n->dead || n->isChild || !n->playing || n->completed) continue;
        if (BindingDead(*n)) {
            KillSilently(*n);
            continue;
        }
        Step(*n, n->ignoreTimeScale ? unscaledDeltaTime : deltaTime);
    }
    Compact();
}

void TweenManager::Step(TweenNode& n, double dt) {
    if (!n.delayDone) {
        n.delayElapsed += dt;
        if (n.delayElapsed + kEndEpsilon < n.delay) return;
        // Time left over from the delay goes into the tween: with a delay of 0.5, elapsed 0.48 and
        // a step of 0.03, the tween starts at 0.01 and not at 0.
        dt = std::max(0.0, n.delayElapsed - n.delay);
        n.delayDone = true;
    }
    GotoPosition(n, n.position + dt, true);
}

bool TweenManager::Fire(TweenNode& n, std::function<void()>& fn) {
    const uint32_t generation = n.generation;
    if (fn) {
        // Called from a local: the callback may replace itself or kill its tween.
        std::function<void()> local = std::move(fn);
        fn = nullptr;
        local();
        // Put back only if the callback set no replacement and the node still belongs to the same
        // tween. While it runs the member is empty, so a callback that moves its own tween is not
        // called recursively.
        if (!fn && n.generation == generation) fn = std::move(local);
    }
    return Alive(n, generation);
}

// Slot 0 means nothing is bound. One destroyed object among target, link and transform is enough
// to end the tween.
bool TweenManager::BindingDead(const TweenNode& n) const {
    return (n.target.slot && !Object::Resolve(n.target)) || (n.link.slot && !Object::Resolve(n.link)) ||
           (n.transform.slot && !Object::Resolve(n.transform));
}

Transform* TweenManager::TransformOf(const TweenNode& n) const {
    return static_cast<Transform*>(Object::Resolve(n.transform));
}

// Moves a node to an absolute position, delay excluded, and fires what is due in the order start,
// update, step complete, complete. Returns false once the tween has been killed, and the caller
// must then stop working on it.
bool TweenManager::GotoPosition(TweenNode& n, double position, bool /*isFrameStep*/) {
    const uint32_t generation = n.generation;
    if (!n.started) {
        // Startup comes before FullDuration because a speed-based path gets its duration there.
        // `started` is set before OnStart, so a callback that moves this tween does not capture
        // the start values again.
        Startup(n);
        if (!Alive(n, generation)) return false;
        n.started = true;
        if (!Fire(n, n.onStart)) return false;
    }
    const double full = FullDuration(n);
    position = std::max(0.0, position);
    if (std::isfinite(full) && position > full - kEndEpsilon) position = full;
    n.position = position;
    // Moving back from the end makes the tween able to complete again.
    if (!(position >= full)) n.completed = false;
    Apply(n);
    if (!Alive(n, generation)) return false;
    if (!Fire(n, n.onUpdate)) return false;
    const int done = LoopsDone(n);
    // Going backward lowers the count without callbacks, so loops played again report again. Going
    // forward fires once per loop crossed: from 1 to 3 finished loops, OnStepComplete runs twice.
    if (done < n.completedLoops) n.completedLoops = done;
    while (n.completedLoops < done) {
        ++n.completedLoops;
        if (!Fire(n, n.onStepComplete)) return false;
    }
    if (position >= full && !n.completed) {
        // Set before the callback, so calling Complete from inside OnComplete does nothing.
        n.completed = true;
        if (!Fire(n, n.onComplete)) return false;
        // A finished child is kept for its sequence, which may still rewind or loop it; it dies
        // with the sequence.
        if (n.autoKill && !n.isChild) {
            Kill(n, false);
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------- values

namespace {

// The current value of a node's property, as floats (and a quaternion for slerp tweens).
bool ReadProperty(const TweenNode& n, Transform* t, float* out, Quaternion& q) {
    auto store3 = [out](Vector3 v) { out[0] = v.x; out[1] = v.y; out[2] = v.z; };
    switch (n.property) {
        case TweenProperty::None:
        case TweenProperty::VirtualFloat: return true;
        case TweenProperty::Custom:
            n.getter(out);
            return true;
        default: break;
    }
    if (!t) return false;
    switch (n.property) {
        case TweenProperty::Position: store3(t->position()); break;
        case TweenProperty::LocalPosition:
        case TweenProperty::ShakePosition:
        case TweenProperty::PunchPosition: store3(t->localPosition()); break;
        case TweenProperty::Scale:
        case TweenProperty::ShakeScale:
        case TweenProperty::PunchScale: store3(t->localScale()); break;
        case TweenProperty::Rotation: store3(t->eulerAngles()); break;
        case TweenProperty::LocalRotation:
        case TweenProperty::ShakeRotation:
        case TweenProperty::PunchRotation: store3(t->localEulerAngles()); break;
        case TweenProperty::RotationQ: q = t->rotation(); break;
        case TweenProperty::LocalRotationQ: q = t->localRotation(); break;
        default: break;
    }
    return true;
}

// Relies on the shake and punch values being contiguous in the enum; ApplyValue also relies on the
// shakes coming before the punches.
bool IsShakeOrPunch(TweenProperty p) {
    return p >= TweenProperty::ShakePosition && p <= TweenProperty::PunchRotation;
}

}  // namespace

// Captures start values at the first move, not at creation, so a delayed tween or a later sequence
// entry begins from wherever the object is by then.
void TweenManager::Startup(TweenNode& n) {
    if (n.kind == NodeKind::Sequence) return;
    Transform* t = TransformOf(n);
    if (n.transform.slot && !t) {
        KillSilently(n);
        return;
    }
    if (n.kind == NodeKind::Path) {
        if (n.moveToPath) {
            Vector3 here = n.pathLocal ? t->localPosition() : t->position();
            // Adds the current position as the first point unless the path already begins there
            // (within 1e-5 units). This precedes the speed calculation so that the extra leg
            // counts toward the length: 10 units at speed 5 take 2 s.
            if (n.path.points().empty() || (n.path.points().front() - here).sqrMagnitude() > 1e-10f) n.path.Prepend(here);
        }
        if (n.speed > 0) n.duration = n.path.length() / n.speed;
        n.lastPathPoint = n.path.PointAtDistance(0);
        return;
    }
    // From has already fixed both ends, so reading the current value here would overwrite them.
    if (n.fromSet) return;
    if (IsShakeOrPunch(n.property)) {
        Quaternion unused;
        ReadProperty(n, t, n.start, unused);  // the origin; `end` holds the strength
        return;
    }
    float cur[4] = {0, 0, 0, 0};
    Quaternion q;
    ReadProperty(n, t, cur, q);
    if (n.property == TweenProperty::RotationQ || n.property == TweenProperty::LocalRotationQ) {
        n.qStart = q;
        // The relative rotation is multiplied on the right of the current one, so it turns about
        // the object's own axes.
        if (n.relative) n.qEnd = q * n.qEnd;
        return;
    }
    // A virtual float has nothing to read back; its start value is already in the node.
    if (n.property == TweenProperty::VirtualFloat || n.property == TweenProperty::None) return;
    for (int i = 0; i < n.components; ++i) {
        n.start[i] = cur[i];
        bool tweened = n.axisMask == 0 || (n.axisMask >> i & 1);
        // Channels outside the mask, and the colour channels of an alpha tween, end where they
        // start and so do not move.
        if (!tweened || (n.alphaOnly && i < 3)) n.end[i] = cur[i];
        else if (n.relative) n.end[i] += cur[i];
    }
    bool euler = n.property == TweenProperty::Rotation || n.property == TweenProperty::LocalRotation;
    if (euler && n.rotateMode == RotateMode::Fast && !n.relative)
        for (int i = 0; i < 3; ++i) n.end[i] = n.start[i] + Mathf::DeltaAngle(n.start[i], n.end[i]);
}

void TweenManager::Apply(TweenNode& n) {
    if (n.kind == NodeKind::Sequence) {
        RenderSequence(n);
        return;
    }
    int cycle;
    double frac;
    CycleAt(n, cycle, frac);
    // Mirrored before easing, so the return loop retraces the same curve backward: with a duration
    // of 1, position 1.25 is cycle 1 at 0.25 and is evaluated at 0.75.
    if (n.loopType == LoopType::Yoyo && cycle % 2 == 1) frac = 1.0 - frac;
    float eased = Easing::Evaluate(n.ease, static_cast<float>(frac));
    if (n.kind == NodeKind::Path) ApplyPath(n, cycle, eased);
    else ApplyValue(n, cycle, eased);
}

void TweenManager::ApplyValue(TweenNode& n, int cycle, float e) {
    if (n.property == TweenProperty::None) return;
    const uint32_t generation = n.generation;
    float v[4];
    const float inc = n.loopType == LoopType::Incremental ? static_cast<float>(cycle) : 0.0f;
    // Written as a weighted sum so that e = 1 yields the end value exactly. Incremental loops add
    // the whole distance once per finished loop: from 0 to 10, cycle 2 at e = 0.5 gives 5 + 20 =
    // 25.
    for (int i = 0; i < 4; ++i) v[i] = n.start[i] * (1.0f - e) + n.end[i] * e + (n.end[i] - n.start[i]) * inc;

    if (n.property == TweenProperty::VirtualFloat) {
        if (!n.onValue) return;
        // Moved out for the call and put back under the same conditions as in Fire, since user
        // code may replace it meanwhile.
        std::function<void(float)> local = std::move(n.onValue);
        local(v[0]);
        if (n.generation == generation && !n.onValue) n.onValue = std::move(local);
        return;
    }
    if (n.property == TweenProperty::Custom) {
        if (!n.setter) return;
        if (n.alphaOnly) {
            // Only alpha is ours: the colour may change meanwhile.
            float cur[4];
            n.getter(cur);
            cur[3] = v[3];
            std::copy(cur, cur + 4, v);
        }
        std::function<void(const float*)> local = std::move(n.setter);
        local(v);
        if (n.generation == generation && !n.setter) n.setter = std::move(local);
        return;
    }
    Transform* t = TransformOf(n);
    if (!t) {
        KillSilently(n);
        return;
    }
    // Axes outside the mask are read again at each application, so an x tween and a y tween can
    // run on one transform without undoing each other. Bit i stands for component i, and a mask of
    // 0 means all three.
    auto merge = [&n, &v](Vector3 current) {
        if (n.axisMask == 0) return Vector3{v[0], v[1], v[2]};
        float c[3] = {current.x, current.y, current.z};
        for (int i = 0; i < 3; ++i)
            if (n.axisMask >> i & 1) c[i] = v[i];
        return Vector3{c[0], c[1], c[2]};
    };
    switch (n.property) {
        case TweenProperty::Position: t->SetPosition(merge(t->position())); break;
        case TweenProperty::LocalPosition: t->SetLocalPosition(merge(t->localPosition())); break;
        case TweenProperty::Scale: t->SetLocalScale(merge(t->localScale())); break;
        case TweenProperty::Rotation: t->SetEulerAngles(merge(t->eulerAngles())); break;
        case TweenProperty::LocalRotation: t->SetLocalEulerAngles(merge(t->localEulerAngles())); break;
        case TweenProperty::RotationQ: t->SetRotation(Quaternion::Slerp(n.qStart, n.qEnd, e)); break;
        case TweenProperty::LocalRotationQ: t->SetLocalRotation(Quaternion::Slerp(n.qStart, n.qEnd, e)); break;
        default: {
            Vector3 origin{n.start[0], n.start[1], n.start[2]};
            bool shake = n.property <= TweenProperty::ShakeRotation;
            // Computed from the captured origin rather than the current value, so offsets do not
            // pile up. Both offsets are zero at e = 1, which puts the transform back where it
            // began.
            Vector3 value = origin + (shake ? ShakeOffset(n, e) : PunchOffset(n, e));
            switch (n.property) {
                case TweenProperty::ShakePosition:
                case TweenProperty::PunchPosition: t->SetLocalPosition(value); break;
                case TweenProperty::ShakeScale:
                case TweenProperty::PunchScale: t->SetLocalScale(value); break;
                default: t->SetLocalEulerAngles(value); break;
            }
        }
    }
}

void TweenManager::ApplyPath(TweenNode& n, int cycle, float e) {
    Transform* t = TransformOf(n);
    if (!t) {
        KillSilently(n);
        return;
    }
    // The eased fraction is applied to the length, so with a linear ease the speed is even along
    // the whole path, however its points are spaced.
    float distance = e * n.path.length();
    Vector3 p = n.path.PointAtDistance(distance);
    if (n.pathLocal) t->SetLocalPosition(p);
    else t->SetPosition(p);
    if (n.orientToPath) {
        Vector3 dir = n.path.TangentAtDistance(distance);
        if (n.loopType == LoopType::Yoyo && cycle % 2 == 1) dir = -dir;
        // The tangent of a local path is in the parent's space, while the orientation below is set
        // in world space.
        if (n.pathLocal && t->parent()) dir = t->parent()->TransformDirection(dir);
        // A zero tangent gives no direction, so the previous rotation is kept.
        if (dir.sqrMagnitude() > 0) {
            if (PathTween::Is2DMode()) t->SetUp(dir);
            else t->SetRotation(Quaternion::LookRotation(dir, Vector3::up()));
        }
    }
    n.lastPathPoint = p;
}

// ---------------------------------------------------------------- sequences

bool TweenManager::RenderSequence(TweenNode& n) {
    const uint32_t generation = n.generation;
    const double d = n.duration;
    int cycle = 0;
    double local = 0;
    if (d > 0) {
        double c = std::floor(n.position / d);
        if (n.loops > 0 && c >= n.loops) {
            cycle = n.loops - 1;
            local = d;
        } else {
            cycle = static_cast<int>(c);
            local = std::clamp(n.position - c * d, 0.0, d);
        }
    }
    auto backward = [&n](int c) { return n.loopType == LoopType::Yoyo && c % 2 == 1; };
    if (cycle < n.seqCycle) {  // sent back to an earlier loop: start over
        RewindChildren(n);
        if (!Alive(n, generation)) return false;
        n.seqCycle = 0;
        n.seqTime = -1;
    }
    // Plays out the loops that a large step jumps over. With a duration of 2, going from the start
    // to position 5 renders up to 2, rewinds, renders up to 2 again, rewinds, then renders up to
    // 1.
    while (n.seqCycle < cycle) {
        double loopEnd = backward(n.seqCycle) ? 0.0 : d;
        if (!RenderRange(n, n.seqTime, loopEnd)) return false;
        n.seqTime = loopEnd;
        ++n.seqCycle;
        // A yoyo loop begins where the previous one ended, so its children must stay as they are.
        if (n.loopType != LoopType::Yoyo) {
            RewindChildren(n);
            if (!Alive(n, generation)) return false;
            n.seqTime = -1;
        }
    }
    // In a backward loop the head runs from the end to 0: with a duration of 2, position 3 is
    // cycle 1 with local time 1, so the head moves from 2 to 1.
    double head = backward(cycle) ? d - local : local;
    if (!RenderRange(n, n.seqTime, head)) return false;
    n.seqTime = head;
    return true;
}

bool TweenManager::RenderRange(TweenNode& seq, double from, double to) {
    const uint32_t generation = seq.generation;
    const size_t count = seq.entries.size();  // fixed once the sequence has started
    if (to >= from) {
        for (size_t i = 0; i < count; ++i) {
            detail::SequenceEntry& e = seq.entries[i];
            const double s = e.start, end = e.start + e.span;
            if (e.child.generation == 0) {
                // The range excludes `from` and includes `to`, so a callback on the border of two
                // steps fires once.
                if (from < s && s <= to && !Fire(seq, e.callback)) return false;
                continue;
            }
            // Skips children not reached yet and those already brought to their end. A child whose
            // end falls inside the range is still visited, and the clamp lands it exactly there.
            if (to < s || from >= end) continue;
            TweenNode* c = Resolve(e.child);
            if (c && !GotoChild(seq, *c, std::clamp(to - s, 0.0, e.span))) return false;
        }
    } else {
        // Backward, later entries go first, so where children share a property the earliest has
        // the last word. Sequence callbacks do not run in this direction.
        for (size_t i = count; i-- > 0;) {
            detail::SequenceEntry& e = seq.entries[i];
            if (e.child.generation == 0) continue;
            const double s = e.start, end = e.start + e.span;
            if (to >= end || from <= s) continue;
            TweenNode* c = Resolve(e.child);
            if (c && !GotoChild(seq, *c, std::clamp(to - s, 0.0, e.span))) return false;
        }
    }
    return Alive(seq, generation);
}

// The result tells whether the sequence survives, not the child: a child killed on the way does
// not stop its siblings.
bool TweenManager::GotoChild(TweenNode& seq, TweenNode& child, double t) {
    const uint32_t generation = seq.generation;
    if (BindingDead(child)) {
        KillSilently(child);
        return Alive(seq, generation);
    }
    double p = t - child.delay;
    if (p < 0) {
        // Within the child's delay a started child is held at its beginning. One that has not
        // started is left alone, because moving it would capture its start values too early.
        if (child.started) GotoPosition(child, 0, false);
    } else {
        GotoPosition(child, p, false);
    }
    return Alive(seq, generation);
}

void TweenManager::RewindChildren(TweenNode& seq) {
    const uint32_t generation = seq.generation;
    // Latest first, so that when several children move the same property the value left behind is
    // the earliest child's start value.
    for (size_t i = seq.entries.size(); i-- > 0;) {
        TweenNode* c = Resolve(seq.entries[i].child);
        if (!c || !c->started) continue;
        if (c->kind == NodeKind::Sequence) {
            RewindChildren(*c);
            c->seqCycle = 0;
            c->seqTime = -1;
        }
        GotoPosition(*c, 0, false);
        c->completedLoops = 0;
        if (!Alive(seq, generation)) return;
    }
}

void TweenManager::SequenceAdd(TweenNode& seq, TweenId childId, double at, bool isJoin) {
    if (seq.started) {
        Log::Error("tween", "a sequence cannot change after it has started; the tween is left out");
        return;
    }
    TweenNode* c = Resolve(childId);
    if (!c) return;  // a stale handle: nothing to add
    bool cycle = c == &seq;
    // Walks up the chain of parents: putting a sequence inside itself or one of its own
    // descendants would make rendering and killing recurse without end.
    for (TweenNode* p = &seq; p && !cycle && p->isChild; p = Resolve(p->parent)) cycle = Resolve(p->parent) == c;
    if (cycle || c->isChild || c->started) {
        Log::Error("tween", "a tween added to a sequence must be new and not in another sequence; left out");
        return;
    }
    // An endless child would give the sequence an infinite length, so it plays once instead.
    if (c->loops < 0) c->loops = 1;
    c->isChild = true;
    c->parent = IdOf(seq);
    const double start = isJoin ? seq.lastEntryStart : at;
    // The child's delay and loops count toward its span: a delay of 0.5 with 2 loops of 1 s spans
    // 2.5, and placed at 2 it stretches the sequence to at least 4.5.
    const double span = c->delay + FullDuration(*c);
    seq.entries.push_back({childId, start, span, {}});
    seq.lastEntryStart = start;
    seq.duration = static_cast<float>(std::max<double>(seq.duration, start + span));
}

void TweenManager::SequenceAddCallback(TweenNode& seq, double at, std::function<void()> fn) {
    if (seq.started) {
        Log::Error("tween", "a sequence cannot change after it has started; the callback is left out");
        return;
    }
    // The empty id marks the entry as a callback. lastEntryStart is untouched, so a later join
    // still lines up with the last added tween.
    seq.entries.push_back({TweenId{}, std::max(0.0, at), 0, std::move(fn)});
    seq.duration = static_cast<float>(std::max(static_cast<double>(seq.duration), at));
}

void TweenManager::SequenceAddInterval(TweenNode& seq, double seconds, bool prepend) {
    if (seq.started) {
        Log::Error("tween", "a sequence cannot change after it has started; the interval is left out");
        return;
    }
    seconds = std::max(0.0, seconds);
    if (prepend) {
        // Prepending pushes the existing entries back; appending just lengthens the sequence and
        // leaves silent time at its end.
        for (auto& e : seq.entries) e.start += seconds;
        seq.lastEntryStart += seconds;
    }
    seq.duration += static_cast<float>(seconds);
}

// ---------------------------------------------------------------- control

void TweenManager::Kill(TweenNode& n, bool complete) {
    if (n.dead) return;
    if (complete && !n.completed) {
        Complete(n);
        // Completing may already have killed the tween, through auto-kill or a callback, and
        // OnKill must not run twice.
        if (n.dead) return;
    }
    // Marked dead before any callback runs, so a nested Kill returns at once. Children are killed
    // first, which puts their OnKill ahead of the sequence's own.
    n.dead = true;
    pendingFree_.push_back(n.slot);
    for (auto& e : n.entries)
        if (TweenNode* c = Resolve(e.child)) Kill(*c, false);
    Fire(n, n.onKill);
}

void TweenManager::KillSilently(TweenNode& n) {
    if (n.dead) return;
    n.dead = true;
    pendingFree_.push_back(n.slot);
    for (auto& e : n.entries)
        if (TweenNode* c = Resolve(e.child)) KillSilently(*c);
}

void TweenManager::Complete(TweenNode& n) {
    if (n.dead || n.completed) return;
    // Turns an endless tween into one that ends with its current loop: at position 2.5 with a
    // duration of 1, loops becomes 3 and the tween completes at 3.
    if (n.loops < 0) n.loops = (n.duration > 0 ? static_cast<int>(std::floor(n.position / n.duration)) : 0) + 1;
    n.delayDone = true;
    GotoPosition(n, FullDuration(n), false);
}

void TweenManager::Restart(TweenNode& n, bool includeDelay) {
    if (n.dead) return;
    const uint32_t generation = n.generation;
    // A tween that has not started has nothing to undo, and it still captures its start values
    // when it first moves.
    if (n.started) {
        GotoPosition(n, 0, false);
        if (!Alive(n, generation)) return;
        if (n.kind == NodeKind::Sequence) {
            n.seqCycle = 0;
            n.seqTime = -1;  // so that what lies at time 0 plays again
        }
    }
    n.completed = false;
    n.completedLoops = 0;
    if (includeDelay) {
        n.delayDone = false;
        n.delayElapsed = 0;
    }
    n.playing = true;
}

void TweenManager::Rewind(TweenNode& n) {
    Restart(n, true);
    // Restart leaves the tween playing, so it is paused afterwards, unless a callback killed it on
    // the way.
    if (!n.dead) n.playing = false;
}

void TweenManager::Goto(TweenNode& n, double position) {
    if (n.dead) return;
    n.delayDone = true;
    GotoPosition(n, position, false);
}

int TweenManager::KillTarget(ObjectId target, bool complete) {
    if (target.slot == 0) return 0;
    int count = 0;
    // Looped by index with the size read each time, because OnKill and OnComplete may create
    // tweens and grow nodes_.
    for (size_t i = 0; i < nodes_.size(); ++i) {
        TweenNode& n = *nodes_[i];
        if (n.inUse && !n.dead && n.target == target) {
            // A child is killed without completing, since its position belongs to the sequence.
            Kill(n, complete && !n.isChild);
            ++count;
        }
    }
    return count;
}

int TweenManager::CompleteTarget(ObjectId target) {
    if (target.slot == 0) return 0;
    int count = 0;
    for (size_t i = 0; i < nodes_.size(); ++i) {
        TweenNode& n = *nodes_[i];
        if (n.inUse && !n.dead && !n.isChild && !n.completed && n.target == target) {
            Complete(n);
            ++count;
        }
    }
    return count;
}

int TweenManager::PauseTarget(ObjectId target) {
    int count = 0;
    for (auto& p : nodes_)
        if (p->inUse && !p->dead && !p->isChild && target.slot && p->target == target) {
            p->playing = false;
            ++count;
        }
    return count;
}

int TweenManager::PlayTarget(ObjectId target) {
    int count = 0;
    for (auto& p : nodes_)
        if (p->inUse && !p->dead && !p->isChild && target.slot && p->target == target && !p->completed) {
            p->playing = true;
            ++count;
        }
    return count;
}

int TweenManager::KillById(std::string_view name, bool complete) {
    int count = 0;
    for (size_t i = 0; i < nodes_.size(); ++i) {
        TweenNode& n = *nodes_[i];
        // Unnamed tweens are excluded, so an empty name does not match them all.
        if (n.inUse && !n.dead && !n.name.empty() && n.name == name) {
            Kill(n, complete && !n.isChild);
            ++count;
        }
    }
    return count;
}

int TweenManager::KillAll(bool complete) {
    int count = 0;
    for (size_t i = 0; i < nodes_.size(); ++i) {
        TweenNode& n = *nodes_[i];
        // Children die with their sequence and are not counted separately.
        if (n.inUse && !n.dead && !n.isChild) {
            Kill(n, complete);
            ++count;
        }
    }
    return count;
}

// Paused, delayed and sequenced tweens count as tweening; one kept after completion does not.
bool TweenManager::IsTweening(ObjectId target) {
    for (auto& p : nodes_)
        if (p->inUse && !p->dead && target.slot && p->target == target && !p->completed) return true;
    return false;
}

}  // namespace engine
