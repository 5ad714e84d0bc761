/*
 * Builds small physics scenes in a TestWorld and records what their bodies touch. A test places
 * objects with the helpers, puts a log on one of them, steps the world and then reads the reports
 * in the order they arrived. Collision and trigger callbacks run through two private adders, which
 * turn live contact data into names, normals and step numbers.
 */
#pragma once
// Small scenes for the physics tests: ground, bodies and a behaviour that
// writes down every contact report it receives.
#include "engine/core/Behaviour.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/TestWorld.h"
#include <string>
#include <vector>

namespace physics_test {

using namespace engine;

// Keeps copies of names, not pointers, so a report can still be read after the objects in it are
// destroyed. Trigger reports leave both vectors empty.
struct Report {
    std::string kind;   // enter, stay, exit, trigger-enter, trigger-stay, trigger-exit
    std::string other;  // the other collider's object
    std::vector<glm::vec2> normals;
    // Runs parallel to normals: entry i of both comes from the same contact point, with an empty
    // string where the point names no object.
    std::vector<std::string> pointObjects;  // the object each contact point names
    std::uint64_t step = 0;
};

class ContactLog : public Behaviour {
public:
    std::vector<Report> reports;

    void onCollisionEnter(const Collision& c) override { add("enter", c); }
    void onCollisionStay(const Collision& c) override { add("stay", c); }
    void onCollisionExit(const Collision& c) override { add("exit", c); }
    void onTriggerEnter(Collider& o) override { addTrigger("trigger-enter", o); }
    void onTriggerStay(Collider& o) override { addTrigger("trigger-stay", o); }
    void onTriggerExit(Collider& o) override { addTrigger("trigger-exit", o); }

    std::vector<std::string> kinds() const {
        std::vector<std::string> out;
        for (auto& r : reports) out.push_back(r.kind);
        return out;
    }
    // The pointer leads into reports, so a later callback that appends may make it dangle. Look
    // the report up again after stepping the world.
    const Report* first(const std::string& kind) const {
        for (auto& r : reports)
            if (r.kind == kind) return &r;
        return nullptr;
    }
    bool has(const std::string& kind) const { return first(kind) != nullptr; }

private:
    void add(const char* kind, const Collision& c) {
        Report r{kind, c.otherObject->name(), {}, {}, engine().time().stepCount()};
        for (auto& p : c.contacts) {
            r.normals.push_back(p.normal);
            r.pointObjects.push_back(p.otherObject ? p.otherObject->name() : "");
        }
        reports.push_back(std::move(r));
    }
    void addTrigger(const char* kind, Collider& other) {
        reports.push_back({kind, other.object().name(), {}, {}, engine().time().stepCount()});
    }
};

// Position and layer are set before the caller adds a collider, so the collider is added to an
// object already in its place.
inline Object& place(testing_support::TestWorld& w, const std::string& name, glm::vec2 at, int layer = 0) {
    Object& o = w.make(name);
    o.transform().setPosition({at.x, at.y, 0.0f});
    o.setLayer(layer);
    return o;
}

// A static block: a box collider with no body.
inline Object& block(testing_support::TestWorld& w, const std::string& name, glm::vec2 at, glm::vec2 size, int layer = 9) {
    Object& o = place(w, name, at, layer);
    o.addComponent<BoxCollider2D>().setSize(size);
    return o;
}

// A dynamic body with a box collider.
inline Object& crate(testing_support::TestWorld& w, const std::string& name, glm::vec2 at, glm::vec2 size = {1, 1},
                     int layer = 0) {
    Object& o = place(w, name, at, layer);
    o.addComponent<BoxCollider2D>().setSize(size);
    o.addComponent<Rigidbody2D>();
    return o;
}

inline ContactLog& logOn(Object& o) { return o.addComponent<ContactLog>(); }
// Dereferences the lookup at once, so the object must already have a Rigidbody2D: crate adds one,
// block does not.
inline Rigidbody2D& body(Object& o) { return *o.getComponent<Rigidbody2D>(); }
inline PhysicsWorld& physics(testing_support::TestWorld& w) { return w.scene().system<PhysicsWorld>(); }

}  // namespace physics_test
