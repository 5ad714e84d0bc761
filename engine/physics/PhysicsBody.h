#pragma once
#include <glm/vec2.hpp>
#include <vector>

class b2Body;
class b2Joint;

namespace engine {

class Collider;
class Object;
class Rigidbody2D;

// The physics layer's record of one Box2D body: a Rigidbody2D's, or the static
// holder of the colliders of an object with no body above it. Internal to the
// physics module.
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

}  // namespace engine
