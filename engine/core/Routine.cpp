/*
 * Manages who owns a coroutine's frame and what happens when its body throws. A Routine destroys
 * the frame it holds unless release has handed it on.
 */
#include "engine/core/Routine.h"
#include "engine/core/Log.h"
#include <exception>

namespace engine {

void Routine::promise_type::unhandled_exception() {
    // A failing routine ends; the game goes on.
    try {
        // This runs while the coroutine's exception is being handled, so the bare throw raises it
        // again for the typed handlers below.
        throw;
    } catch (const std::exception& e) {
        log::error("routine stopped by an error: {}", e.what());
    } catch (...) {
        log::error("routine stopped by an unknown error");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // The routine held so far is destroyed first, or its frame would leak.
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// Records the nested routine as what the parent waits for. Releasing the handle keeps this
// object's destructor from freeing the child's frame, which the parent's wait now refers to by
// address.
void Routine::await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
    parent.promise().wait = {RoutineWait::Kind::Child, 0.0, 0.0, release().address(), 0};
}

}  // namespace engine
