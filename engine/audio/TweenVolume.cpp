/*
 * Turns the tween's factor into a volume and writes it to the AudioSource on the same object,
 * keeping a copy in value_ for objects without one.
 */
#include "engine/audio/TweenVolume.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

float TweenVolume::value() const {
    if (auto* s = GetComponent<AudioSource>()) return s->volume;
    return value_;
}

void TweenVolume::SetValue(float v) {
    value_ = std::clamp(v, 0.0f, 1.0f);
    if (auto* s = GetComponent<AudioSource>()) s->SetVolume(value_);
}

// From 1 to 0, a factor of 0.25 gives 0.75. A factor outside 0..1 may overshoot the range;
// SetValue clamps the result.
void TweenVolume::OnUpdate(float factor, bool /*isFinished*/) { SetValue(from + (to - from) * factor); }

TweenVolume* TweenVolume::Begin(GameObject* go, float duration, float volume) {
    auto* c = UITweener::Begin<TweenVolume>(go, duration);
    c->from = c->value();
    c->to = volume;
    // Called last so that it works with the new from and to.
    c->FinishIfInstant();
    return c;
}

void RegisterAudioTweenTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    if (!TypeRegistry::Get().Find("UITweener")) RegisterTweenComponents();
    TypeRegistry::Get()
        .Class<TweenVolume>("TweenVolume")
        .Base<UITweener>()
        .Field("from", &TweenVolume::from)
        .Field("to", &TweenVolume::to);
}

}  // namespace engine
