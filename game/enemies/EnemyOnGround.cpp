/*
 * Moves the walker in a straight line between two stored points, one step per fixed update, and
 * mirrors it on each arrival. OnTheMove selects the goal and is flipped only on arrival.
 */
#include "game/enemies/EnemyOnGround.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/enemies/SoldierKit.h"
#include <glm/geometric.hpp>

namespace game {

void EnemyOnGround::describe(engine::ClassBuilder<EnemyOnGround>& b) {
    b.field("speed", &EnemyOnGround::speed).field("MovePosition", &EnemyOnGround::MovePosition);
}

void EnemyOnGround::start() {
    if (!soldier_kit::requireMarkers(*this, {{"MovePosition", MovePosition}})) return;
    soldier_kit::freeMarkers(*this, {MovePosition});
    // Both ends are copied as positions, so moving the marker later does not change the route.
    StartPosition = transform().position();
    EndPosition = MovePosition->position();
}

void EnemyOnGround::fixedUpdate() {
    const glm::vec3 goal = OnTheMove ? StartPosition : EndPosition;
    const glm::vec3 at = transform().position();
    const glm::vec3 to = goal - at;
    const float step = speed * deltaTime();
    // At speed 1.5 and 0.02 s the step is 0.03; with 0.02 left it takes the goal itself, which
    // also covers a zero distance.
    const float left = glm::length(to);
    // Never past the goal, so the arrival below is exact.
    const glm::vec3 now = left <= step ? goal : at + to / left * step;
    transform().setPosition(now);
    if (!OnTheMove && now.x == EndPosition.x && now.y == EndPosition.y) {
        OnTheMove = true;
        turnRound();
    } else if (OnTheMove && now.x == StartPosition.x && now.y == StartPosition.y) {
        OnTheMove = false;
        turnRound();
    }
}

// Negating x keeps the size, and two turns restore the starting look.
void EnemyOnGround::turnRound() {
    const glm::vec3 s = transform().localScale();
    transform().setLocalScale({-s.x, s.y, s.z});
}

}  // namespace game
