#pragma once
// Timer: runs a task once after a delay of real time (unaffected by the time scale), as a routine
// owned by a behaviour. The routine ends with its behaviour: destroying the behaviour, or
// deactivating its object, cancels the task silently. The task runs in the routines phase of the
// frame and may do anything a routine may (destroy its own behaviour included).
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

class Timer {
public:
    using Task = std::function<void()>;

    // Starts the delayed task on `behaviour`; an invalid handle when the behaviour is null (logged),
    // destroyed or inactive. A delay of 0 or less runs the task on the next frame.
    static engine::RoutineHandle Schedule(engine::MonoBehaviour* behaviour, float delay, Task task);
    // Cancels a scheduled task before it fires; an invalid or finished handle does nothing.
    static void StopRoutine(engine::MonoBehaviour* behaviour, engine::RoutineHandle handle);
};
