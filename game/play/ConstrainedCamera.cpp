/*
 * Eases towards the target plus the offset after the frame's updates. The goal is clamped, not the
 * camera, so a start outside the box glides in.
 */
#include "game/play/ConstrainedCamera.h"
#include "engine/core/Object.h"
#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace game {

void ConstrainedCamera::describe(engine::ClassBuilder<ConstrainedCamera>& b) {
    b.field("target", &ConstrainedCamera::target)
        .field("offset", &ConstrainedCamera::offset)
        .field("min", &ConstrainedCamera::min)
        .field("max", &ConstrainedCamera::max)
        .field("smoothing", &ConstrainedCamera::smoothing);
}

void ConstrainedCamera::lateUpdate() {
    if (!target) return;
    const glm::vec3 goal = glm::clamp(target->position() + offset, min, max);
    const glm::vec3 current = transform().position();
    // Smoothing 5 over 0.1 s closes about 39 % of the gap; a negative value counts as 0 and stops
    // the movement.
    const float t = 1.0f - std::exp(-std::max(0.0f, smoothing) * deltaTime());  // the same ease at any frame rate
    transform().setPosition(current + (goal - current) * t);
}

}  // namespace game
