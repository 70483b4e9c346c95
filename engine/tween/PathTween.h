#pragma once
// PathTween: moves a Transform along a path of points (straight or Catmull-Rom), at a speed or over a
// duration, optionally turning it to face along the path. The result is an ordinary pooled Tween
// (Tween.h): it can be killed, completed, put in a sequence, and it dies with its transform.
//
// Orientation: in 2D mode (Set2DMode(true), global) the object turns about z only so that its up axis
// follows the path; otherwise its forward axis follows the path (a full look rotation).
//
// Completion callbacks (a function, and a method name called on every MonoBehaviour of the moved
// object that registered it; an object with none logs an error) run when the path ends; with a loop
// or ping-pong they run at the end of every leg instead. Like every tween callback they may kill or
// start tweens.
//
// Numeric codes of the path-tween data the game was authored with:
//   easing  0 InQuad      1 OutQuad      2 InOutQuad     3 InCubic      4 OutCubic     5 InOutCubic
//           6 InQuart     7 OutQuart     8 InOutQuart    9 InQuint     10 OutQuint    11 InOutQuint
//          12 InSine     13 OutSine     14 InOutSine    15 InExpo      16 OutExpo     17 InOutExpo
//          18 InCirc     19 OutCirc     20 InOutCirc    21 Linear      22 spring -> OutBack
//          23 InBounce   24 OutBounce   25 InOutBounce  26 InBack      27 OutBack     28 InOutBack
//          29 InElastic  30 OutElastic  31 InOutElastic 32 punch -> Linear (not a path easing)
//          other codes log an error and give Linear.
//   loop    0 none, 1 loop (restart from the first point), 2 ping-pong; others log and give none.
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/math/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Path.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

enum class PathLoop { None = 0, Loop = 1, PingPong = 2 };

struct PathTweenOptions {
    float speed = 0;           // units per second; when > 0 it sets the duration from the path length
    float duration = 1;        // seconds, when no speed is given
    float delay = 0;
    Ease ease = Ease::Linear;
    PathLoop loop = PathLoop::None;
    PathCurve curve = PathCurve::CatmullRom;  // for point lists (a Path keeps its own)
    bool moveToPath = true;    // first travel from the current position to the path's first point
    bool orientToPath = false;
    bool isLocal = false;      // points in the parent's space (local position)
    bool ignoreTimeScale = false;
    std::function<void()> onComplete;
    std::string onCompleteMethod;
};

class PathTween {
public:
    static Tween Move(Transform* t, std::span<const Vector3> points, const PathTweenOptions& options = {});
    static Tween Move(Transform* t, const Path& path, const PathTweenOptions& options = {});
    // A path of the registry (PathRegistry); an inactive tween (and an error log) when it is missing.
    static Tween Move(Transform* t, std::string_view pathName, const PathTweenOptions& options = {});
    // A straight move from the current position to `point`.
    static Tween MoveTo(Transform* t, Vector3 point, const PathTweenOptions& options = {});

    static void Set2DMode(bool on);
    static bool Is2DMode();

    // The codes above.
    static Ease EaseFromCode(int code);
    static PathLoop LoopFromCode(int code);
};

}  // namespace engine
