#pragma once
// Ease: the standard easing equations as a table of pure functions of normalised time t in [0, 1].
// Every function gives exactly 0 at t = 0 and exactly 1 at t = 1 (Back and Elastic overshoot in
// between). Stateless and thread-safe; used by tweens, path tweens and the UI tweener components.
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    Count
};

namespace Easing {
using Function = float (*)(float t);

// The function for `ease` (Linear for an out-of-range value).
Function Get(Ease ease);
inline float Evaluate(Ease ease, float t) { return Get(ease)(t); }
// "Linear", "InOutQuad", ... ; "Linear" for an out-of-range value.
std::string_view Name(Ease ease);
// The enum by its name; false (and `out` unchanged) for an unknown name.
bool Parse(std::string_view name, Ease& out);
}  // namespace Easing

}  // namespace engine
