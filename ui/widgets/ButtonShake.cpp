/*
 * Start schedules DoShake by name, once or repeating, and DoShake fires the animator trigger, or
 * does nothing when no animator is set.
 */
#include "ui/widgets/ButtonShake.h"

#include "engine/core/Log.h"

void ButtonShake::Start() {
    if (!shakeOnStart) return;
    if (repeatRateSeconds <= 0) {
        engine::Log::Error("ui", "ButtonShake \"{}\": repeat rate {} s; shaking once", name(), repeatRateSeconds);
        Invoke("DoShake", inTimeSeconds);
        return;
    }
    InvokeRepeating("DoShake", inTimeSeconds, repeatRateSeconds);
}

void ButtonShake::DoShake() {
    if (engine::Animator* a = anim.get()) a->SetTrigger("shake");
}
