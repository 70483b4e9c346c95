/*
 * Turns a path and a set of options into a filled pooled tween node. The other Move overloads and
 * MoveTo all end in the Move that takes a Path, which copies the points into the node, derives the
 * duration and maps the loop mode and callbacks. The code conversions stand apart from this and
 * fall back to a default on unknown input.
 */
#include "engine/tween/PathTween.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/PathRegistry.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {

bool g_2dMode = false;

// Looks the transform up by id when the callback runs and quietly does nothing if it no longer
// resolves. The receivers are gathered before any call, and each is tested with IsAlive just
// before its turn because an earlier method may have destroyed it.
void CallOnObject(ObjectId transformId, const std::string& method) {
    auto* t = static_cast<Transform*>(Object::Resolve(transformId));
    if (!t) return;
    GameObject* go = t->gameObject();
    std::vector<MonoBehaviour*> receivers;
    go->GetComponents(receivers);
    int called = 0;
    for (MonoBehaviour* b : receivers)
        if (b->IsAlive() && b->CallMethod(method)) ++called;
    if (called == 0)
        Log::Error("tween", "path tween on \"{}\": no component has the method \"{}\"", go->name(), method);
}

}  // namespace

Tween PathTween::Move(Transform* t, const Path& path, const PathTweenOptions& o) {
    if (!t) {
        Log::Error("tween", "a path tween was given no transform");
        return {};
    }
    TweenManager& m = TweenManager::Get();
    detail::TweenNode& n = m.Create(detail::NodeKind::Path);
    n.path.Assign(path.points(), path.curve());
    n.transform = t->id();
    n.target = t->id();
    n.ease = o.ease;
    n.speed = o.speed;
    // A positive speed overrides the duration option: a path of length 10 at speed 4 takes 2.5
    // seconds. Otherwise a negative duration counts as 0.
    n.duration = o.speed > 0 ? n.path.length() / o.speed : std::max(0.0f, o.duration);
    n.delay = std::max(0.0f, o.delay);
    n.moveToPath = o.moveToPath;
    n.orientToPath = o.orientToPath;
    n.pathLocal = o.isLocal;
    n.ignoreTimeScale = o.ignoreTimeScale;
    // Both looping modes are endless, which the node marks with -1 loops.
    if (o.loop != PathLoop::None) {
        n.loops = -1;
        n.loopType = o.loop == PathLoop::PingPong ? LoopType::Yoyo : LoopType::Restart;
    }
    if (n.path.points().empty()) {
        Log::Error("tween", "a path tween on \"{}\" was given no points", t->gameObject()->name());
        n.moveToPath = true;  // stays where it is
    }
    if (o.onComplete || !o.onCompleteMethod.empty()) {
        // The callback outlives this call, so it holds copies of the function and method name, and
        // the transform's id instead of its pointer. The function runs before the named method.
        auto done = [tid = t->id(), fn = o.onComplete, method = o.onCompleteMethod] {
            if (fn) fn();
            if (!method.empty()) CallOnObject(tid, method);
        };
        // An endless tween does not reach its completion by itself, so the callback goes on the
        // end of each leg.
        if (o.loop == PathLoop::None) n.onComplete = std::move(done);
        else n.onStepComplete = std::move(done);
    }
    return Tween(TweenManager::IdOf(n));
}

Tween PathTween::Move(Transform* t, std::span<const Vector3> points, const PathTweenOptions& o) {
    return Move(t, Path(points, o.curve), o);
}

Tween PathTween::Move(Transform* t, std::string_view pathName, const PathTweenOptions& o) {
    const Path* p = PathRegistry::GetPath(pathName);
    if (!p) return {};
    return Move(t, *p, o);
}

// Works on a copy of the options because it overrides two of them: the lead-in from the current
// position supplies the start of the line, and the path holds just the end point.
Tween PathTween::MoveTo(Transform* t, Vector3 point, const PathTweenOptions& o) {
    PathTweenOptions straight = o;
    straight.moveToPath = true;
    straight.curve = PathCurve::Linear;
    const Vector3 one[1] = {point};
    return Move(t, std::span<const Vector3>(one), straight);
}

void PathTween::Set2DMode(bool on) { g_2dMode = on; }
bool PathTween::Is2DMode() { return g_2dMode; }

Ease PathTween::EaseFromCode(int code) {
    // The index is the code, so entries must keep their order. The table ends at 32, and 33 is the
    // first code refused.
    static constexpr Ease kCodes[] = {
        Ease::InQuad,    Ease::OutQuad,    Ease::InOutQuad,    Ease::InCubic,  Ease::OutCubic,  Ease::InOutCubic,
        Ease::InQuart,   Ease::OutQuart,   Ease::InOutQuart,   Ease::InQuint,  Ease::OutQuint,  Ease::InOutQuint,
        Ease::InSine,    Ease::OutSine,    Ease::InOutSine,    Ease::InExpo,   Ease::OutExpo,   Ease::InOutExpo,
        Ease::InCirc,    Ease::OutCirc,    Ease::InOutCirc,    Ease::Linear,   Ease::OutBack,   Ease::InBounce,
        Ease::OutBounce, Ease::InOutBounce, Ease::InBack,      Ease::OutBack,  Ease::InOutBack, Ease::InElastic,
        Ease::OutElastic, Ease::InOutElastic, Ease::Linear,
    };
    if (code < 0 || code >= static_cast<int>(std::size(kCodes))) {
        Log::Error("tween", "unknown path easing code {}; using linear", code);
        return Ease::Linear;
    }
    return kCodes[code];
}

PathLoop PathTween::LoopFromCode(int code) {
    // The cast relies on PathLoop's values being 0, 1 and 2.
    if (code >= 0 && code <= 2) return static_cast<PathLoop>(code);
    Log::Error("tween", "unknown path loop code {}; using none", code);
    return PathLoop::None;
}

}  // namespace engine
