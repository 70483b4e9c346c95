#pragma once
// Where input comes from: the SDL event queue in a window, a script in tests and headless runs. The
// frame loop owns one source and, at the start of every frame, calls state.BeginFrame() and then
// Poll(frame, state) once. A source writes only to the state it is given.
#include "engine/input/InputState.h"

namespace engine {

class InputSource {
public:
    virtual ~InputSource() = default;
    // `frame` is the frame clock's count; scripted sources replay the events due by then.
    virtual void Poll(int frame, InputState& state) = 0;
};

}  // namespace engine
