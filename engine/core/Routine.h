#pragma once
#include <coroutine>
#include <cstdint>
#include <utility>

namespace engine {

using RoutineId = std::uint64_t;

// What a suspended routine waits for. Amounts are relative when the routine
// suspends; the scheduler turns them into absolute deadlines.
struct RoutineWait {
    enum class Kind { None, GameSeconds, RealSeconds, Frames, PhysicsSteps, Child };
    Kind kind = Kind::None;
    double amount = 0.0;
    double deadline = 0.0;
    void* child = nullptr;      // coroutine handle address of a nested routine
    RoutineId childId = 0;
};

// A resumable routine: a coroutine member of a behaviour, started with
// Behaviour::startRoutine. Inside it, `co_await wait::seconds(0.4f)` and friends
// suspend it; `co_await other()` runs a nested routine to its end.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine over to the scheduler.
    Handle release() { return std::exchange(handle_, {}); }

    // Awaiting a routine inside another runs it as a nested routine.
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<promise_type> parent) noexcept;
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

// A suspension point with a wait condition.
struct RoutineAwait {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept { h.promise().wait = wait; }
    void await_resume() const noexcept {}
};

namespace wait {
// Game seconds: stands still while the time scale is 0.
inline RoutineAwait seconds(float s) { return {{RoutineWait::Kind::GameSeconds, s}}; }
inline RoutineAwait realSeconds(float s) { return {{RoutineWait::Kind::RealSeconds, s}}; }
inline RoutineAwait frames(int n) { return {{RoutineWait::Kind::Frames, double(n)}}; }
inline RoutineAwait nextFrame() { return frames(1); }
inline RoutineAwait physicsSteps(int n) { return {{RoutineWait::Kind::PhysicsSteps, double(n)}}; }
inline RoutineAwait nextPhysicsStep() { return physicsSteps(1); }
}  // namespace wait

}  // namespace engine
