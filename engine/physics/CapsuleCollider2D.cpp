/*
 * Builds a capsule from two end circles and a box between them, or from one circle when it has no
 * straight part. The setters store their value before calling shapeChanged.
 */
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/ShapeBuilder.h"
#include <cmath>

namespace engine {

void CapsuleCollider2D::describe(ClassBuilder<CapsuleCollider2D>& b) {
    b.inherit<Collider>().field("size", &CapsuleCollider2D::size_).field("direction", &CapsuleCollider2D::direction_);
}

void CapsuleCollider2D::setSize(glm::vec2 size) {
    size_ = size;
    shapeChanged();
}

void CapsuleCollider2D::setDirection(CapsuleDirection direction) {
    direction_ = direction;
    shapeChanged();
}

void CapsuleCollider2D::buildShapes(ShapeBuilder& out) const {
    const bool vertical = direction_ == CapsuleDirection::Vertical;
    const float across = std::abs(vertical ? size_.x : size_.y);
    const float along = std::abs(vertical ? size_.y : size_.x);
    const float r = 0.5f * across;
    // A vertical capsule of size (1, 3) has r 0.5 and half 1: circles one unit above and below the
    // offset, and a 1 by 2 box joining their centres, 3 tall in total.
    const float half = 0.5f * along - r;  // from the centre to each cap's centre
    if (half <= 0.0f) {
        out.circle(offset_, r);  // too short for a straight part: a circle, as wide as the capsule
        return;
    }
    const glm::vec2 axis = vertical ? glm::vec2(0.0f, 1.0f) : glm::vec2(1.0f, 0.0f);
    out.circle(offset_ + axis * half, r);
    out.circle(offset_ - axis * half, r);
    out.box(offset_, vertical ? glm::vec2(across, 2.0f * half) : glm::vec2(2.0f * half, across));
}

}  // namespace engine
