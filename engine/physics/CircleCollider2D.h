#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A circle of `radius` around the offset; a non-uniform scale takes its larger axis.
class CircleCollider2D : public Collider {
public:
    static void describe(ClassBuilder<CircleCollider2D>& b);

    float radius() const { return radius_; }
    void setRadius(float radius);

protected:
    void buildShapes(ShapeBuilder& out) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
