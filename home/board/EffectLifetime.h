#pragma once
// EffectLifetime: a one-shot effect (the merge sparkle, a pick-up's flash): each time it is enabled
// it grows from `startScale` to `endScale` while its sprite fades out over `lifetime` seconds of real
// time; then it goes back to the UI item pool when that pool handed it out, or destroys its object.
// Owned by its object; nothing to call.
#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "engine/tween/Tween.h"

class EffectLifetime : public engine::MonoBehaviour {
public:
    float lifetime = 0.5f;
    float startScale = 0.6f;
    float endScale = 1.6f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Tween _scale;
    engine::Tween _fade;
    engine::Tween _end;
    engine::Color _color;
    bool _colorTaken = false;
};
