#pragma once
#include "engine/core/Behaviour.h"
#include <glm/vec3.hpp>

namespace game {

// Ground that travels back and forth between where it starts and a far end.
class MovingPlatform : public engine::Behaviour {
public:
    engine::Transform* MovePosition = nullptr;
    float speed = 0;
    bool OnTheMove = false;
    glm::vec3 StartPosition{0};
    glm::vec3 EndPosition{0};

    static void describe(engine::ClassBuilder<MovingPlatform>& b);
    void start() override;
    void fixedUpdate() override;
};

}  // namespace game
