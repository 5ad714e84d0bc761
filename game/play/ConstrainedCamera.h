#pragma once
#include "engine/core/Behaviour.h"
#include <glm/vec3.hpp>

namespace game {

// A small follower that eases toward its target plus an offset, kept inside a box.
class ConstrainedCamera : public engine::Behaviour {
public:
    engine::Transform* target = nullptr;
    glm::vec3 offset{0};
    glm::vec3 min{0};
    glm::vec3 max{0};
    float smoothing = 5.0f;

    static void describe(engine::ClassBuilder<ConstrainedCamera>& b);
    void lateUpdate() override;
};

}  // namespace game
