/*
 * Keeps a circle's radius and emits one circle shape for it; setRadius stores the value before
 * shapeChanged, which marks the collider for a rebuild.
 */
#include "engine/physics/CircleCollider2D.h"
#include "engine/data/Codecs.h"
#include "engine/physics/ShapeBuilder.h"

namespace engine {

void CircleCollider2D::describe(ClassBuilder<CircleCollider2D>& b) {
    b.inherit<Collider>().field("radius", &CircleCollider2D::radius_);
}

void CircleCollider2D::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

void CircleCollider2D::buildShapes(ShapeBuilder& out) const { out.circle(offset_, radius_); }

}  // namespace engine
