/*
 * Collects Box2D's fixture contacts into one Pair per two colliders and reports them to behaviours
 * later. BeginContact and EndContact count a pair's touching contacts; endStep turns those counts
 * into Enter, Stay and Exit events, and drain delivers them in queue order. A contact that ends
 * outside a step queues its Exit at once, and deliverPending sends it. Events point at pairs, so
 * an ended pair leaves the lookup table immediately but is recycled only after the queue has been
 * emptied. beginStep must come before the world step and endStep after it, since drain does
 * nothing while stepping_ is set.
 */
#include "engine/physics/ContactTracker.h"
#include "engine/core/HookGuard.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody2D.h"
#include <algorithm>
#include <box2d/box2d.h>

namespace engine {

namespace {
Collider* colliderOf(const b2Fixture* f) {
    // The fixture's user data holds its Collider; the callbacks below skip a fixture where it is
    // null.
    return reinterpret_cast<Collider*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

// Asked again before every hook, because an earlier handler in the same pass may have destroyed or
// deactivated the object.
bool alive(const Behaviour& b) { return !b.object().isDestroyed() && b.object().activeInHierarchy(); }

}  // namespace

ContactTracker::~ContactTracker() = default;

// Replaces Box2D's own category and mask test. It compares the layers stored on the colliders when
// their fixtures were filtered, not the objects' current ones.
bool ContactTracker::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
    const Collider* a = colliderOf(fa);
    const Collider* b = colliderOf(fb);
    return a && b && settings_.collides(a->layer_, b->layer_);
}

ContactTracker::Pair* ContactTracker::findOrCreate(Collider& first, Collider& second) {
    Collider* a = &first;
    Collider* b = &second;
    if (a->serial_ > b->serial_) std::swap(a, b);
    // The smaller serial goes in the high half, so colliders 3 and 7 give (3 << 32) | 7 in either
    // order. Two distinct serials cannot both be 0, which keeps the key non-zero as PairTable
    // requires.
    const std::uint64_t key = (std::uint64_t(a->serial_) << 32) | b->serial_;
    if (Pair* p = table_.find(key)) return p;
    Pair* p;
    if (free_.empty()) {
        p = &pool_.emplace_back();
    } else {
        // A recycled pair was reset by releaseEnded and its vectors keep their capacity.
        p = free_.back();
        free_.pop_back();
    }
    p->key = key;
    p->a = a;
    p->b = b;
    table_.insert(key, p);
    order_.push_back(p);
    return p;
}

glm::vec2 ContactTracker::velocityOf(const Collider& c) const {
    if (!c.body_ || !c.body_->body) return {0.0f, 0.0f};
    const b2Vec2& v = c.body_->body->GetLinearVelocity();
    return {v.x, v.y};
}

void ContactTracker::BeginContact(b2Contact* contact) {
    Collider* ca = colliderOf(contact->GetFixtureA());
    Collider* cb = colliderOf(contact->GetFixtureB());
    if (!ca || !cb) return;
    Pair& p = *findOrCreate(*ca, *cb);
    p.contacts.push_back(contact);
    // Also when a pair's fixtures were rebuilt within the step: its colliders may sit on other bodies now.
    const bool aFirst = ca == p.a;
    p.simA = (aFirst ? contact->GetFixtureA() : contact->GetFixtureB())->GetBody();
    p.simB = (aFirst ? contact->GetFixtureB() : contact->GetFixtureA())->GetBody();
    p.bodyA = p.a->attachedRigidbody();
    p.bodyB = p.b->attachedRigidbody();
    // Only the first touching contact begins a pair. If a pair already reported as touching drops
    // from 1 to 0 and returns to 1 within a step, it does not begin again, and endStep reports
    // Stay.
    if (++p.touching != 1 || p.wasTouching) return;
    p.began = true;
    p.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    // Box2D calls this before solving: the velocities of the impact.
    p.relativeVelocityAB = velocityOf(*p.b) - velocityOf(*p.a);
    p.points.clear();
    if (!p.trigger) appendPoints(p, *contact);
}

void ContactTracker::EndContact(b2Contact* contact) {
    Collider* ca = colliderOf(contact->GetFixtureA());
    Collider* cb = colliderOf(contact->GetFixtureB());
    if (!ca || !cb) return;
    const std::uint64_t key = ca->serial_ < cb->serial_ ? (std::uint64_t(ca->serial_) << 32) | cb->serial_
                                                        : (std::uint64_t(cb->serial_) << 32) | ca->serial_;
    Pair* p = table_.find(key);
    if (!p) return;
    // Box2D may free the contact after this callback, so the pointer must go now. Order does not
    // matter here, so the last entry fills the gap.
    auto it = std::find(p->contacts.begin(), p->contacts.end(), contact);
    if (it != p->contacts.end()) {
        *it = p->contacts.back();
        p->contacts.pop_back();
    }
    // During a step a count of zero is left for endStep to judge, since another contact may still
    // begin.
    if (--p->touching > 0 || stepping_) return;
    // Outside a step (a collider leaving the world) the pair ends now.
    if (!silent_ && p->announced) events_.push_back({p, Kind::Exit});
    p->cutShort = true;
    endPair(*p);
}

void ContactTracker::endPair(Pair& p) {
    // With the key gone, a new touch between the same colliders gets a fresh Pair, while queued
    // events can still read this one.
    p.ended = true;
    table_.erase(p.key);
    ++endedCount_;
}

void ContactTracker::appendPoints(Pair& p, b2Contact& contact) {
    const int count = contact.GetManifold()->pointCount;
    if (count == 0) return;
    b2WorldManifold wm;
    contact.GetWorldManifold(&wm);
    // Box2D's normal points from fixture A to fixture B; ours from pair side a to b.
    const float sign = colliderOf(contact.GetFixtureA()) == p.a ? 1.0f : -1.0f;
    for (int i = 0; i < count; ++i)
        p.points.push_back({{wm.points[i].x, wm.points[i].y}, {sign * wm.normal.x, sign * wm.normal.y}, wm.separations[i]});
}

void ContactTracker::snapshotPoints(Pair& p) {
    p.points.clear();
    for (b2Contact* c : p.contacts) appendPoints(p, *c);
}

// The behaviours of the collider's object, and of its body's object when that
// is another one. Behaviours added during a report pass hear from the next one;
// within a pass the list stays as it is, so it can be walked while handlers run.
const std::vector<Behaviour*>& ContactTracker::receivers(Collider& c) {
    // The stamp limits the check to once per collider and pass, and it keeps the list unchanged
    // while deliverSide walks it.
    if (c.receiverStamp_ == pass_) return c.receivers_;
    c.receiverStamp_ = pass_;
    Object& own = c.object();
    Object* bodyObject = c.bodyObject_ != &own ? c.bodyObject_ : nullptr;
    // Components are never removed from a living object, so counts tell when to look again.
    const std::size_t key = own.components().size() * 0x9e3779b97f4a7c15ull ^
                            (bodyObject ? (reinterpret_cast<std::uintptr_t>(bodyObject) ^ bodyObject->components().size()) : 0);
    if (key != c.receiverKey_) {
        c.receiverKey_ = key;
        c.receivers_.clear();
        c.receivers_ = own.behaviours();
        if (bodyObject) c.receivers_.insert(c.receivers_.end(), bodyObject->behaviours().begin(), bodyObject->behaviours().end());
    }
    return c.receivers_;
}

bool ContactTracker::listened(const Pair& p) {
    return !receivers(*p.a).empty() || !receivers(*p.b).empty();
}

void ContactTracker::endStep() {
    stepping_ = false;
    // A new pass makes receivers() check each collider's behaviours again.
    ++pass_;
    for (Pair* p : order_) {
        if (p->ended) continue;
        const bool touching = p->touching > 0;
        if (touching) {
            if (listened(*p)) {
                // Two sleeping bodies keep their contact points, and do not move.
                const bool moving = p->simA->IsAwake() || p->simB->IsAwake();
                if (!p->trigger && (p->began || moving)) snapshotPoints(*p);
                // A beginning pair keeps the velocity BeginContact took before the impact; a
                // persisting one is measured now, b minus a. With a moving at (2, 0) and b at rest
                // this is (-2, 0), and deliverSide negates it for b.
                if (!p->began) {
                    const b2Vec2 v = p->simB->GetLinearVelocity() - p->simA->GetLinearVelocity();
                    p->relativeVelocityAB = moving ? glm::vec2(v.x, v.y) : glm::vec2(0.0f);
                }
                events_.push_back({p, p->wasTouching ? Kind::Stay : Kind::Enter});
            }
        } else {
            if (listened(*p)) {
                // The pair began and stopped within one step, so it still gets both reports. Exits
                // gather in ends_ so that they follow all of the step's Enter and Stay events.
                if (p->began && !p->wasTouching) events_.push_back({p, Kind::Enter});
                if (p->began || p->announced) ends_.push_back({p, Kind::Exit});
            }
            endPair(*p);
        }
        p->wasTouching = touching;
        p->began = false;
    }
    events_.insert(events_.end(), ends_.begin(), ends_.end());
    ends_.clear();
    // The pass was already advanced above, so delivery reuses the receiver lists that listened()
    // looked up.
    drain(false);
}

void ContactTracker::deliverPending() { drain(); }

void ContactTracker::drain(bool freshPass) {
    // A call from inside a handler returns here, before the pass changes; the loop already running
    // picks up whatever was queued.
    if (draining_ || stepping_) return;
    if (freshPass) ++pass_;
    draining_ = true;
    // Handlers may end more contacts (disable colliders, deactivate objects):
    // those reports join the end of this queue.
    for (std::size_t i = 0; i < events_.size(); ++i) {
        // Copied, because a handler that ends a contact can grow events_ and move its elements.
        const Event e = events_[i];
        deliver(e);
    }
    events_.clear();
    draining_ = false;
    releaseEnded();
}

void ContactTracker::deliver(const Event& e) {
    // Tested once for both sides: if a's handler ends the pair during Enter, b still hears that
    // Enter, and then both hear Exit.
    if (e.kind != Kind::Exit && e.pair->cutShort) return;
    // Set before the handlers run, so that a contact ended by one of them already counts as
    // announced and queues its Exit.
    e.pair->announced = true;
    deliverSide(e, *e.pair->a, *e.pair->b, true);
    deliverSide(e, *e.pair->b, *e.pair->a, false);
}

void ContactTracker::deliverSide(const Event& e, Collider& own, Collider& other, bool ownIsA) {
    const Pair& p = *e.pair;
    const std::vector<Behaviour*>& list = receivers(own);
    if (list.empty()) return;
    // Something destroyed during the reports no longer begins or persists; its end still comes.
    if (e.kind != Kind::Exit && other.object().isDestroyed()) return;

    if (p.trigger) {
        for (Behaviour* b : list) {
            if (!alive(*b)) continue;
            switch (e.kind) {
            case Kind::Enter: guardedHook(*b, "onTriggerEnter", [&] { b->onTriggerEnter(other); }); break;
            case Kind::Stay: guardedHook(*b, "onTriggerStay", [&] { b->onTriggerStay(other); }); break;
            case Kind::Exit: guardedHook(*b, "onTriggerExit", [&] { b->onTriggerExit(other); }); break;
            }
        }
        return;
    }

    // One scratch object is refilled for each side, which reuses the contact buffer; its contents
    // hold only until the next delivery.
    Collision& c = scratch_;
    c.collider = &other;
    c.otherObject = &other.object();
    // Taken from the pair and not from the collider, which may have left its body by the time an
    // Exit arrives.
    c.rigidbody = ownIsA ? p.bodyB : p.bodyA;
    c.ownCollider = &own;
    c.ownRigidbody = ownIsA ? p.bodyA : p.bodyB;
    c.relativeVelocity = ownIsA ? p.relativeVelocityAB : -p.relativeVelocityAB;
    // The stored normal runs from a into b; each side gets it pointing into itself.
    const float sign = ownIsA ? -1.0f : 1.0f;
    c.contacts.clear();
    for (const RawPoint& r : p.points)
        c.contacts.push_back({r.point, sign * r.normalAB, r.separation, &other, &other.object(), &own});
    for (Behaviour* b : list) {
        if (!alive(*b)) continue;
        switch (e.kind) {
        case Kind::Enter: guardedHook(*b, "onCollisionEnter", [&] { b->onCollisionEnter(c); }); break;
        case Kind::Stay: guardedHook(*b, "onCollisionStay", [&] { b->onCollisionStay(c); }); break;
        case Kind::Exit: guardedHook(*b, "onCollisionExit", [&] { b->onCollisionExit(c); }); break;
        }
    }
}

void ContactTracker::releaseEnded() {
    if (endedCount_ == 0) return;
    // Removal keeps the remaining pairs in creation order, which is the order endStep reports them
    // in. Flags, count and lists are reset here because findOrCreate sets only the key and the two
    // colliders.
    std::erase_if(order_, [this](Pair* p) {
        if (!p->ended) return false;
        p->ended = p->began = p->wasTouching = p->trigger = p->announced = p->cutShort = false;
        p->touching = 0;
        p->a = p->b = nullptr;
        p->bodyA = p->bodyB = nullptr;
        p->simA = p->simB = nullptr;
        p->contacts.clear();
        p->points.clear();
        free_.push_back(p);
        return true;
    });
    endedCount_ = 0;
}

}  // namespace engine
