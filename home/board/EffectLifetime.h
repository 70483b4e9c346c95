#pragma once
// EffectLifetime: a one-shot board effect (the merge sparkle): it grows from `startScale` to
// `endScale` while its sprite fades out over `lifetime` seconds of real time, then destroys its
// object. Owned by its object (made from "UI/MergeEffect"); nothing to call.
#include "engine/core/GameObject.h"

class EffectLifetime : public engine::MonoBehaviour {
public:
    float lifetime = 0.5f;
    float startScale = 0.6f;
    float endScale = 1.6f;

    void Start() override;
};
