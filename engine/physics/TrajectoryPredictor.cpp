/*
 * Predicts where a thrown thing lands by stepping its path in short segments and line-casting each
 * one until a collider is met. The member predict() feeds the component's settings to the static
 * one, which does the stepping and can also run without a component. The member version keeps the
 * points in path_ and may open a time window in drawUntil_. While that window lasts,
 * collectDrawItems() turns the stored points into stretched sprites, one for each visible segment.
 */
#include "engine/physics/TrajectoryPredictor.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace engine {

void TrajectoryPredictor::describe(ClassBuilder<TrajectoryPredictor>& b) {
    b.field("accuracy", &TrajectoryPredictor::accuracy)
        .field("iterationLimit", &TrajectoryPredictor::iterationLimit)
        .field("layer", &TrajectoryPredictor::layer)
        .field("drawOnPredict", &TrajectoryPredictor::drawOnPredict)
        .field("lineWidth", &TrajectoryPredictor::lineWidth)
        .field("lineDuration", &TrajectoryPredictor::lineDuration)
        .field("lineSprite", &TrajectoryPredictor::lineSprite)
        .field("lineColor", &TrajectoryPredictor::lineColor)
        .field("sortingLayer", &TrajectoryPredictor::sortingLayer);
}

// The draw list is given this component's address, so detached() has to take it out again.
void TrajectoryPredictor::attached() { scene().system<DrawList>().add(this); }
void TrajectoryPredictor::detached() { scene().system<DrawList>().remove(this); }

TrajectoryHit TrajectoryPredictor::predict(glm::vec2 start, glm::vec2 velocity, glm::vec2 gravity, float linearDrag) {
    ++predictions_;
    const TrajectoryHit hit = predict(scene().system<PhysicsWorld>(), start, velocity, gravity, layer, accuracy,
                                      iterationLimit, linearDrag, &path_);
    // The window restarts with each prediction: one made at time 10 with a lineDuration of 0.5 is
    // drawn until 10.5.
    if (drawOnPredict) drawUntil_ = engine().time().now() + lineDuration;
    return hit;
}

TrajectoryHit TrajectoryPredictor::predict(PhysicsWorld& world, glm::vec2 start, glm::vec2 velocity, glm::vec2 gravity,
                                           LayerMask mask, float accuracy, int iterationLimit, float linearDrag,
                                           std::vector<glm::vec2>* path) {
    // The default accuracy of 0.95 gives segments of 0.05 x 10 = 0.5 units. An accuracy of 1 is
    // clamped to 0.999, about 0.01 units, so a segment never shrinks to nothing.
    const float segment = std::max(1e-3f, (1.0f - std::clamp(accuracy, 0.0f, 0.999f)) * kSegmentScale);
    if (path) {
        path->clear();
        path->push_back(start);
    }
    // A throw starts in the thrower: its colliders must not end the path, and
    // those behind them must still be found.
    struct StartOutside {
        PhysicsWorld& world;
        bool was;
        ~StartOutside() { world.setQueriesStartInColliders(was); }
    } restore{world, world.settings().queriesStartInColliders};
    // The old setting was read when restore was built, so it must be built before this call. Its
    // destructor puts the setting back on both return paths.
    world.setQueriesStartInColliders(false);

    TrajectoryHit result;
    glm::vec2 p = start, v = velocity;
    for (int i = 0; i < iterationLimit; ++i) {
        const float speed = glm::length(v);
        // Time for one segment at the current speed: 0.5 units at speed 10 take 0.05 s. At speed
        // 0.1 they would take 5 s, so the cap of 0.5 s applies; it also avoids dividing by zero at
        // rest.
        const float dt = speed > 1e-4f ? std::min(segment / speed, kLongestSegmentTime) : kLongestSegmentTime;
        // The exact piece of the parabola over dt, then the drag on the speed it ends with.
        const glm::vec2 next = p + v * dt + 0.5f * gravity * dt * dt;
        // Must follow the line above, which needs the speed at the segment's start. Dividing slows
        // the motion without ever reversing it for non-negative drag: drag 2 over 0.5 s halves the
        // speed.
        v = (v + gravity * dt) / (1.0f + linearDrag * dt);
        // Counted before the cast, so the segment that hits is included.
        result.iterations = i + 1;
        if (auto hit = world.linecast(p, next, mask)) {
            result.hit = true;
            result.point = hit->point;
            result.normal = hit->normal;
            result.collider = hit->collider;
            result.object = hit->object;
            // Only the part of the segment before the contact counts: a fraction of 0.4 of a 0.05
            // s segment adds 0.02 s.
            result.time += dt * hit->fraction;
            if (path) path->push_back(hit->point);
            return result;
        }
        result.time += dt;
        p = next;
        if (path) path->push_back(p);
    }
    // Reached without a contact; the point is then the end of the last segment, or the start if
    // iterationLimit is 0.
    result.point = p;
    return result;
}

void TrajectoryPredictor::collectDrawItems(std::vector<DrawItem>& out) const {
    if (!lineSprite || path_.size() < 2 || engine().time().now() > drawUntil_ || !object().activeInHierarchy()) return;
    const glm::vec2 size = lineSprite->size, pivot = lineSprite->pivot;
    for (std::size_t i = 1; i < path_.size(); ++i) {
        const glm::vec2 a = path_[i - 1], d = path_[i] - path_[i - 1];
        const float length = glm::length(d);
        // A segment without length has no direction, and normalising it would divide by zero.
        if (length < 1e-5f) continue;
        const glm::vec2 along = d / length;
        const glm::vec2 across{-along.y, along.x};
        // The sprite stretched from a to b, lineWidth thick, centred on the segment.
        const glm::vec2 sx = along * (length / size.x), sy = across * (lineWidth / size.y);
        const glm::vec2 centre = (a + path_[i]) * 0.5f;
        // Places the sprite's pivot so that its middle falls on the segment's centre. With pivot
        // (0.5, 0.5) the origin is the centre itself; with pivot.x = 0 it moves back half a
        // length, to a.
        const glm::vec2 origin = centre - sx * size.x * (0.5f - pivot.x) - sy * size.y * (0.5f - pivot.y);
        glm::mat3 m(1.0f);
        m[0] = glm::vec3(sx, 0.0f);
        m[1] = glm::vec3(sy, 0.0f);
        m[2] = glm::vec3(origin, 1.0f);
        out.push_back({lineSprite, m, lineColor, sortingLayer, 0});
    }
}

}  // namespace engine
