#pragma once
// Tweens: the static facade over the current world's tween facility, for control by target or id
// and for the facility's settings; and InstallTweens, which hooks the facility into a world's frame.
//
// Kill and Complete here follow the handles' rules (Tween.h): Kill runs no OnComplete, Complete runs
// it after jumping to the end. Every call may be made from a tween callback.
#include <cstddef>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

class World;

// Adds the facility's step to `world`'s Tweens phase and registers the tween component classes
// (UITweener and its tweens) by name. Call once per world at start-up (the first tween would add the
// hook too, but the registration of the components needs this call).
void InstallTweens(World& world);

class Tweens {
public:
    // Every tween whose target is `target` (nested ones included: their sequence goes on without
    // them). With `complete`, top-level ones are completed first. Returns how many.
    static int Kill(const Object* target, bool complete = false);
    static int Kill(std::string_view id, bool complete = false);
    // Every tween and sequence, at once, no OnComplete (with `complete`: completed first).
    static int KillAll(bool complete = false);
    // Top-level tweens of `target` jump to their end and run OnComplete.
    static int Complete(const Object* target);
    static int Pause(const Object* target);
    static int Play(const Object* target);
    // A live, not completed tween has this target.
    static bool IsTweening(const Object* target);
    // Live tweens (nested ones included).
    static size_t ActiveCount();

    // The ease of new value tweens (OutQuad unless changed); sequences and path tweens start Linear.
    static void SetDefaultEase(Ease ease);
    static Ease DefaultEase();
    static void SetDefaultAutoKill(bool autoKill);
};

}  // namespace engine
