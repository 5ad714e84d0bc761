#pragma once
#include "engine/core/Component.h"
#include <cstdint>
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

namespace engine {

class Behaviour;
class PhysicsWorld;
class Rigidbody2D;
class ShapeBuilder;
struct ColliderFixtures;
struct PhysicsBody;

// Base of the 2D colliders. A collider belongs to the body of the nearest
// Rigidbody2D on its object or an ancestor; with none, to a static body of its
// own object. It takes part in the world while it is enabled and its object is
// active; its object's layer decides what it collides with. A trigger lets
// bodies through and reports trigger contacts instead of collisions.
//
// Contact reports reach every behaviour on the collider's object, and on its
// body's object when that is an ancestor, after the physics step; disabled
// behaviours hear them too, so a handler can wake them.
class Collider : public Component {
public:
    ~Collider() override;
    static void describe(ClassBuilder<Collider>& b);

    bool enabled() const { return enabled_; }
    // Disabling ends the collider's contacts at once (end and exit reports).
    void setEnabled(bool enabled);
    bool isTrigger() const { return isTrigger_; }
    // Turning a collider into a trigger or back ends its contacts at once; new
    // ones begin at the next step.
    void setTrigger(bool trigger);
    glm::vec2 offset() const { return offset_; }
    void setOffset(glm::vec2 offset);
    float friction() const { return friction_; }
    void setFriction(float friction);
    float bounciness() const { return bounciness_; }
    void setBounciness(float bounciness);

    // The body this collider moves with; null when it is static.
    Rigidbody2D* attachedRigidbody() const;
    // Whether the collider is in the world now (enabled on an active object).
    bool inWorld() const { return body_ != nullptr; }
    // Whether a world point lies inside one of the collider's shapes (edges have no inside).
    bool overlapPoint(glm::vec2 worldPoint) const;
    // World bounds of the shapes; zero-sized at the object when not in the world.
    void bounds(glm::vec2& min, glm::vec2& max) const;
    // Creation order among colliders: later colliders have larger numbers.
    std::uint32_t serial() const { return serial_; }

    void attached() override;
    void detached() override;
    void activityChanged() override;

private:
    friend class PhysicsWorld;
    friend class ContactTracker;

    // Read for every contact report: kept together, next to the component's own fields.
    std::vector<Behaviour*> receivers_;   // the behaviours that hear this collider's reports
    std::uint32_t receiverStamp_ = 0;     // the report pass that last checked them
    std::uint32_t serial_ = 0;
    std::size_t receiverKey_ = ~std::size_t(0);  // what they were gathered from
    Object* bodyObject_ = nullptr;  // the object of the body it was last on (kept for end reports)
    int layer_ = 0;                 // the object's layer the fixtures were filtered with

protected:
    Collider();
    // The shapes in the collider object's local space, offset included.
    virtual void buildShapes(ShapeBuilder& out) const = 0;
    // A shape field changed: the fixtures are rebuilt before the next step or query.
    void shapeChanged();

    glm::vec2 offset_{0.0f};

private:
    bool isTrigger_ = false;
    float friction_ = 0.4f;
    float bounciness_ = 0.0f;
    bool enabled_ = true;

    PhysicsWorld* world_ = nullptr;
    PhysicsBody* body_ = nullptr;
    std::unique_ptr<ColliderFixtures> fixtures_;
    glm::mat3 toBody_{1.0f};        // collider space to body space when the fixtures were built
    std::size_t chainKey_ = 0;      // the parents between this object and the body's, when built
    int childIndex_ = -1;           // in the world's list of colliders on a body's descendants
    bool dirty_ = false;            // listed for a rebuild check before the next step or query
    bool shapeDirty_ = false;       // a shape field changed: rebuild whatever the check says
    std::uint32_t queryStamp_ = 0;
};

}  // namespace engine
