#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// An open chain of two-sided segments through `points` (level terrain), in the
// object's local space, moved by the offset.
class EdgeCollider2D : public Collider {
public:
    static void describe(ClassBuilder<EdgeCollider2D>& b);

    const std::vector<glm::vec2>& points() const { return points_; }
    void setPoints(std::vector<glm::vec2> points);

protected:
    void buildShapes(ShapeBuilder& out) const override;

private:
    std::vector<glm::vec2> points_{{-0.5f, 0.0f}, {0.5f, 0.0f}};
};

}  // namespace engine
