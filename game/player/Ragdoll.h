#pragma once
#include "engine/core/Behaviour.h"
#include <glm/vec2.hpp>
#include <string>

namespace engine {
class Animator;
}

namespace game {

// The body thrown by a death of no special kind (traps, kill zones): it is
// knocked up and spins away in its limp pose, and is removed after a while.
class Ragdoll : public engine::Behaviour {
public:
    glm::vec2 kick{0};             // velocity at the moment of death
    float spin = 0;                // degrees per second, either way at random
    std::string pose = "Die";      // the trigger of the figure's clip
    engine::Animator* figure = nullptr;

    static void describe(engine::ClassBuilder<Ragdoll>& b);
    void start() override;
};

}  // namespace game
