#pragma once
// Tween: a handle to one pooled tween of the current world's tween facility (TweenManager), and the
// factory functions that start tweens (transform shortcuts, getter/setter tweens, shakes, punches).
//
// Ownership: the world's TweenManager owns every tween; a handle is a slot index plus a generation.
// Once the tween is killed (or recycled into a new tween) the handle reads as inactive and every call
// on it is a harmless no-op, so a stale handle never touches another tween. Handles are cheap values.
//
// A tween starts playing at once (in the next Tweens phase of the frame); options are chained on the
// returned handle before that. A tween bound to an object (SetTarget, SetLink; transform shortcuts
// bind to their transform) is killed silently, with no callback, as soon as that object is destroyed.
//
// Ending a tween:
//   Kill()      ends it where it is. OnComplete does NOT run; OnKill runs.
//   Kill(true)  same as Complete() followed by the kill.
//   Complete()  jumps to the end value (all loops; an infinite tween: the end of its current loop),
//               runs OnUpdate and then OnComplete, and kills it when auto-kill is on (the default).
// Both take effect at once: no callback of that tween runs afterwards, not even later in the frame.
//
// During any callback (OnStart, OnUpdate, OnStepComplete, OnComplete, OnKill, sequence callbacks) any
// tween may be created, killed or completed, the running one included.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

class Transform;

struct TweenId {
    uint32_t slot = 0;
    uint32_t generation = 0;  // 0: no tween
    constexpr bool operator==(const TweenId&) const = default;
};

enum class LoopType { Restart, Yoyo, Incremental };
// Fast: the shortest way to the end angles. FastBeyond360: the Euler angles as given (720 = two turns).
enum class RotateMode { Fast, FastBeyond360 };

namespace detail {
enum class TweenCallback { Start, Update, StepComplete, Complete, Kill };
// Operations by id; each is a no-op (false, 0) on an inactive id.
void TweenSetEase(TweenId id, Ease ease);
void TweenSetLoops(TweenId id, int loops, LoopType type);
void TweenSetDelay(TweenId id, float seconds);
void TweenSetUpdate(TweenId id, bool ignoreTimeScale);
void TweenSetRelative(TweenId id, bool relative);
void TweenFrom(TweenId id, bool relative);
void TweenSetCallback(TweenId id, TweenCallback which, std::function<void()> fn);
void TweenSetTarget(TweenId id, ObjectId target);
void TweenSetLink(TweenId id, ObjectId link);
void TweenSetId(TweenId id, std::string_view name);
void TweenSetAutoKill(TweenId id, bool autoKill);
void TweenKill(TweenId id, bool complete);
void TweenComplete(TweenId id);
void TweenPause(TweenId id);
void TweenPlay(TweenId id);
void TweenRestart(TweenId id, bool includeDelay);
void TweenRewind(TweenId id);
void TweenGoto(TweenId id, float seconds, bool andPlay);
bool TweenIsActive(TweenId id);
bool TweenIsPlaying(TweenId id);
bool TweenIsComplete(TweenId id);
float TweenDuration(TweenId id, bool includeLoops);
float TweenElapsed(TweenId id, bool includeLoops);
int TweenCompletedLoops(TweenId id);

// Getter/setter tweens, type-erased to float arrays of `components` floats.
TweenId CreateCustom(std::function<void(float*)> get, std::function<void(const float*)> set, const float* end,
                     int components, float duration, bool alphaOnly);

template <class T> struct TweenValueTraits;
template <> struct TweenValueTraits<float> {
    static constexpr int n = 1;
    static void Store(float v, float* o) { o[0] = v; }
    static float Load(const float* i) { return i[0]; }
};
template <> struct TweenValueTraits<Vector2> {
    static constexpr int n = 2;
    static void Store(Vector2 v, float* o) { o[0] = v.x; o[1] = v.y; }
    static Vector2 Load(const float* i) { return {i[0], i[1]}; }
};
template <> struct TweenValueTraits<Vector3> {
    static constexpr int n = 3;
    static void Store(Vector3 v, float* o) { o[0] = v.x; o[1] = v.y; o[2] = v.z; }
    static Vector3 Load(const float* i) { return {i[0], i[1], i[2]}; }
};
template <> struct TweenValueTraits<Color> {
    static constexpr int n = 4;
    static void Store(Color v, float* o) { o[0] = v.r; o[1] = v.g; o[2] = v.b; o[3] = v.a; }
    static Color Load(const float* i) { return {i[0], i[1], i[2], i[3]}; }
};
}  // namespace detail

// The options and controls shared by tweens and sequences; each option returns the handle for
// chaining. Set options before the tween's first frame (and before adding it to a sequence).
template <class Self>
class TweenHandle {
public:
    TweenId id() const { return id_; }
    // True while the tween exists (not killed); a completed tween with auto-kill off stays active.
    bool IsActive() const { return detail::TweenIsActive(id_); }
    explicit operator bool() const { return IsActive(); }
    bool IsPlaying() const { return detail::TweenIsPlaying(id_); }
    bool IsComplete() const { return detail::TweenIsComplete(id_); }
    // One loop's duration, or all loops (infinity for infinite loops); without the delay.
    float Duration(bool includeLoops = true) const { return detail::TweenDuration(id_, includeLoops); }
    float Elapsed(bool includeLoops = true) const { return detail::TweenElapsed(id_, includeLoops); }
    int CompletedLoops() const { return detail::TweenCompletedLoops(id_); }

    Self& SetEase(Ease ease) { detail::TweenSetEase(id_, ease); return self(); }
    // `loops` -1 repeats forever; 0 is taken as 1.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) { detail::TweenSetLoops(id_, loops, type); return self(); }
    // Waits this long before the first loop (once, not per loop).
    Self& SetDelay(float seconds) { detail::TweenSetDelay(id_, seconds); return self(); }
    // Runs on unscaled (real) frame time when true.
    Self& SetUpdate(bool ignoreTimeScale) { detail::TweenSetUpdate(id_, ignoreTimeScale); return self(); }
    // The end value is an offset from the start value (taken when the tween starts).
    Self& SetRelative(bool relative = true) { detail::TweenSetRelative(id_, relative); return self(); }
    // Swaps the ends: the target jumps to the given value now and tweens back to its current value.
    // With `relative`, the given value is an offset from the current one.
    Self& From(bool relative = false) { detail::TweenFrom(id_, relative); return self(); }
    Self& SetTarget(Object* target) { detail::TweenSetTarget(id_, target ? target->id() : ObjectId{}); return self(); }
    // Binds the tween's life to `owner` (killed silently when it is destroyed) without making it the target.
    Self& SetLink(Object* owner) { detail::TweenSetLink(id_, owner ? owner->id() : ObjectId{}); return self(); }
    Self& SetId(std::string_view name) { detail::TweenSetId(id_, name); return self(); }
    // Off: a completed tween stays (paused at its end) until killed, and can be restarted.
    Self& SetAutoKill(bool autoKill) { detail::TweenSetAutoKill(id_, autoKill); return self(); }

    Self& OnStart(std::function<void()> fn) { return On(detail::TweenCallback::Start, std::move(fn)); }
    Self& OnUpdate(std::function<void()> fn) { return On(detail::TweenCallback::Update, std::move(fn)); }
    Self& OnStepComplete(std::function<void()> fn) { return On(detail::TweenCallback::StepComplete, std::move(fn)); }
    Self& OnComplete(std::function<void()> fn) { return On(detail::TweenCallback::Complete, std::move(fn)); }
    Self& OnKill(std::function<void()> fn) { return On(detail::TweenCallback::Kill, std::move(fn)); }

    // See the header comment for Kill versus Complete.
    void Kill(bool complete = false) { detail::TweenKill(id_, complete); }
    void Complete() { detail::TweenComplete(id_); }
    void Pause() { detail::TweenPause(id_); }
    void Play() { detail::TweenPlay(id_); }
    // Back to the start values and playing again.
    void Restart(bool includeDelay = true) { detail::TweenRestart(id_, includeDelay); }
    // Back to the start values, paused.
    void Rewind() { detail::TweenRewind(id_); }
    // Sets the elapsed time (without the delay) and applies the value.
    void Goto(float seconds, bool andPlay = false) { detail::TweenGoto(id_, seconds, andPlay); }

    bool operator==(const TweenHandle& o) const { return id_ == o.id_; }

protected:
    TweenHandle() = default;
    explicit TweenHandle(TweenId id) : id_(id) {}
    TweenId id_;

private:
    Self& self() { return static_cast<Self&>(*this); }
    Self& On(detail::TweenCallback which, std::function<void()> fn) {
        detail::TweenSetCallback(id_, which, std::move(fn));
        return self();
    }
};

class Tween : public TweenHandle<Tween> {
public:
    Tween() = default;
    explicit Tween(TweenId id) : TweenHandle<Tween>(id) {}

    // ---- Transform shortcuts (target and link: the transform) ----
    static Tween Move(Transform* t, Vector3 end, float duration);
    static Tween MoveX(Transform* t, float x, float duration);
    static Tween MoveY(Transform* t, float y, float duration);
    static Tween LocalMove(Transform* t, Vector3 end, float duration);
    static Tween LocalMoveX(Transform* t, float x, float duration);
    static Tween LocalMoveY(Transform* t, float y, float duration);
    static Tween Scale(Transform* t, Vector3 end, float duration);
    static Tween Scale(Transform* t, float end, float duration);
    static Tween ScaleX(Transform* t, float x, float duration);
    static Tween ScaleY(Transform* t, float y, float duration);
    // Euler angles in degrees, world or local rotation.
    static Tween Rotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
    // The local z angle only (2D), keeping x and y.
    static Tween LocalRotateZ(Transform* t, float z, float duration, RotateMode mode = RotateMode::Fast);
    // Spherical interpolation to a rotation.
    static Tween RotateQuaternion(Transform* t, Quaternion end, float duration);
    static Tween LocalRotateQuaternion(Transform* t, Quaternion end, float duration);

    // Shakes move randomly about the start value `vibrato` times a second, `randomness` degrees off
    // the previous direction (0..180), fading to nothing when `fadeOut`; they end on the start value.
    // Position and rotation shakes act on the local values. Easing defaults to OutQuad.
    static Tween ShakePosition(Transform* t, float duration, Vector3 strength = {1, 1, 1}, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween ShakePosition(Transform* t, float duration, float strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true) {
        return ShakePosition(t, duration, Vector3{strength, strength, 0}, vibrato, randomness, fadeOut);
    }
    static Tween ShakeScale(Transform* t, float duration, Vector3 strength = {1, 1, 1}, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);
    static Tween ShakeRotation(Transform* t, float duration, Vector3 strength = {0, 0, 90}, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    // Punches swing toward `punch` and back `vibrato` times over the duration, decaying; `elasticity`
    // (0..1) is how far they swing past the start value. They end on the start value.
    static Tween PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
    static Tween PunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
    static Tween PunchRotation(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);

    // ---- Any value through a getter and a setter (float, Vector2, Vector3, Color) ----
    // The getter is read once, when the tween starts (for From, when From is called).
    template <class G, class S, class T>
    static Tween To(G getter, S setter, T end, float duration) {
        using Tr = detail::TweenValueTraits<std::decay_t<T>>;
        using V = std::decay_t<T>;
        float e[4] = {0, 0, 0, 0};
        Tr::Store(end, e);
        return Tween(detail::CreateCustom([g = std::move(getter)](float* o) { Tr::Store(static_cast<V>(g()), o); },
                                          [s = std::move(setter)](const float* i) { s(Tr::Load(i)); }, e, Tr::n,
                                          duration, false));
    }
    // A colour, and a colour's alpha alone (the other channels are left as the getter gives them).
    template <class G, class S>
    static Tween ToColor(G getter, S setter, engine::Color end, float duration) {
        return To(std::move(getter), std::move(setter), end, duration);
    }
    template <class G, class S>
    static Tween ToAlpha(G getter, S setter, float alpha, float duration) {
        using Tr = detail::TweenValueTraits<engine::Color>;
        float e[4] = {0, 0, 0, alpha};
        return Tween(detail::CreateCustom([g = std::move(getter)](float* o) { Tr::Store(g(), o); },
                                          [s = std::move(setter)](const float* i) { s(Tr::Load(i)); }, e, 4,
                                          duration, true));
    }
    // A float from `from` to `to`, handed to `onValue` every frame (no target).
    static Tween Float(float from, float to, float duration, std::function<void(float)> onValue);
    // Runs `fn` after `delay` seconds (an empty tween whose OnComplete is `fn`).
    static Tween DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale = false);
};

}  // namespace engine
