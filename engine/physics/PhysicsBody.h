#pragma once
#include <glm/vec2.hpp>
#include <vector>

class b2Body;
class b2Fixture;
class b2Joint;
struct b2FixtureDef;

namespace engine {

class Collider;
class Object;
class Rigidbody2D;

// The physics layer's record of one Box2D body: a Rigidbody2D's, or the static
// holder of the colliders of an object with no body above it. Internal to the
// physics module, like everything in this header: Box2D stays out of the
// headers game code includes.
struct PhysicsBody {
    b2Body* body = nullptr;
    Object* object = nullptr;
    Rigidbody2D* rigidbody = nullptr;  // null for a static holder
    std::vector<Collider*> colliders;
    std::vector<b2Joint*> joints;      // the position constraints
    int listIndex = -1;                // in the world's list of bodies
    int movingIndex = -1;              // in the world's list of non-static bodies
    glm::vec2 writtenPosition{0.0f};   // the pose last written to or taken from the transform
    float writtenAngle = 0.0f;         // radians
};

// A collider's fixtures on its body.
struct ColliderFixtures {
    std::vector<b2Fixture*> list;
};

// Where a ShapeBuilder puts the fixtures it makes: on this body, from this
// definition (friction, bounciness, sensor, owner), listed here.
struct FixtureTarget {
    b2Body& body;
    const b2FixtureDef& base;
    std::vector<b2Fixture*>& out;
};

}  // namespace engine
