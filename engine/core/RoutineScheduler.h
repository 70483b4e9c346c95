#pragma once
// The world's routine scheduler: owns every running routine's frames and resumes them once per frame.
// Stopping a routine while it runs (it stops itself, or destroys its owner) takes effect when it next
// suspends; otherwise at once.
#include <coroutine>
#include <deque>
#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class MonoBehaviour;
struct TimeState;

struct RoutineState {
    uint32_t generation = 0;  // 0 while the slot is free
    ObjectId owner;
    Routine::Handle root;
    Routine::Handle current;
    WaitKind kind = WaitKind::None;
    double start = 0;
    double duration = 0;
    int64_t resumeFrame = 0;
    std::function<bool()> pred;
    RoutineHandle other;
    bool running = false;
    bool cancelled = false;
};

class RoutineScheduler {
public:
    explicit RoutineScheduler(TimeState& time);
    ~RoutineScheduler();

    RoutineHandle Start(MonoBehaviour* owner, Routine routine);
    void Stop(RoutineHandle h);
    bool Running(RoutineHandle h) const;
    // The resume pass of the frame.
    void Tick();
    // Destroys every routine (world shutdown).
    void Clear();
    size_t activeCount() const { return active_.size(); }

    static RoutineScheduler* Current();
    TimeState& time() { return time_; }
    void NoteWaitOnRoutine() { ++routineWaiters_; }

private:
    friend struct RoutineHandle;
    RoutineState* Get(RoutineHandle h);
    const RoutineState* Get(RoutineHandle h) const;
    void Resume(uint32_t index);
    bool Ready(const RoutineState& s) const;
    void Finish(uint32_t index);  // destroys frames, frees the slot, cascades to waiters if cancelled
    void CancelWaitersOf(RoutineHandle h);

    TimeState& time_;
    std::deque<RoutineState> states_;
    std::vector<uint32_t> free_;
    std::vector<uint32_t> active_;
    std::vector<uint32_t> scratch_;
    std::vector<uint32_t> retired_;
    int routineWaiters_ = 0;
    RoutineScheduler* previous_;
};

}  // namespace engine
