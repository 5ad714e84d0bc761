#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A simple polygon (convex or not, either winding) in the object's local space,
// moved by the offset. Concave outlines are cut into convex pieces.
class PolygonCollider2D : public Collider {
public:
    static void describe(ClassBuilder<PolygonCollider2D>& b);

    const std::vector<glm::vec2>& points() const { return points_; }
    void setPoints(std::vector<glm::vec2> points);

protected:
    void buildShapes(ShapeBuilder& out) const override;

private:
    std::vector<glm::vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace engine
