#include "engine/core/Scheduler.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include <algorithm>

namespace engine {

namespace {
// Delays are floats and clocks doubles: a deadline a few nanoseconds away counts as reached.
constexpr double kTimeEpsilon = 1e-5;
}  // namespace

Scheduler::~Scheduler() {
    for (auto& e : routines_)
        if (e->handle) e->handle.destroy();
}

void Scheduler::invoke(Behaviour& target, const std::string& operation, float delay, float interval) {
    calls_.push_back({&target, operation, time_.nowPrecise() + std::max(0.0f, delay), interval, nextOrder_++});
}

void Scheduler::cancel(const Behaviour& target, const std::string& operation) {
    for (auto& c : calls_)
        if (c.target == &target && c.operation == operation) c.cancelled = true;
}

void Scheduler::cancelAll(const Behaviour& target) {
    for (auto& c : calls_)
        if (c.target == &target) c.cancelled = true;
}

bool Scheduler::isPending(const Behaviour& target, const std::string& operation) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
        return !c.cancelled && c.target == &target && c.operation == operation;
    });
}

RoutineId Scheduler::start(Behaviour& owner, Routine routine) {
    Routine::Handle handle = routine.release();
    if (!handle) return 0;
    auto entry = std::make_unique<Entry>(Entry{nextId_++, &owner, handle, {}});
    Entry& ref = *entry;
    routines_.push_back(std::move(entry));
    resume(ref);  // runs synchronously up to its first wait
    return ref.id;
}

void Scheduler::stop(RoutineId id) {
    if (Entry* e = findEntry(id)) {
        e->finished = true;
        if (e->wait.kind == RoutineWait::Kind::Child) stop(e->wait.childId);
    }
}

void Scheduler::stopAll(const Behaviour& owner) {
    for (auto& e : routines_)
        if (e->owner == &owner) e->finished = true;
}

void Scheduler::forget(const Behaviour& owner) {
    cancelAll(owner);
    stopAll(owner);
    sweep();
}

std::size_t Scheduler::runningRoutines() const {
    return std::count_if(routines_.begin(), routines_.end(), [](auto& e) { return !e->finished; });
}

Scheduler::Entry* Scheduler::findEntry(RoutineId id) {
    for (auto& e : routines_)
        if (e->id == id) return e.get();
    return nullptr;
}

void Scheduler::resume(Entry& entry) {
    if (entry.finished || entry.running) return;
    entry.running = true;
    ++depth_;
    entry.handle.promise().wait = {};
    entry.handle.resume();
    --depth_;
    entry.running = false;
    if (entry.handle.done()) entry.finished = true;
    else arm(entry);
}

void Scheduler::arm(Entry& entry) {
    RoutineWait& w = entry.handle.promise().wait;
    switch (w.kind) {
        case RoutineWait::Kind::GameSeconds: w.deadline = time_.nowPrecise() + w.amount; break;
        case RoutineWait::Kind::RealSeconds: w.deadline = time_.realTime() + w.amount; break;
        case RoutineWait::Kind::Frames: w.deadline = double(time_.frameCount()) + std::max(1.0, w.amount); break;
        case RoutineWait::Kind::PhysicsSteps: w.deadline = double(time_.stepCount()) + std::max(1.0, w.amount); break;
        case RoutineWait::Kind::Child: {
            // A nested routine runs as its own entry; the parent waits for it.
            auto child = Routine::Handle::from_address(w.child);
            w.child = nullptr;
            w.childId = start(*entry.owner, Routine(child));
            break;
        }
        case RoutineWait::Kind::None: w.deadline = double(time_.frameCount()) + 1.0; w.kind = RoutineWait::Kind::Frames; break;
    }
    entry.wait = w;
}

bool Scheduler::ready(const Entry& e, bool physicsPhase) const {
    if (e.finished || e.running) return false;
    switch (e.wait.kind) {
        case RoutineWait::Kind::PhysicsSteps: return physicsPhase && double(time_.stepCount()) >= e.wait.deadline;
        case RoutineWait::Kind::GameSeconds: return !physicsPhase && time_.nowPrecise() >= e.wait.deadline - kTimeEpsilon;
        case RoutineWait::Kind::RealSeconds: return !physicsPhase && time_.realTime() >= e.wait.deadline - kTimeEpsilon;
        case RoutineWait::Kind::Frames: return !physicsPhase && double(time_.frameCount()) >= e.wait.deadline;
        case RoutineWait::Kind::Child: {
            for (auto& other : routines_)
                if (other->id == e.wait.childId) return other->finished;
            return true;
        }
        case RoutineWait::Kind::None: return !physicsPhase;
    }
    return false;
}

void Scheduler::resumeReady(bool physicsPhase) {
    // Routines started during this pass wait for the next one.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = *routines_[i];
        if (ready(e, physicsPhase)) resume(e);
    }
    // A nested routine that just finished lets its parent go on in the same pass.
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        Entry& e = *routines_[i];
        if (e.wait.kind == RoutineWait::Kind::Child && ready(e, physicsPhase)) resume(e);
    }
}

void Scheduler::runFrame() {
    ++depth_;
    // Calls due now, in the order of their due times; calls made meanwhile wait.
    const double now = time_.nowPrecise();
    std::vector<std::size_t> due;
    for (std::size_t i = 0; i < calls_.size(); ++i)
        if (!calls_[i].cancelled && calls_[i].due <= now + kTimeEpsilon) due.push_back(i);
    std::sort(due.begin(), due.end(), [&](std::size_t a, std::size_t b) {
        return calls_[a].due != calls_[b].due ? calls_[a].due < calls_[b].due : calls_[a].order < calls_[b].order;
    });
    for (std::size_t i : due) {
        // An earlier call of this pass may have cancelled this one.
        if (calls_[i].cancelled) continue;
        Behaviour* target = calls_[i].target;
        const std::string operation = calls_[i].operation;
        if (calls_[i].interval > 0.0f) calls_[i].due += calls_[i].interval;
        else calls_[i].cancelled = true;
        if (target->object().isDestroyed()) continue;
        if (!target->call(operation))
            log::error("timed call: {} on '{}' has no operation '{}'", target->className(), target->object().path(), operation);
    }
    --depth_;
    resumeReady(false);
    sweep();
}

void Scheduler::runPhysicsStep() {
    resumeReady(true);
    sweep();
}

void Scheduler::sweep() {
    if (depth_ > 0) return;
    std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
    std::erase_if(routines_, [](std::unique_ptr<Entry>& e) {
        if (!e->finished || e->running) return false;
        if (e->handle) e->handle.destroy();
        return true;
    });
}

}  // namespace engine
