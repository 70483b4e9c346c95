/*
 * Creates tween nodes and implements the operations behind the tween handles. The factories fill a
 * pooled node and return only its id; each later call resolves that id again, so a handle to a
 * dead tween is harmless and its setters do nothing. Options that shape the time line or the start
 * values are refused once the tween has started, while the ease, callbacks and links can change at
 * any time. Playback itself goes through TweenManager.
 */
#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

namespace engine {

using detail::NodeKind;
using detail::TweenNode;
using detail::TweenProperty;

namespace {

// Uses Find and tests for null, so asking about a handle works even when there is no manager.
TweenNode* Live(TweenId id) {
    TweenManager* m = TweenManager::Find();
    return m ? m->Resolve(id) : nullptr;
}

// A dead id gives null without a log; only a live tween that has already started earns the
// warning, with `what` naming the refused call.
TweenNode* Unstarted(TweenId id, const char* what) {
    TweenNode* n = Live(id);
    if (n && n->started) {
        Log::Warning("tween", "{} has no effect on a tween that has started", what);
        return nullptr;
    }
    return n;
}

TweenNode& NewValue(TweenProperty p, float duration) {
    TweenNode& n = TweenManager::Get().Create(NodeKind::Value);
    n.property = p;
    n.duration = std::max(0.0f, duration);
    return n;
}

// Bits 1, 2 and 4 of `axisMask` select x, y and z, and 0 means all three. The transform is also
// recorded as the target; SetTarget can change that later without changing which transform is
// animated.
Tween TransformTween(Transform* t, TweenProperty p, Vector3 end, float duration, uint8_t axisMask = 0) {
    if (!t) {
        Log::Error("tween", "a transform tween was given no transform");
        return {};
    }
    TweenNode& n = NewValue(p, duration);
    n.transform = t->id();
    n.target = t->id();
    n.components = 3;
    n.end[0] = end.x;
    n.end[1] = end.y;
    n.end[2] = end.z;
    n.axisMask = axisMask;
    return Tween(TweenManager::IdOf(n));
}

// With a null transform the handle is inactive, Live finds no node and the mode is skipped, so the
// error is logged just once.
Tween RotateTween(Transform* t, TweenProperty p, Vector3 end, float duration, RotateMode mode, uint8_t mask = 0) {
    Tween tw = TransformTween(t, p, end, duration, mask);
    if (TweenNode* n = Live(tw.id())) n->rotateMode = mode;
    return tw;
}

// The end rotation travels in qEnd; the zero vector only fills the parameter.
Tween QuaternionTween(Transform* t, TweenProperty p, Quaternion end, float duration) {
    Tween tw = TransformTween(t, p, {}, duration);
    if (TweenNode* n = Live(tw.id())) n->qEnd = end;
    return tw;
}

// The strength is stored as the end value. `param` is the randomness of a shake but the elasticity
// of a punch, and both share the node's `randomness` field.
Tween ShakeOrPunch(Transform* t, TweenProperty p, Vector3 strength, float duration, int vibrato, float param,
                   bool fadeOut) {
    Tween tw = TransformTween(t, p, strength, duration);
    if (TweenNode* n = Live(tw.id())) {
        // At least one vibration, whatever the caller passes.
        n->vibrato = std::max(1, vibrato);
        n->randomness = param;
        n->fadeOut = fadeOut;
        // Drawn once from the world's random source and kept with the node.
        n->seed = static_cast<uint32_t>(World::Current()->random().engine()());
    }
    return tw;
}

}  // namespace

namespace detail {

// No started check here: the ease may be changed while the tween runs.
void TweenSetEase(TweenId id, Ease ease) {
    if (TweenNode* n = Live(id)) n->ease = ease;
}
void TweenSetLoops(TweenId id, int loops, LoopType type) {
    if (TweenNode* n = Unstarted(id, "SetLoops")) {
        // Loops must be set before the tween is added to a sequence.
        if (n->isChild) {
            Log::Warning("tween", "SetLoops has no effect on a tween inside a sequence");
            return;
        }
        // 0 becomes one play and every negative count becomes -1, the mark for endless; 3 stays 3.
        n->loops = loops == 0 ? 1 : (loops < 0 ? -1 : loops);
        // A sequence is exempt because its duration may still be 0 while it is being put together.
        if (n->loops < 0 && n->duration <= 0 && n->kind != NodeKind::Sequence) n->loops = 1;  // would never end a frame
        n->loopType = type;
    }
}
void TweenSetDelay(TweenId id, float seconds) {
    if (TweenNode* n = Unstarted(id, "SetDelay")) {
        n->delay = std::max(0.0f, seconds);
        // Clears the mark of a finished delay so that the new one is waited for.
        n->delayDone = false;
    }
}
void TweenSetUpdate(TweenId id, bool ignoreTimeScale) {
    if (TweenNode* n = Live(id)) n->ignoreTimeScale = ignoreTimeScale;
}
void TweenSetRelative(TweenId id, bool relative) {
    if (TweenNode* n = Unstarted(id, "SetRelative")) n->relative = relative;
}

// Turns the tween round: the value given as its end becomes the start, and the target's present
// value becomes the end. With x at 5, a MoveX to 2 then runs from 2 to 5, or from 7 to 5 when
// relative. It reads the present value now, so anything that moves the target afterwards does not
// alter the end.
void TweenFrom(TweenId id, bool relative) {
    TweenNode* n = Unstarted(id, "From");
    if (!n || n->kind != NodeKind::Value) return;
    TweenManager& m = TweenManager::Get();
    // Only properties with a readable value, or with a start of their own, can be reversed.
    switch (n->property) {
        case TweenProperty::Custom:
        case TweenProperty::Position:
        case TweenProperty::LocalPosition:
        case TweenProperty::Scale:
        case TweenProperty::Rotation:
        case TweenProperty::LocalRotation:
        case TweenProperty::RotationQ:
        case TweenProperty::LocalRotationQ:
        case TweenProperty::VirtualFloat: break;
        default:
            Log::Warning("tween", "From has no effect on shakes, punches and empty tweens");
            return;
    }
    if (n->property == TweenProperty::VirtualFloat) {
        // Both ends were given at creation, so swapping them is enough and no target is read.
        std::swap(n->start[0], n->end[0]);
        n->fromSet = true;
        m.ApplyAt(*n, 0.0f);
        return;
    }
    auto* t = static_cast<Transform*>(Object::Resolve(n->transform));
    // A custom tween has no transform and its slot is 0, so a null pointer is a reason to stop
    // only when a transform was set.
    if (n->transform.slot && !t) return;
    if (n->property == TweenProperty::RotationQ || n->property == TweenProperty::LocalRotationQ) {
        Quaternion cur = n->property == TweenProperty::RotationQ ? t->rotation() : t->localRotation();
        // The start must be taken from qEnd before the next line overwrites it. When relative, the
        // given rotation is multiplied on the right of the current one.
        n->qStart = relative ? cur * n->qEnd : n->qEnd;
        n->qEnd = cur;
    } else {
        float cur[4] = {0, 0, 0, 0};
        if (n->property == TweenProperty::Custom) n->getter(cur);
        else {
            Vector3 v = n->property == TweenProperty::Position        ? t->position()
                        : n->property == TweenProperty::LocalPosition ? t->localPosition()
                        : n->property == TweenProperty::Scale         ? t->localScale()
                        : n->property == TweenProperty::Rotation      ? t->eulerAngles()
                                                                      : t->localEulerAngles();
            cur[0] = v.x;
            cur[1] = v.y;
            cur[2] = v.z;
        }
        for (int i = 0; i < n->components; ++i) {
            // A mask of 2 lets only component 1 (y) through, and alphaOnly leaves out components 0
            // to 2. A component that is left out gets its current value at both ends and so stays
            // put.
            bool tweened = (n->axisMask == 0 || (n->axisMask >> i & 1)) && !(n->alphaOnly && i < 3);
            // Reads end[i] as the given value, so it must come before the line that replaces it.
            n->start[i] = tweened ? (relative ? cur[i] + n->end[i] : n->end[i]) : cur[i];
            n->end[i] = cur[i];
        }
    }
    n->fromSet = true;
    m.ApplyAt(*n, 0.0f);  // the target shows the from value at once
}

// There is one slot for each event: setting a callback replaces the earlier one, and an empty
// function removes it.
void TweenSetCallback(TweenId id, TweenCallback which, std::function<void()> fn) {
    TweenNode* n = Live(id);
    if (!n) return;
    switch (which) {
        case TweenCallback::Start: n->onStart = std::move(fn); break;
        case TweenCallback::Update: n->onUpdate = std::move(fn); break;
        case TweenCallback::StepComplete: n->onStepComplete = std::move(fn); break;
        case TweenCallback::Complete: n->onComplete = std::move(fn); break;
        case TweenCallback::Kill: n->onKill = std::move(fn); break;
    }
}
void TweenSetTarget(TweenId id, ObjectId target) {
    if (TweenNode* n = Live(id)) n->target = target;
}
void TweenSetLink(TweenId id, ObjectId link) {
    if (TweenNode* n = Live(id)) n->link = link;
}
// Copies the characters, so the view need not outlive the call.
void TweenSetId(TweenId id, std::string_view name) {
    if (TweenNode* n = Live(id)) n->name.assign(name);
}
void TweenSetAutoKill(TweenId id, bool autoKill) {
    if (TweenNode* n = Live(id)) n->autoKill = autoKill;
}
void TweenKill(TweenId id, bool complete) {
    if (TweenNode* n = Live(id)) TweenManager::Get().Kill(*n, complete);
}
void TweenComplete(TweenId id) {
    if (TweenNode* n = Live(id)) TweenManager::Get().Complete(*n);
}
// Only the flag changes; the position is kept, and Play carries on from there.
void TweenPause(TweenId id) {
    if (TweenNode* n = Live(id)) n->playing = false;
}
void TweenPlay(TweenId id) {
    if (TweenNode* n = Live(id))
        if (!n->completed) n->playing = true;
}
void TweenRestart(TweenId id, bool includeDelay) {
    if (TweenNode* n = Live(id)) TweenManager::Get().Restart(*n, includeDelay);
}
void TweenRewind(TweenId id) {
    if (TweenNode* n = Live(id)) TweenManager::Get().Rewind(*n);
}
// Moves the play head, then sets whether the tween runs on from there.
void TweenGoto(TweenId id, float seconds, bool andPlay) {
    TweenNode* n = Live(id);
    if (!n) return;
    TweenManager& m = TweenManager::Get();
    m.Goto(*n, seconds);
    // The jump may have ended the tween, so the node is looked up again by id and the old pointer
    // is not used.
    if (TweenNode* again = m.Resolve(id)) {
        if (andPlay && !again->completed) again->playing = true;
        else if (!andPlay) again->playing = false;
    }
}
bool TweenIsActive(TweenId id) { return Live(id) != nullptr; }
bool TweenIsPlaying(TweenId id) {
    TweenNode* n = Live(id);
    return n && n->playing && !n->completed;
}
bool TweenIsComplete(TweenId id) {
    TweenNode* n = Live(id);
    return n && n->completed;
}
// Gives 0 for a dead tween and infinity for an endless one. A 2-second tween with 3 loops gives 6;
// the delay is not counted.
float TweenDuration(TweenId id, bool includeLoops) {
    TweenNode* n = Live(id);
    if (!n) return 0;
    if (!includeLoops) return n->duration;
    return n->loops < 0 ? INFINITY : n->duration * static_cast<float>(n->loops);
}
float TweenElapsed(TweenId id, bool includeLoops) {
    TweenNode* n = Live(id);
    if (!n) return 0;
    // A duration of 0 returns here, which also keeps the division below from dividing by zero.
    if (includeLoops || n->duration <= 0) return static_cast<float>(n->position);
    // The position runs on across loops, so whole loops are taken off: at position 5 with a
    // duration of 2, floor(2.5) is 2 and the result is 1.
    return static_cast<float>(n->position - std::floor(n->position / n->duration) * n->duration);
}
int TweenCompletedLoops(TweenId id) {
    TweenNode* n = Live(id);
    return n ? n->completedLoops : 0;
}

// Copies the end values, so the caller's array may go away after the call. Give at most 4
// components, because TweenFrom reads the current value into an array of 4 floats.
TweenId CreateCustom(std::function<void(float*)> get, std::function<void(const float*)> set, const float* end,
                     int components, float duration, bool alphaOnly) {
    TweenNode& n = NewValue(TweenProperty::Custom, duration);
    n.getter = std::move(get);
    n.setter = std::move(set);
    n.components = components;
    n.alphaOnly = alphaOnly;
    for (int i = 0; i < components; ++i) n.end[i] = end[i];
    return TweenManager::IdOf(n);
}

}  // namespace detail

Tween Tween::Move(Transform* t, Vector3 end, float duration) {
    return TransformTween(t, TweenProperty::Position, end, duration);
}
Tween Tween::MoveX(Transform* t, float x, float duration) {
    // Mask 1 limits the tween to x, so the zeros for y and z are not used as targets.
    return TransformTween(t, TweenProperty::Position, {x, 0, 0}, duration, 1);
}
Tween Tween::MoveY(Transform* t, float y, float duration) {
    return TransformTween(t, TweenProperty::Position, {0, y, 0}, duration, 2);
}
Tween Tween::LocalMove(Transform* t, Vector3 end, float duration) {
    return TransformTween(t, TweenProperty::LocalPosition, end, duration);
}
Tween Tween::LocalMoveX(Transform* t, float x, float duration) {
    return TransformTween(t, TweenProperty::LocalPosition, {x, 0, 0}, duration, 1);
}
Tween Tween::LocalMoveY(Transform* t, float y, float duration) {
    return TransformTween(t, TweenProperty::LocalPosition, {0, y, 0}, duration, 2);
}
Tween Tween::Scale(Transform* t, Vector3 end, float duration) {
    return TransformTween(t, TweenProperty::Scale, end, duration);
}
Tween Tween::Scale(Transform* t, float end, float duration) {
    return TransformTween(t, TweenProperty::Scale, {end, end, end}, duration);
}
Tween Tween::ScaleX(Transform* t, float x, float duration) {
    return TransformTween(t, TweenProperty::Scale, {x, 0, 0}, duration, 1);
}
Tween Tween::ScaleY(Transform* t, float y, float duration) {
    return TransformTween(t, TweenProperty::Scale, {0, y, 0}, duration, 2);
}
Tween Tween::Rotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode) {
    return RotateTween(t, TweenProperty::Rotation, endEuler, duration, mode);
}
Tween Tween::LocalRotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode) {
    return RotateTween(t, TweenProperty::LocalRotation, endEuler, duration, mode);
}
Tween Tween::LocalRotateZ(Transform* t, float z, float duration, RotateMode mode) {
    // Mask 4 selects z alone, leaving the other two angles out of the tween.
    return RotateTween(t, TweenProperty::LocalRotation, {0, 0, z}, duration, mode, 4);
}
Tween Tween::RotateQuaternion(Transform* t, Quaternion end, float duration) {
    return QuaternionTween(t, TweenProperty::RotationQ, end, duration);
}
Tween Tween::LocalRotateQuaternion(Transform* t, Quaternion end, float duration) {
    return QuaternionTween(t, TweenProperty::LocalRotationQ, end, duration);
}
Tween Tween::ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                           bool fadeOut) {
    return ShakeOrPunch(t, TweenProperty::ShakePosition, strength, duration, vibrato, randomness, fadeOut);
}
Tween Tween::ShakeScale(Transform* t, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    return ShakeOrPunch(t, TweenProperty::ShakeScale, strength, duration, vibrato, randomness, fadeOut);
}
Tween Tween::ShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                           bool fadeOut) {
    return ShakeOrPunch(t, TweenProperty::ShakeRotation, strength, duration, vibrato, randomness, fadeOut);
}
Tween Tween::PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    // Punches pass elasticity, held to 0..1, where shakes pass randomness, and always fade out.
    return ShakeOrPunch(t, TweenProperty::PunchPosition, punch, duration, vibrato, Mathf::Clamp01(elasticity), true);
}
Tween Tween::PunchScale(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return ShakeOrPunch(t, TweenProperty::PunchScale, punch, duration, vibrato, Mathf::Clamp01(elasticity), true);
}
Tween Tween::PunchRotation(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return ShakeOrPunch(t, TweenProperty::PunchRotation, punch, duration, vibrato, Mathf::Clamp01(elasticity), true);
}

// Sets no transform or target, so the tween is tied to an object only if the caller adds a target
// or link.
Tween Tween::Float(float from, float to, float duration, std::function<void(float)> onValue) {
    TweenNode& n = NewValue(TweenProperty::VirtualFloat, duration);
    n.components = 1;
    n.start[0] = from;
    n.end[0] = to;
    n.onValue = std::move(onValue);
    return Tween(TweenManager::IdOf(n));
}

// The tween has no property and no length, so the delay is the entire wait and `fn` runs as its
// completion callback. A negative delay counts as 0.
Tween Tween::DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale) {
    TweenNode& n = NewValue(TweenProperty::None, 0);
    n.delay = std::max(0.0f, delay);
    n.ignoreTimeScale = ignoreTimeScale;
    n.onComplete = std::move(fn);
    return Tween(TweenManager::IdOf(n));
}

}  // namespace engine
