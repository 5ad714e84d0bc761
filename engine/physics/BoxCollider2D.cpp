/*
 * Describes a box collider as a single box shape; setSize stores the new size before calling
 * shapeChanged, which announces the change.
 */
#include "engine/physics/BoxCollider2D.h"
#include "engine/data/Codecs.h"
#include "engine/physics/ShapeBuilder.h"

namespace engine {

void BoxCollider2D::describe(ClassBuilder<BoxCollider2D>& b) { b.inherit<Collider>().field("size", &BoxCollider2D::size_); }

void BoxCollider2D::setSize(glm::vec2 size) {
    size_ = size;
    shapeChanged();
}

void BoxCollider2D::buildShapes(ShapeBuilder& out) const { out.box(offset_, size_); }

}  // namespace engine
