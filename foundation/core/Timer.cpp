/*
 * Runs a delayed task as a coroutine on the caller's behaviour, which Schedule starts and
 * StopRoutine cancels by its handle.
 */
#include "foundation/core/Timer.h"

#include "engine/core/Log.h"

namespace {
// The task is taken by value so that it lives in the coroutine frame across the wait; a reference
// could outlive Schedule's argument.
engine::Routine RunAfter(double delay, Timer::Task task) {
    if (delay > 0) co_await engine::WaitForSecondsRealtime(delay);
    else co_await engine::NextFrame();
    if (task) task();
}
}  // namespace

engine::RoutineHandle Timer::Schedule(engine::MonoBehaviour* behaviour, float delay, Task task) {
    if (!behaviour) {
        engine::Log::Error("timer", "Schedule without a behaviour");
        return {};
    }
    return behaviour->StartCoroutine(RunAfter(delay, std::move(task)));
}

void Timer::StopRoutine(engine::MonoBehaviour* behaviour, engine::RoutineHandle handle) {
    if (!behaviour || !handle.valid()) return;
    behaviour->StopCoroutine(handle);
}
