/*
 * Runs coroutines as routines, each with a state that holds its root frame, the innermost frame to
 * resume and the condition it waits for. Start runs a routine up to its first wait, where an
 * awaiter stores the condition in the state; Tick later tests it and resumes the frame. Finish
 * destroys the frames and retires the index, which can be reused only after Tick or Clear.
 * Awaiters and handles find the scheduler through g_current, so one must exist while routines run.
 */
#include "engine/core/Routine.h"

#include <cassert>
#include <cstdlib>
#include <exception>
#include <new>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// Routine frames by size class (64-byte steps up to 2 KiB); larger frames use the heap directly.
constexpr size_t kClassSize = 64;
constexpr size_t kClasses = 32;
struct FreeNode {
    FreeNode* next;
};
FreeNode* g_free[kClasses] = {};

constexpr double kTimeEpsilon = 1e-6;
RoutineScheduler* g_current = nullptr;
}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    // Rounds up to a class: 100 bytes gives (100 + 63) / 64 = 2, a 128-byte block. Classes below
    // 32 are pooled, so the largest pooled block has 31 * 64 = 1984 bytes.
    size_t cls = (size + kClassSize - 1) / kClassSize;
    if (cls < kClasses && g_free[cls]) {
        FreeNode* n = g_free[cls];
        g_free[cls] = n->next;
        return n;
    }
    // Allocates the full class size, since the block may later serve a larger frame of the same
    // class.
    size_t bytes = cls < kClasses ? cls * kClassSize : size;
    void* p = std::malloc(bytes);
    if (!p) throw std::bad_alloc();
    return p;
}

void Routine::promise_type::operator delete(void* p, std::size_t size) noexcept {
    size_t cls = (size + kClassSize - 1) / kClassSize;
    if (cls < kClasses) {
        // The link is written into the dead frame's own memory, so the free list needs no storage.
        // Pooled blocks do not go back to the heap.
        auto* n = static_cast<FreeNode*>(p);
        n->next = g_free[cls];
        g_free[cls] = n;
        return;
    }
    std::free(p);
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    // A finished child hands control straight to the frame that awaited it, and current moves
    // along so that the next wait resumes the parent. A root, or a cancelled routine, returns to
    // the caller of resume instead.
    if (p.parent && p.state && !p.state->cancelled) {
        p.state->current = p.parent;
        return p.parent;
    }
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("routine", "routine ended by an exception: {}", e.what());
    } catch (...) {
        Log::Error("routine", "routine ended by an unknown exception");
    }
    // The state is shared by parent and child frames, so an exception in a child ends the whole
    // routine; the parent cannot catch it. Resume sees the flag and calls Finish.
    if (state) state->cancelled = true;
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    RoutineState* s = parent.promise().state;
    assert(s && "a Routine is awaited only inside a started routine");
    // The child records its waits in the parent's state, where Tick looks for them. Returning its
    // handle starts it at once, in the same frame.
    h_.promise().state = s;
    h_.promise().parent = parent;
    s->current = h_;
    s->kind = WaitKind::None;
    return h_;
}

// ---- Awaiters ----

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
    RoutineState* s = h.promise().state;
    s->kind = WaitKind::GameTime;
    s->start = RoutineScheduler::Current()->time().time;
    s->duration = seconds;
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const noexcept {
    RoutineState* s = h.promise().state;
    s->kind = WaitKind::RealTime;
    s->start = RoutineScheduler::Current()->time().unscaledTime;
    s->duration = seconds;
}

void WaitFrames::await_suspend(Routine::Handle h) const noexcept {
    RoutineState* s = h.promise().state;
    s->kind = WaitKind::Frames;
    // Waiting 3 frames from frame 10 makes the routine ready at frame 13.
    s->resumeFrame = RoutineScheduler::Current()->time().frameCount + frames;
}

void WaitUntil::await_suspend(Routine::Handle h) noexcept {
    RoutineState* s = h.promise().state;
    s->kind = WaitKind::Until;
    // await_ready has already called the predicate once and got false; from here on Ready calls it
    // on each pass.
    s->pred = std::move(pred);
}

void WaitWhile::await_suspend(Routine::Handle h) noexcept {
    RoutineState* s = h.promise().state;
    s->kind = WaitKind::While;
    s->pred = std::move(pred);
}

bool RoutineHandle::running() const {
    RoutineScheduler* sch = RoutineScheduler::Current();
    return sch && sch->Running(*this);
}

void RoutineHandle::SuspendOnRoutine(RoutineState* s, RoutineHandle other) {
    s->kind = WaitKind::OnRoutine;
    s->other = other;
    RoutineScheduler::Current()->NoteWaitOnRoutine();
}

// ---- Scheduler ----

RoutineScheduler::RoutineScheduler(TimeState& time) : time_(time), previous_(g_current) { g_current = this; }

RoutineScheduler::~RoutineScheduler() {
    // Comes before the previous scheduler is restored, so destructors of locals in the frames
    // still find this one if it is current.
    Clear();
    if (g_current == this) g_current = previous_;
}

RoutineScheduler* RoutineScheduler::Current() { return g_current; }

RoutineState* RoutineScheduler::Get(RoutineHandle h) {
    if (!h.valid() || h.index >= states_.size()) return nullptr;
    RoutineState& s = states_[h.index];
    // A handle to a finished routine gives null: Finish sets the generation to 0, and a reused
    // slot gets a new number.
    return s.generation == h.generation ? &s : nullptr;
}

const RoutineState* RoutineScheduler::Get(RoutineHandle h) const {
    if (!h.valid() || h.index >= states_.size()) return nullptr;
    const RoutineState& s = states_[h.index];
    return s.generation == h.generation ? &s : nullptr;
}

bool RoutineScheduler::Running(RoutineHandle h) const {
    const RoutineState* s = Get(h);
    return s && !s->cancelled;
}

RoutineHandle RoutineScheduler::Start(MonoBehaviour* owner, Routine routine) {
    if (!routine) return {};
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(states_.size());
        states_.emplace_back();
        states_.back().generation = 0;
    }
    RoutineState& s = states_[index];
    static uint32_t nextGeneration = 1;
    // One counter serves all slots and skips 0, which marks a free slot and an invalid handle.
    s.generation = nextGeneration++;
    if (nextGeneration == 0) nextGeneration = 1;
    s.owner = owner ? owner->id() : ObjectId{};
    s.root = routine.release();
    // The promise keeps this address, so states_ must not move its elements when it grows.
    s.root.promise().state = &s;
    s.current = s.root;
    s.kind = WaitKind::None;
    s.cancelled = false;
    // Taken before Resume, which may finish the routine and zero its generation. The caller then
    // holds a handle that reads as not running.
    RoutineHandle h{index, s.generation};
    active_.push_back(index);
    Resume(index);
    return h;
}

void RoutineScheduler::Resume(uint32_t index) {
    RoutineState& s = states_[index];
    s.kind = WaitKind::None;
    s.pred = nullptr;
    // While this is set, Stop only marks the routine, because a frame must not be destroyed while
    // it is executing.
    s.running = true;
    s.current.resume();
    s.running = false;
    if (s.cancelled || s.root.done()) Finish(index);
}

void RoutineScheduler::Finish(uint32_t index) {
    RoutineState& s = states_[index];
    if (s.generation == 0) return;
    RoutineHandle h{index, s.generation};
    bool cancelled = s.cancelled;
    Routine::Handle root = s.root;
    // The state is emptied before the frame is destroyed: destructors of its locals may call the
    // scheduler, and must find this routine already gone.
    s.root = {};
    s.current = {};
    s.pred = nullptr;
    s.generation = 0;
    s.cancelled = false;
    s.kind = WaitKind::None;
    // Reused only after the next compaction, so no index stands twice in active_.
    retired_.push_back(index);
    // Destroying the root destroys every child frame awaited from it.
    if (root) root.destroy();
    // After a normal end the waiters are left alone; Ready finds that the handle no longer runs
    // and lets them resume.
    if (cancelled) CancelWaitersOf(h);
}

void RoutineScheduler::CancelWaitersOf(RoutineHandle h) {
    if (routineWaiters_ == 0) return;
    for (size_t i = 0; i < active_.size(); ++i) {
        RoutineState& w = states_[active_[i]];
        if (w.generation != 0 && w.kind == WaitKind::OnRoutine && w.other == h) {
            --routineWaiters_;
            Stop({active_[i], w.generation});
        }
    }
}

void RoutineScheduler::Stop(RoutineHandle h) {
    RoutineState* s = Get(h);
    // Stopping a finished or already stopped routine does nothing.
    if (!s || s->cancelled) return;
    s->cancelled = true;
    if (s->kind == WaitKind::OnRoutine && routineWaiters_ > 0) --routineWaiters_;
    if (!s->running) Finish(h.index);
}

bool RoutineScheduler::Ready(const RoutineState& s) const {
    switch (s.kind) {
        case WaitKind::None: return true;
        case WaitKind::GameTime: return time_.time - s.start + kTimeEpsilon >= s.duration;
        case WaitKind::RealTime: return time_.unscaledTime - s.start + kTimeEpsilon >= s.duration;
        case WaitKind::Frames: return time_.frameCount >= s.resumeFrame;
        case WaitKind::Until: return s.pred && s.pred();
        case WaitKind::While: return !s.pred || !s.pred();
        // A waiter that comes later in the pass than the routine it waits for resumes in the same
        // frame, an earlier one in the next.
        case WaitKind::OnRoutine: return !Running(s.other);
    }
    return true;
}

void RoutineScheduler::Tick() {
    // Routines started during this pass ran already up to their first wait; they join next frame.
    scratch_.assign(active_.begin(), active_.end());
    for (uint32_t index : scratch_) {
        RoutineState& s = states_[index];
        // A routine resumed earlier in this pass may have stopped this one. Its index is not
        // reused before the pass ends, so generation 0 still means finished.
        if (s.generation == 0 || s.cancelled) continue;
        // Slot 0 means the routine was started without an owner, so there is no lifetime to check.
        if (s.owner.slot != 0) {
            auto* owner = static_cast<MonoBehaviour*>(Object::Resolve(s.owner));
            if (!owner) {
                Stop({index, s.generation});
                continue;
            }
        }
        if (!Ready(s)) continue;
        if (s.kind == WaitKind::OnRoutine && routineWaiters_ > 0) --routineWaiters_;
        Resume(index);
    }
    std::erase_if(active_, [this](uint32_t i) { return states_[i].generation == 0; });
    free_.insert(free_.end(), retired_.begin(), retired_.end());
    retired_.clear();
}

void RoutineScheduler::Clear() {
    // Finishing may start nothing new (owners are gone), but loop defensively.
    while (!active_.empty()) {
        std::vector<uint32_t> all;
        // Emptying active_ first means that a routine started by a destructor during Finish lands
        // in the new list, and the outer loop takes it in its next round.
        all.swap(active_);
        for (uint32_t i : all) {
            if (states_[i].generation != 0) {
                states_[i].cancelled = true;
                Finish(i);
            }
        }
    }
    routineWaiters_ = 0;
    free_.insert(free_.end(), retired_.begin(), retired_.end());
    retired_.clear();
}

}  // namespace engine
