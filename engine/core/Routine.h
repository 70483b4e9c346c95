#pragma once
// Routines: C++20 coroutines owned by a MonoBehaviour, resumed by the world once per frame.
//
//   Routine Blink(float s) {
//       co_await WaitForSeconds(s);        // game time (scaled)
//       co_await WaitForSecondsRealtime(s);// real time
//       co_await NextFrame();              // one frame
//       co_await WaitFrames(3);
//       co_await WaitUntil([&] { return ready; });
//       co_await OtherRoutine();           // runs it as a child; resumes when it ends
//       co_await handle;                   // waits for a routine started elsewhere
//   }
//
// A wait of N seconds resumes on the first frame at which N seconds of its clock have passed since
// the wait began (the comparison tolerates 1 microsecond of accumulated rounding, so 60 frames of
// 1/60 s make one second). A routine ends when it returns, when it is stopped by handle, when its
// owner is destroyed or its owner's object is deactivated; its frame and every child frame are then
// destroyed (locals' destructors run). A routine awaiting another routine by handle is cancelled when
// that one is cancelled. An exception escaping a routine is logged and ends it.
// Frames are allocated from a small free-list pool, so starting routines in steady state does not
// reach the heap.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

struct RoutineState;
class RoutineScheduler;

struct RoutineHandle {
    uint32_t index = 0;
    uint32_t generation = 0;
    bool valid() const { return generation != 0; }
    bool operator==(const RoutineHandle&) const = default;
    // True while the routine has neither finished nor been stopped.
    bool running() const;

    // co_await on a handle waits for that routine to finish.
    bool await_ready() const noexcept { return !running(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const noexcept { SuspendOnRoutine(h.promise().state, *this); }
    void await_resume() const noexcept {}

private:
    static void SuspendOnRoutine(RoutineState* state, RoutineHandle other);
};

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<promise_type> parent;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
        static void* operator new(std::size_t size);
        static void operator delete(void* p, std::size_t size) noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }
    explicit operator bool() const { return static_cast<bool>(h_); }

    // Awaiting a Routine inside a routine runs it as a child of the awaiting one.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    friend class RoutineScheduler;
    explicit Routine(Handle h) : h_(h) {}
    Handle release() { return std::exchange(h_, {}); }
    Handle h_;
};

enum class WaitKind : uint8_t { None, GameTime, RealTime, Frames, Until, While, OnRoutine };

// Awaitables. Each records its condition in the running routine's state; the scheduler tests it.
struct WaitForSeconds {
    explicit WaitForSeconds(double s) : seconds(s) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(double s) : seconds(s) {}
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
struct WaitFrames {
    explicit WaitFrames(int n) : frames(n) {}
    int frames;
    bool await_ready() const noexcept { return frames <= 0; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
inline WaitFrames NextFrame() { return WaitFrames(1); }
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : pred(std::move(p)) {}
    std::function<bool()> pred;
    bool await_ready() const { return pred(); }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};
struct WaitWhile {
    explicit WaitWhile(std::function<bool()> p) : pred(std::move(p)) {}
    std::function<bool()> pred;
    bool await_ready() const { return !pred(); }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

}  // namespace engine
