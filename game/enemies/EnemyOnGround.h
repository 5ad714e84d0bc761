#pragma once
#include "engine/core/Behaviour.h"
#include <glm/vec3.hpp>

namespace game {

// A ground walker shuttling between where it was put and `MovePosition`,
// turning round at each end. It harms the ninja only through the tags and
// colliders its template gives it, and nothing kills it.
class EnemyOnGround : public engine::Behaviour {
public:
    float speed = 1.5f;
    engine::Transform* MovePosition = nullptr;
    glm::vec3 StartPosition{0.0f};
    glm::vec3 EndPosition{0.0f};
    bool OnTheMove = false;  // heading back to StartPosition

    static void describe(engine::ClassBuilder<EnemyOnGround>& b);
    void start() override;
    void fixedUpdate() override;

private:
    void turnRound();
};

}  // namespace game
