#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/LayerMask.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

namespace engine {

class Collider;
class Object;
class PhysicsWorld;

// Where a predicted path first meets a collider.
struct TrajectoryHit {
    bool hit = false;             // false: nothing met within the iteration limit
    glm::vec2 point{0.0f};        // the contact, or the path's last point without one
    glm::vec2 normal{0.0f};
    Collider* collider = nullptr;
    Object* object = nullptr;
    int iterations = 0;           // segments stepped
    float time = 0.0f;            // seconds of flight to the point
};

// Steps a thrown thing's ballistic path from a start point, an initial velocity
// and a gravity, one short segment at a time, and line-casts each segment
// against the scene's colliders of a layer mask: the first collider met is where
// the thing lands. Segments are exact pieces of the parabola, so accuracy only
// decides how closely the landing point is found (a corner is cut by at most a
// segment). Optionally draws the last path for a while, for debugging.
class TrajectoryPredictor : public Component, public Drawable {
public:
    // 0 to just under 1: each segment is (1 - accuracy) x kSegmentScale units long.
    float accuracy = 0.95f;
    int iterationLimit = 150;
    LayerMask layer = LayerMask::all();
    // Debug drawing: the path as a thin line of `lineSprite` stretched along each
    // segment, kept on screen `lineDuration` seconds after a prediction.
    bool drawOnPredict = false;
    float lineWidth = 0.025f;
    float lineDuration = 0.5f;
    Sprite lineSprite;
    Color lineColor{1.0f, 0.3f, 0.2f, 0.9f};
    int sortingLayer = 90;

    static constexpr float kSegmentScale = 10.0f;
    // A nearly still path still advances this much time per segment.
    static constexpr float kLongestSegmentTime = 0.5f;

    static void describe(ClassBuilder<TrajectoryPredictor>& b);

    // The first contact of the path with a collider in `layer`. Colliders the
    // path starts in (the thrower's own hand or body) are not met at all.
    TrajectoryHit predict(glm::vec2 start, glm::vec2 velocity, glm::vec2 gravity, float linearDrag = 0.0f);
    // The same against any physics world, for code without an object.
    static TrajectoryHit predict(PhysicsWorld& world, glm::vec2 start, glm::vec2 velocity, glm::vec2 gravity,
                                 LayerMask mask, float accuracy, int iterationLimit, float linearDrag = 0.0f,
                                 std::vector<glm::vec2>* path = nullptr);

    // The points of the last prediction, the start first.
    const std::vector<glm::vec2>& lastPath() const { return path_; }
    // Predictions made (and line casts cast) since the scene began, for measurements.
    std::uint64_t predictions() const { return predictions_; }

    void attached() override;
    void detached() override;
    void collectDrawItems(std::vector<DrawItem>& out) const override;

private:
    std::vector<glm::vec2> path_;
    float drawUntil_ = -1.0f;
    std::uint64_t predictions_ = 0;
};

}  // namespace engine
