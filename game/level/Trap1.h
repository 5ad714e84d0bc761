#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class Animator;
class AudioSource;
class ParticleEmitter;
}  // namespace engine

namespace game {

// A trap that springs from its animation each time the ninja steps into its
// trigger; the animation's event sounds it and raises the dust.
class Trap1 : public engine::Behaviour {
public:
    engine::Animator* anim = nullptr;
    engine::AudioSource* Trap1Sound = nullptr;
    engine::ParticleEmitter* Dust = nullptr;
    engine::Transform* vec3 = nullptr;  // where the dust rises

    static void describe(engine::ClassBuilder<Trap1>& b);
    void awake() override;
    void onTriggerEnter(engine::Collider& other) override;
    void PlaySoundTrap1();
};

}  // namespace game
