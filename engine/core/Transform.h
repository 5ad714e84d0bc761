#pragma once
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string_view>
#include <vector>

namespace engine {

class Object;

// Position, rotation (degrees about the view axis) and scale of an object, local
// to its parent, with the parent and children. World values are derived from the
// chain of parents on request.
class Transform {
public:
    explicit Transform(Object& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object& object() const { return owner_; }

    glm::vec3 localPosition() const { return localPosition_; }
    float localRotation() const { return localRotation_; }
    glm::vec3 localScale() const { return localScale_; }
    void setLocalPosition(glm::vec3 p);
    void setLocalRotation(float degrees);
    void setLocalScale(glm::vec3 s);

    glm::vec3 position() const;
    float rotation() const;
    void setPosition(glm::vec3 p);
    void setRotation(float degrees);
    glm::vec3 lossyScale() const;

    // World directions of the local x and y axes, normalised (scale ignored).
    glm::vec2 right() const;
    glm::vec2 up() const;

    // 2D affine matrix from local to world space.
    glm::mat3 localToWorld() const;
    glm::vec2 transformPoint(glm::vec2 local) const;
    glm::vec2 inverseTransformPoint(glm::vec2 world) const;

    Transform* parent() const { return parent_; }
    const std::vector<Transform*>& children() const { return children_; }
    // Re-parents; by default the world position, rotation and scale are kept.
    void setParent(Transform* newParent, bool keepWorld = true);
    bool isChildOf(const Transform& ancestor) const;
    // A descendant by a slash-separated path of names ("Visual/Head").
    Transform* find(std::string_view path) const;

    // Set whenever this transform or an ancestor moves; the physics layer reads
    // and clears it to place bodies that game code moved.
    bool moved() const { return moved_; }
    void clearMoved() { moved_ = false; }
    // Places the object at a world pose without raising its own moved flag (the
    // physics layer writing a body's result back); children are still flagged.
    void setWorldPoseFromBody(glm::vec2 position, float degrees);

private:
    friend class Scene;
    void markMoved();
    void markChildrenMoved();

    Object& owner_;
    glm::vec3 localPosition_{0.0f};
    float localRotation_ = 0.0f;
    glm::vec3 localScale_{1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    bool moved_ = true;
};

}  // namespace engine
