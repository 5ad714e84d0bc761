#pragma once
#include "engine/data/Codecs.h"
#include "engine/physics/Collider.h"

namespace engine {

enum class CapsuleDirection { Vertical, Horizontal };
template <>
struct EnumNames<CapsuleDirection> {
    static constexpr std::array names{"Vertical", "Horizontal"};
};

// A capsule filling a `size` box around the offset: rounded at the top and
// bottom when vertical, at the sides when horizontal. Built from two circles and
// a box, so casts and overlaps see its exact outline.
class CapsuleCollider2D : public Collider {
public:
    static void describe(ClassBuilder<CapsuleCollider2D>& b);

    glm::vec2 size() const { return size_; }
    void setSize(glm::vec2 size);
    CapsuleDirection direction() const { return direction_; }
    void setDirection(CapsuleDirection direction);

protected:
    void buildShapes(ShapeBuilder& out) const override;

private:
    glm::vec2 size_{0.5f, 1.0f};
    CapsuleDirection direction_ = CapsuleDirection::Vertical;
};

}  // namespace engine
