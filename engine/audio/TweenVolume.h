#pragma once
// TweenVolume: a UITweener (engine/tween/UITweener.h) moving the volume of the object's AudioSource
// from `from` to `to` (clamped to 0..1 as the source's volume is). Without a source on the object the
// tween only keeps the value. Fading music in and out across a time-scale change: keep
// ignoreTimeScale (the default) on.
// Owned by its GameObject; callbacks follow UITweener's rules.
#include "engine/tween/UITweener.h"

namespace engine {

class TweenVolume : public UITweener {
public:
    float from = 1;
    float to = 1;

    float value() const;
    void SetValue(float v);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    // From the current volume to `volume` over `duration` seconds.
    static TweenVolume* Begin(GameObject* go, float duration, float volume);

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    float value_ = 1;
};

// Registers TweenVolume (and the tween base classes) with the type registry. Call once at start-up;
// repeats do nothing.
void RegisterAudioTweenTypes();

}  // namespace engine
