#pragma once
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <vector>

namespace engine {

struct FixtureTarget;

// Turns a collider's shapes, given in its object's local space, into fixtures
// on a body: every point goes through the collider-to-body matrix (the object's
// scale, and its pose relative to the body for colliders on child objects).
// Shapes too small for Box2D are left out.
class ShapeBuilder {
public:
    // Keeps a reference to `target`, which must outlive the builder.
    ShapeBuilder(const FixtureTarget& target, const glm::mat3& toBody);
    ShapeBuilder(FixtureTarget&& target, const glm::mat3& toBody) = delete;  // a temporary would dangle

    void circle(glm::vec2 center, float radius);
    void box(glm::vec2 center, glm::vec2 size);
    // Any simple polygon, either winding; concave ones are cut into convex pieces.
    void polygon(const std::vector<glm::vec2>& points);
    // A two-sided segment.
    void edge(glm::vec2 a, glm::vec2 b);

private:
    glm::vec2 toBody(glm::vec2 p) const;
    void convex(const glm::vec2* points, int count);

    const FixtureTarget& target_;
    glm::mat3 toBody_;
};

}  // namespace engine
