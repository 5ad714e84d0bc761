#pragma once
#include <glm/vec2.hpp>
#include <vector>

namespace engine {

class Collider;
class Object;
class Rigidbody2D;

// One point of a contact, seen from the collider that receives the report.
struct ContactPoint {
    glm::vec2 point{0.0f};
    // Unit normal from the other collider into the receiving one: (0, 1) for a
    // body resting on flat ground, (-1, 0) for a body against a wall on its right.
    glm::vec2 normal{0.0f};
    float separation = 0.0f;             // negative while the shapes overlap
    Collider* collider = nullptr;        // the other collider
    Object* otherObject = nullptr;       // the other collider's object
    Collider* ownCollider = nullptr;     // the receiving collider
};

// A collision report (begin, persist or end) as a behaviour receives it. An end
// report carries the pair's last known contact points.
struct Collision {
    Collider* collider = nullptr;        // the other collider
    Object* otherObject = nullptr;       // its object
    Rigidbody2D* rigidbody = nullptr;    // its body, null when it is static
    Collider* ownCollider = nullptr;     // the receiving collider
    Rigidbody2D* ownRigidbody = nullptr;
    std::vector<ContactPoint> contacts;
    // The other body's velocity minus the receiving body's; at a begin report,
    // the velocities just before the impact.
    glm::vec2 relativeVelocity{0.0f};
};

}  // namespace engine
