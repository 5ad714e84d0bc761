/*
 * Shuttles the object between the position it has in start() and a far point read once from
 * MovePosition, so moving that transform later changes nothing. Without MovePosition both ends
 * coincide and the platform stays put.
 */
#include "game/level/MovingPlatform.h"
#include "engine/core/Object.h"
#include <glm/geometric.hpp>

namespace game {

void MovingPlatform::describe(engine::ClassBuilder<MovingPlatform>& b) {
    b.field("MovePosition", &MovingPlatform::MovePosition)
        .field("speed", &MovingPlatform::speed)
        .field("OnTheMove", &MovingPlatform::OnTheMove);
}

void MovingPlatform::start() {
    StartPosition = transform().position();
    EndPosition = MovePosition ? MovePosition->position() : StartPosition;
}

void MovingPlatform::fixedUpdate() {
    const glm::vec3 here = transform().position();
    // OnTheMove set means heading back to the start, clear means heading out to the end.
    const glm::vec3 goal = OnTheMove ? StartPosition : EndPosition;
    const glm::vec3 toGoal = goal - here;
    const float maxStep = speed * deltaTime();
    // With a speed of zero or more, a zero distance takes the snap branch, so the division below
    // never divides by zero.
    const float distance = glm::length(toGoal);
    // Within one step it snaps onto the goal, so the comparisons below are exact.
    const glm::vec3 next = distance <= maxStep ? goal : here + toGoal / distance * maxStep;
    transform().setPosition(next);
    if (next.x == EndPosition.x && next.y == EndPosition.y && !OnTheMove) OnTheMove = true;
    else if (next.x == StartPosition.x && next.y == StartPosition.y && OnTheMove) OnTheMove = false;
}

}  // namespace game
