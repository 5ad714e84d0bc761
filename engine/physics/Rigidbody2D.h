#pragma once
#include "engine/core/Component.h"
#include "engine/data/Codecs.h"
#include <glm/vec2.hpp>
#include <memory>

namespace engine {

class PhysicsWorld;
struct PhysicsBody;

enum class BodyType { Dynamic, Kinematic, Static };
template <>
struct EnumNames<BodyType> {
    static constexpr std::array names{"Dynamic", "Kinematic", "Static"};
};

// Force: accumulated and applied over the next physics step. Impulse: an
// immediate change of momentum.
enum class ForceMode { Force, Impulse };

// Motions a body may not make, as flags.
enum class Constraints : unsigned {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7,
};
constexpr Constraints operator|(Constraints a, Constraints b) { return Constraints(unsigned(a) | unsigned(b)); }
constexpr bool has(Constraints set, Constraints flag) { return (unsigned(set) & unsigned(flag)) == unsigned(flag); }

// A 2D rigid body. Its object's transform and the body follow each other: the
// body writes its pose to the object after every physics step, and an object
// moved by code (directly or through a parent) places the body before the next
// one. Colliders on the object and on its descendants without a body of their
// own move with it. Angles are in degrees, angular velocity in degrees per
// second; forces and torques are in Box2D's units (torque about the body's
// centre of mass, in newton-metres).
class Rigidbody2D : public Component {
public:
    Rigidbody2D();
    ~Rigidbody2D() override;
    static void describe(ClassBuilder<Rigidbody2D>& b);

    BodyType bodyType() const { return bodyType_; }
    void setBodyType(BodyType type);
    bool isKinematic() const { return bodyType_ == BodyType::Kinematic; }

    glm::vec2 velocity() const;
    void setVelocity(glm::vec2 velocity);
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);

    void addForce(glm::vec2 force, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(glm::vec2 force, glm::vec2 worldPoint, ForceMode mode = ForceMode::Force);
    void addTorque(float torque, ForceMode mode = ForceMode::Force);

    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);
    // The body's mass, whatever its colliders' sizes; they only shape its inertia.
    float mass() const { return mass_; }
    void setMass(float mass);
    float linearDrag() const { return linearDrag_; }
    void setLinearDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag);

    Constraints constraints() const;
    void setConstraints(Constraints constraints);
    bool freezeRotation() const { return freezeRotation_; }
    void setFreezeRotation(bool freeze);

    // A body that is not simulated takes no part in the world: no contacts, no queries.
    bool simulated() const { return simulated_; }
    void setSimulated(bool simulated);

    // The body's pose as the simulation has it (the transform's before the body exists).
    glm::vec2 position() const;
    float rotation() const;
    glm::vec2 worldCenterOfMass() const;
    bool isAwake() const;
    void wakeUp();
    void sleep();

    void attached() override;
    void detached() override;
    void activityChanged() override;

private:
    friend class PhysicsWorld;

    BodyType bodyType_ = BodyType::Dynamic;
    float mass_ = 1.0f;
    float linearDrag_ = 0.0f;
    float angularDrag_ = 0.05f;
    float gravityScale_ = 1.0f;
    bool freezeRotation_ = false;
    bool freezePositionX_ = false;
    bool freezePositionY_ = false;
    bool simulated_ = true;
    bool continuous_ = false;  // swept collision against other moving bodies too (fast projectiles)
    bool canSleep_ = true;

    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<PhysicsBody> record_;
    // What the body starts with when it is created later (its object inactive until then).
    glm::vec2 pendingVelocity_{0.0f};
    float pendingAngularVelocity_ = 0.0f;
};

}  // namespace engine
