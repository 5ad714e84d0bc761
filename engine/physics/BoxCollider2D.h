#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A rectangle of `size` centred on the offset, in the object's local space.
class BoxCollider2D : public Collider {
public:
    static void describe(ClassBuilder<BoxCollider2D>& b);

    glm::vec2 size() const { return size_; }
    void setSize(glm::vec2 size);

protected:
    void buildShapes(ShapeBuilder& out) const override;

private:
    glm::vec2 size_{1.0f, 1.0f};
};

}  // namespace engine
