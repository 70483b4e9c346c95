#pragma once
// A tap of one key as a player makes it: down for one frame, up the next.
#include <utility>

#include "engine/input/InputState.h"

namespace testing_support {

template <class StepFrame>
void TapKey(engine::InputState& input, engine::KeyCode key, StepFrame&& step) {
    input.BeginFrame();
    input.SetKey(key, true);
    step();
    input.BeginFrame();
    input.SetKey(key, false);
    std::forward<StepFrame>(step)();
}

}  // namespace testing_support
