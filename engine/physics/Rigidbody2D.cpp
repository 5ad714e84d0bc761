/*
 * Fronts a Box2D body that may not exist yet: record_->body is null until there is one, and each
 * method tests it before touching Box2D. Settings are stored in the component first and then
 * pushed to a live body, directly where Box2D has a matching setter and through PhysicsWorld where
 * it takes more. Velocities work differently: they live in the body once it exists and in the
 * pending fields before that. Angles cross this boundary as degrees outside and radians inside.
 */
#include "engine/physics/Rigidbody2D.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include <box2d/box2d.h>

namespace engine {

namespace {
// Multiply to go from degrees to radians, divide to come back: 180 degrees is b2_pi.
constexpr float kRadPerDeg = b2_pi / 180.0f;
b2Vec2 toB2(glm::vec2 v) { return {v.x, v.y}; }
}  // namespace

// The record is allocated up front, so the methods below test record_->body without first testing
// record_.
Rigidbody2D::Rigidbody2D() : record_(std::make_unique<PhysicsBody>()) {}

// Defined here because deleting the record needs the complete PhysicsBody, which the header only
// forward-declares.
Rigidbody2D::~Rigidbody2D() = default;

void Rigidbody2D::describe(ClassBuilder<Rigidbody2D>& b) {
    b.field("bodyType", &Rigidbody2D::bodyType_)
        .field("mass", &Rigidbody2D::mass_)
        .field("linearDrag", &Rigidbody2D::linearDrag_)
        .field("angularDrag", &Rigidbody2D::angularDrag_)
        .field("gravityScale", &Rigidbody2D::gravityScale_)
        .field("freezeRotation", &Rigidbody2D::freezeRotation_)
        .field("freezePositionX", &Rigidbody2D::freezePositionX_)
        .field("freezePositionY", &Rigidbody2D::freezePositionY_)
        .field("simulated", &Rigidbody2D::simulated_)
        .field("continuous", &Rigidbody2D::continuous_)
        .field("canSleep", &Rigidbody2D::canSleep_);
}

void Rigidbody2D::attached() { world_ = &scene().system<PhysicsWorld>(); }

void Rigidbody2D::detached() {
    // world_ is null if the component was never attached. The flag is true when the object itself
    // lives on and only loses this component.
    if (world_) world_->removeBody(*this, !object().isDestroyed());
}

void Rigidbody2D::activityChanged() {
    if (world_) world_->refreshBody(*this);
}

void Rigidbody2D::setBodyType(BodyType type) {
    if (bodyType_ == type) return;
    // Stored before the call, since changeBodyType gets nothing but this component to read the new
    // type from.
    bodyType_ = type;
    if (record_->body) world_->changeBodyType(*this);
}

glm::vec2 Rigidbody2D::velocity() const {
    if (!record_->body) return pendingVelocity_;
    const b2Vec2& v = record_->body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::setVelocity(glm::vec2 velocity) {
    if (record_->body) record_->body->SetLinearVelocity(toB2(velocity));
    else pendingVelocity_ = velocity;
}

float Rigidbody2D::angularVelocity() const {
    // Only the body's value needs converting; the pending one is already in degrees per second. A
    // body turning at b2_pi radians per second reads as 180.
    return record_->body ? record_->body->GetAngularVelocity() / kRadPerDeg : pendingAngularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    if (record_->body) record_->body->SetAngularVelocity(degreesPerSecond * kRadPerDeg);
    else pendingAngularVelocity_ = degreesPerSecond;
}

// Without an enabled body the push is dropped, not saved for later as a velocity would be. The
// final true wakes a sleeping body, which would otherwise ignore the push.
void Rigidbody2D::addForce(glm::vec2 force, ForceMode mode) {
    b2Body* b = record_->body;
    if (!b || !b->IsEnabled()) return;
    if (mode == ForceMode::Force) b->ApplyForceToCenter(toB2(force), true);
    else b->ApplyLinearImpulseToCenter(toB2(force), true);
}

void Rigidbody2D::addForceAtPosition(glm::vec2 force, glm::vec2 worldPoint, ForceMode mode) {
    b2Body* b = record_->body;
    if (!b || !b->IsEnabled()) return;
    if (mode == ForceMode::Force) b->ApplyForce(toB2(force), toB2(worldPoint), true);
    else b->ApplyLinearImpulse(toB2(force), toB2(worldPoint), true);
}

void Rigidbody2D::addTorque(float torque, ForceMode mode) {
    b2Body* b = record_->body;
    if (!b || !b->IsEnabled()) return;
    if (mode == ForceMode::Force) b->ApplyTorque(torque, true);
    else b->ApplyAngularImpulse(torque, true);
}

void Rigidbody2D::setGravityScale(float scale) {
    gravityScale_ = scale;
    if (!record_->body) return;
    record_->body->SetGravityScale(scale);
    // Box2D does not wake a body when its gravity scale changes, so a sleeping one would stay put
    // under the new gravity until something else woke it.
    if (record_->body->IsEnabled()) record_->body->SetAwake(true);
}

void Rigidbody2D::setMass(float mass) {
    mass_ = mass;
    // Box2D sets mass together with inertia and centre of mass, so there is no single setter to
    // forward to as there is for drag.
    if (record_->body) world_->applyMass(*this);
}

void Rigidbody2D::setLinearDrag(float drag) {
    linearDrag_ = drag;
    if (record_->body) record_->body->SetLinearDamping(drag);
}

void Rigidbody2D::setAngularDrag(float drag) {
    angularDrag_ = drag;
    if (record_->body) record_->body->SetAngularDamping(drag);
}

Constraints Rigidbody2D::constraints() const {
    // The three bools are the stored state and the flags are built on demand: X and rotation
    // frozen give 1 | 4 = 5.
    unsigned c = 0;
    if (freezePositionX_) c |= unsigned(Constraints::FreezePositionX);
    if (freezePositionY_) c |= unsigned(Constraints::FreezePositionY);
    if (freezeRotation_) c |= unsigned(Constraints::FreezeRotation);
    return Constraints(c);
}

void Rigidbody2D::setConstraints(Constraints constraints) {
    // Replaces all three settings, so a flag left out is released. FreezePosition (3) holds both
    // the X and Y bits and sets both bools.
    freezePositionX_ = has(constraints, Constraints::FreezePositionX);
    freezePositionY_ = has(constraints, Constraints::FreezePositionY);
    freezeRotation_ = has(constraints, Constraints::FreezeRotation);
    if (record_->body) world_->applyConstraints(*this);
}

void Rigidbody2D::setFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (record_->body) world_->applyConstraints(*this);
}

void Rigidbody2D::setSimulated(bool simulated) {
    if (simulated_ == simulated) return;
    simulated_ = simulated;
    if (record_->body) world_->refreshBody(*this);
}

glm::vec2 Rigidbody2D::position() const {
    if (!record_->body) return glm::vec2(transform().position());
    const b2Vec2& p = record_->body->GetPosition();
    return {p.x, p.y};
}

float Rigidbody2D::rotation() const {
    return record_->body ? record_->body->GetAngle() / kRadPerDeg : transform().rotation();
}

glm::vec2 Rigidbody2D::worldCenterOfMass() const {
    // The centre of mass comes from the body, so until there is one the object's position stands
    // in.
    if (!record_->body) return position();
    const b2Vec2& c = record_->body->GetWorldCenter();
    return {c.x, c.y};
}

// A missing body counts as not awake.
bool Rigidbody2D::isAwake() const { return record_->body && record_->body->IsAwake(); }

void Rigidbody2D::wakeUp() {
    if (record_->body && record_->body->IsEnabled()) record_->body->SetAwake(true);
}

void Rigidbody2D::sleep() {
    // Box2D clears a body's velocities and pending forces when it is put to sleep, so a later
    // wakeUp() does not resume the old motion.
    if (record_->body) record_->body->SetAwake(false);
}

}  // namespace engine
