#pragma once
#include "engine/physics/Collision.h"
#include "engine/physics/PairTable.h"
#include <box2d/b2_world_callbacks.h>
#include <cstdint>
#include <deque>
#include <vector>

namespace engine {

class Behaviour;
class Collider;
class Rigidbody2D;
struct PhysicsSettings;

// Turns Box2D's contact callbacks into the behaviours' contact reports. Box2D
// speaks of fixtures and calls back in the middle of the step; game code hears
// of collider pairs, after the step: begin on the first touching contact of a
// pair, persist once per step while any touches, end when the last one stops.
// Nothing but bookkeeping happens inside Box2D's callbacks.
class ContactTracker final : public b2ContactListener, public b2ContactFilter {
public:
    explicit ContactTracker(const PhysicsSettings& settings) : settings_(settings) {}
    ~ContactTracker() override;

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

    // From here to endStep, a pair whose contacts end waits for the step's end,
    // so one that ends and begins again within the step (its fixtures rebuilt)
    // simply persists.
    void beginStep() { stepping_ = true; }
    // Reports the step's begins and persists in the pairs' creation order, then
    // its ends, and anything those reports cause.
    void endStep();
    // Reports ends that happened outside a step (a collider disabled, an object
    // deactivated or destroyed). Inside a report they join the running queue.
    void deliverPending();
    // While set, ending pairs go unreported (the scene is being torn down).
    void setSilent(bool silent) { silent_ = silent; }

private:
    struct RawPoint {
        glm::vec2 point;
        glm::vec2 normalAB;  // from collider a into collider b
        float separation;
    };
    // The contact between two colliders; a is the one created first.
    struct Pair {
        std::uint64_t key = 0;
        Collider* a = nullptr;
        Collider* b = nullptr;
        Rigidbody2D* bodyA = nullptr;
        Rigidbody2D* bodyB = nullptr;
        const b2Body* simA = nullptr;  // the Box2D bodies, to see whether either moves
        const b2Body* simB = nullptr;
        int touching = 0;          // touching Box2D contacts (several for edges, capsules)
        bool trigger = false;
        bool wasTouching = false;  // as of the last report
        bool began = false;        // started touching since the last report
        bool ended = false;        // gone; freed once the queue is empty
        bool announced = false;    // some report of it reached the behaviours
        bool cutShort = false;     // ended outside a step: its queued begin or persist is void
        glm::vec2 relativeVelocityAB{0.0f};
        std::vector<b2Contact*> contacts;
        std::vector<RawPoint> points;  // the latest known, kept for the end report
    };
    enum class Kind : std::uint8_t { Enter, Stay, Exit };
    struct Event {
        Pair* pair;
        Kind kind;
    };

    Pair* findOrCreate(Collider& a, Collider& b);
    void endPair(Pair& p);
    void snapshotPoints(Pair& p);
    void appendPoints(Pair& p, b2Contact& contact);
    glm::vec2 velocityOf(const Collider& c) const;
    bool listened(const Pair& p);
    const std::vector<Behaviour*>& receivers(Collider& c);
    void drain(bool freshPass = true);
    void deliver(const Event& e);
    void deliverSide(const Event& e, Collider& own, Collider& other, bool ownIsA);
    void releaseEnded();

    const PhysicsSettings& settings_;
    std::deque<Pair> pool_;  // stable addresses, allocated in runs
    std::vector<Pair*> free_;
    std::vector<Pair*> order_;  // live pairs in creation order
    PairTable<Pair> table_;
    std::vector<Event> events_;
    std::vector<Event> ends_;
    Collision scratch_;
    std::size_t endedCount_ = 0;
    std::uint32_t pass_ = 1;  // receivers are looked up once per collider per report pass
    bool stepping_ = false;
    bool draining_ = false;
    bool silent_ = false;
};

}  // namespace engine
