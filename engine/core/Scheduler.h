#pragma once
#include "engine/core/Routine.h"
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Behaviour;
class Time;

// Timed calls of named operations and resumable routines, for one scene.
// Both belong to a behaviour and die with it.
class Scheduler {
public:
    explicit Scheduler(const Time& time) : time_(time) {}
    ~Scheduler();

    void invoke(Behaviour& target, const std::string& operation, float delay, float interval = -1.0f);
    void cancel(const Behaviour& target, const std::string& operation);
    void cancelAll(const Behaviour& target);
    bool isPending(const Behaviour& target, const std::string& operation) const;

    RoutineId start(Behaviour& owner, Routine routine);
    void stop(RoutineId id);
    void stopAll(const Behaviour& owner);

    // Everything of a behaviour that is being destroyed.
    void forget(const Behaviour& owner);

    // Called by the engine's loop: timed calls and routines on game, real time
    // and frames after the frame's updates; routines on physics steps after each step.
    void runFrame();
    void runPhysicsStep();

    std::size_t pendingCalls() const { return calls_.size(); }
    std::size_t runningRoutines() const;

private:
    struct Call {
        Behaviour* target;
        std::string operation;
        double due;
        float interval;
        std::uint64_t order;
        bool cancelled = false;  // cancelled, or a one-off call that has run
    };
    struct Entry {
        RoutineId id;
        Behaviour* owner;
        Routine::Handle handle;
        RoutineWait wait;
        bool finished = false;
        bool running = false;
    };

    void resume(Entry& entry);
    void arm(Entry& entry);
    bool ready(const Entry& entry, bool physicsPhase) const;
    void resumeReady(bool physicsPhase);
    void sweep();
    Entry* findEntry(RoutineId id);

    const Time& time_;
    std::vector<Call> calls_;
    std::vector<std::unique_ptr<Entry>> routines_;
    std::uint64_t nextOrder_ = 0;
    RoutineId nextId_ = 1;
    int depth_ = 0;  // > 0 while routines or calls run: sweeping waits
};

}  // namespace engine
