#include "engine/input/Input.h"

namespace engine {

InputState* Input::current_ = nullptr;

void Input::SetCurrent(InputState* state) { current_ = state; }

const InputState& Input::Current() {
    if (current_) return *current_;
    // Never written to by a source: nothing is ever pressed in it.
    static const InputState idle;
    return idle;
}

}  // namespace engine
