/*
 * Connects a collider's fields to the physics world. Attaching finds the world and takes a serial,
 * and from then on the setters store the new value first and notify the world after it, so the
 * world reads the updated field. Shape and trigger changes are passed on only while the collider
 * has a body. The point and bounds queries read the Box2D fixtures directly.
 */
#include "engine/physics/Collider.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/data/Codecs.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include <algorithm>
#include <box2d/box2d.h>
#include <glm/common.hpp>

namespace engine {

Collider::Collider() : fixtures_(std::make_unique<ColliderFixtures>()) {}

Collider::~Collider() = default;

void Collider::describe(ClassBuilder<Collider>& b) {
    b.field("isTrigger", &Collider::isTrigger_)
        .field("offset", &Collider::offset_)
        .field("friction", &Collider::friction_)
        .field("bounciness", &Collider::bounciness_);
}

void Collider::attached() {
    world_ = &scene().system<PhysicsWorld>();
    // ContactTracker sorts and keys its pairs by this number, so it has to be unique among
    // colliders that can touch.
    serial_ = world_->nextColliderSerial();
}

// A component outlives its object's destruction only during the scene's own
// teardown, when nobody is left to hear about ended contacts.
void Collider::detached() {
    if (world_) world_->removeCollider(*this, !object().isDestroyed());
}

void Collider::activityChanged() {
    if (world_) world_->refreshCollider(*this);
}

void Collider::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (world_) world_->refreshCollider(*this);
}

void Collider::setTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    // Without a body only the flag changes.
    if (world_ && body_) world_->retrigger(*this);
}

void Collider::setOffset(glm::vec2 offset) {
    offset_ = offset;
    shapeChanged();
}

void Collider::setFriction(float friction) {
    friction_ = friction;
    shapeChanged();
}

void Collider::setBounciness(float bounciness) {
    bounciness_ = bounciness;
    shapeChanged();
}

void Collider::shapeChanged() {
    if (world_ && body_) world_->markDirty(*this, true);
}

Rigidbody2D* Collider::attachedRigidbody() const { return body_ ? body_->rigidbody : nullptr; }

bool Collider::overlapPoint(glm::vec2 worldPoint) const {
    const b2Vec2 p(worldPoint.x, worldPoint.y);
    // An empty fixture list gives false, so a collider out of the world contains no point.
    return std::any_of(fixtures_->list.begin(), fixtures_->list.end(), [&](const b2Fixture* f) { return f->TestPoint(p); });
}

void Collider::bounds(glm::vec2& min, glm::vec2& max) const {
    min = max = glm::vec2(transform().position());
    bool first = true;
    for (const b2Fixture* f : fixtures_->list) {
        const b2Shape* shape = f->GetShape();
        for (int child = 0; child < shape->GetChildCount(); ++child) {
            b2AABB box;
            shape->ComputeAABB(&box, f->GetBody()->GetTransform(), child);
            const glm::vec2 lo(box.lowerBound.x, box.lowerBound.y), hi(box.upperBound.x, box.upperBound.y);
            // The first box replaces the starting position instead of growing from it: an object
            // at x 0 whose shape spans 3 to 4 reports 3 to 4, not 0 to 4.
            min = first ? lo : glm::min(min, lo);
            max = first ? hi : glm::max(max, hi);
            first = false;
        }
    }
}

}  // namespace engine
