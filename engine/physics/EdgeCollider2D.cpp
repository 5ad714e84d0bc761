/*
 * Stores the chain's points and makes one edge for each neighbouring two, shifted by the offset:
 * four points give three edges, fewer than two give none.
 */
#include "engine/physics/EdgeCollider2D.h"
#include "engine/data/Codecs.h"
#include "engine/physics/ShapeBuilder.h"

namespace engine {

void EdgeCollider2D::describe(ClassBuilder<EdgeCollider2D>& b) {
    b.inherit<Collider>().field("points", &EdgeCollider2D::points_);
}

void EdgeCollider2D::setPoints(std::vector<glm::vec2> points) {
    points_ = std::move(points);
    shapeChanged();
}

void EdgeCollider2D::buildShapes(ShapeBuilder& out) const {
    for (size_t i = 1; i < points_.size(); ++i) out.edge(points_[i - 1] + offset_, points_[i] + offset_);
}

}  // namespace engine
