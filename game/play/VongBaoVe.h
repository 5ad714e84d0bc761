#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include <glm/vec3.hpp>

namespace engine {
class ParticleEmitter;
}

namespace game {

// The shield ring: follows the ninja while the shield lasts, then parks out of
// view with its emitter stopped.
class VongBaoVe : public engine::Behaviour {
public:
    float timeBV = 0.0f;  // game time at which the ring ends
    engine::ParticleEmitter* particle = nullptr;  // its own, taken at creation
    engine::Ref<engine::Object> player;           // found by tag "Player"
    bool remove = false;                          // already put away

    // Where the ring waits while no shield is up.
    static constexpr glm::vec3 kParked{100.0f, 100.0f, 0.0f};

    static void describe(engine::ClassBuilder<VongBaoVe>& b);
    void awake() override;
    void fixedUpdate() override;

    void BV(float t);
    void playerDie();

private:
    void findPlayer();
};

}  // namespace game
