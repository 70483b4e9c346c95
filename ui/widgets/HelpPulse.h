#pragma once
// HelpPulse: the pointing hand of the hint overlays: from scale 1 to (0.8, 0.8, 0) in 0.2 s and back,
// forever. Start kills the previous pulse first; a null hand gives no tween.
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace HelpPulse {

inline engine::Tween Start(engine::Transform* hand, engine::Tween previous) {
    previous.Kill();
    if (!hand) return {};
    hand->SetLocalScale({1, 1, 1});
    return engine::Tween::Scale(hand, engine::Vector3(0.8f, 0.8f, 0.0f), 0.2f).SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace HelpPulse
