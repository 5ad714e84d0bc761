/*
 * Keeps an outline, reports each replacement through shapeChanged(), and gives
 * ShapeBuilder::polygon a copy shifted by the offset.
 */
#include "engine/physics/PolygonCollider2D.h"
#include "engine/data/Codecs.h"
#include "engine/physics/ShapeBuilder.h"

namespace engine {

void PolygonCollider2D::describe(ClassBuilder<PolygonCollider2D>& b) {
    b.inherit<Collider>().field("points", &PolygonCollider2D::points_);
}

void PolygonCollider2D::setPoints(std::vector<glm::vec2> points) {
    points_ = std::move(points);
    shapeChanged();
}

void PolygonCollider2D::buildShapes(ShapeBuilder& out) const {
    // Works on a copy so that points() keeps returning the outline without the offset.
    std::vector<glm::vec2> moved(points_);
    for (glm::vec2& p : moved) p += offset_;
    out.polygon(moved);
}

}  // namespace engine
