/*
 * Keeps an object's pose local to its parent and works out the world pose by walking up the
 * parents on each request, so no cached world value can go stale. The world setters convert back
 * into local values and go through the local setters. Those raise the moved flag here and on every
 * descendant. The matrix is 2D; z is carried apart from it as a plain sum along the chain.
 */
#include "engine/core/Transform.h"
#include "engine/core/Object.h"
#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>
#include <glm/matrix.hpp>

namespace engine {

namespace {
// Scales first, then rotates, then moves. With 90 degrees and scale (2, 1), the point (1, 0) goes
// to (0, 2) before t is added.
glm::mat3 trs(glm::vec2 t, float degrees, glm::vec2 s) {
    const float r = glm::radians(degrees);
    const float c = std::cos(r), sn = std::sin(r);
    // Column-major: columns are the images of the x axis, the y axis, and the origin.
    return glm::mat3(c * s.x, sn * s.x, 0.0f, -sn * s.y, c * s.y, 0.0f, t.x, t.y, 1.0f);
}
// Brings an angle into (-180, 180]: 270 gives -90, and -180 gives 180, so each direction has one
// value.
float normaliseDegrees(float d) {
    d = std::fmod(d, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}
}  // namespace

void Transform::setLocalPosition(glm::vec3 p) {
    localPosition_ = p;
    markMoved();
}

// Stores the normalised angle, so localRotation() may differ from the number passed in by whole
// turns.
void Transform::setLocalRotation(float degrees) {
    localRotation_ = normaliseDegrees(degrees);
    markMoved();
}

void Transform::setLocalScale(glm::vec3 s) {
    localScale_ = s;
    markMoved();
}

glm::mat3 Transform::localToWorld() const {
    glm::mat3 local = trs(glm::vec2(localPosition_), localRotation_, glm::vec2(localScale_));
    // The parent's matrix stands on the left, so the local one applies first. The recursion visits
    // every ancestor on each call.
    return parent_ ? parent_->localToWorld() * local : local;
}

glm::vec3 Transform::position() const {
    if (!parent_) return localPosition_;
    glm::vec3 p = parent_->localToWorld() * glm::vec3(localPosition_.x, localPosition_.y, 1.0f);
    float z = localPosition_.z;
    // Depths simply add up; the ancestors' z scale has no part in it.
    for (Transform* t = parent_; t; t = t->parent_) z += t->localPosition_.z;
    return {p.x, p.y, z};
}

float Transform::rotation() const {
    float r = localRotation_;
    for (Transform* t = parent_; t; t = t->parent_) r += t->localRotation_;
    return normaliseDegrees(r);
}

// A product per axis. Shear from a rotated child under an unevenly scaled parent cannot be
// expressed here, though localToWorld has it.
glm::vec3 Transform::lossyScale() const {
    glm::vec3 s = localScale_;
    for (Transform* t = parent_; t; t = t->parent_) s *= t->localScale_;
    return s;
}

void Transform::setPosition(glm::vec3 p) {
    if (!parent_) {
        setLocalPosition(p);
        return;
    }
    // Needs ancestors with non-zero x and y scale, or the matrix has no inverse.
    glm::vec2 local = parent_->inverseTransformPoint(glm::vec2(p));
    float parentZ = parent_->position().z;
    setLocalPosition({local.x, local.y, p.z - parentZ});
}

void Transform::setRotation(float degrees) {
    // A world 170 under a parent at -20 gives 190, which setLocalRotation stores as -170.
    setLocalRotation(parent_ ? degrees - parent_->rotation() : degrees);
}

glm::vec2 Transform::right() const {
    const float r = glm::radians(rotation());
    return {std::cos(r), std::sin(r)};
}

glm::vec2 Transform::up() const {
    const float r = glm::radians(rotation());
    return {-std::sin(r), std::cos(r)};
}

glm::vec2 Transform::transformPoint(glm::vec2 local) const {
    glm::vec3 p = localToWorld() * glm::vec3(local, 1.0f);
    return {p.x, p.y};
}

glm::vec2 Transform::inverseTransformPoint(glm::vec2 world) const {
    glm::vec3 p = glm::inverse(localToWorld()) * glm::vec3(world, 1.0f);
    return {p.x, p.y};
}

void Transform::setParent(Transform* newParent, bool keepWorld) {
    if (newParent == parent_ || newParent == this) return;
    if (newParent && newParent->isChildOf(*this)) return;  // would make a cycle
    // The world pose must be read before the links change, because it is derived from the old
    // parents.
    glm::vec3 worldPos = position();
    float worldRot = rotation();
    glm::vec3 worldScale = lossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorld) {
        glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
        // World scale 2 under a parent of scale 4 becomes 0.5. This needs a parent scale without
        // zeros.
        localScale_ = worldScale / parentScale;
        setRotation(worldRot);
        setPosition(worldPos);
    }
    // With keepWorld false no setter has run, yet the new parent moves the object in the world.
    markMoved();
    owner_.onParentChanged();
}

// Counts parents at any depth but not the transform itself, which is why setParent tests for
// itself separately.
bool Transform::isChildOf(const Transform& ancestor) const {
    for (Transform* t = parent_; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

// An empty path gives this transform, and a missing name gives null. The first child with a
// matching name is taken, with no return to a later one of the same name.
Transform* Transform::find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->children_)
            if (child->owner_.name() == part) { next = child; break; }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

void Transform::setWorldPoseFromBody(glm::vec2 position, float degrees) {
    setRotation(degrees);
    setPosition({position.x, position.y, this->position().z});
    // The setters above flagged this transform and its descendants; only its own flag is dropped.
    moved_ = false;
}

void Transform::markMoved() {
    moved_ = true;
    markChildrenMoved();
}

void Transform::markChildrenMoved() {
    // Goes on below children already flagged, since flags are cleared one by one and a flagged
    // child may have unflagged descendants.
    for (Transform* child : children_) {
        child->moved_ = true;
        child->markChildrenMoved();
    }
}

}  // namespace engine
