#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class ParticleEmitter;
}

namespace game {

// The look of a soul in the level: touched by the ninja it bursts into light
// once and fades away (the life itself comes with the "Soul" pickup it holds).
class NinjaCollectible : public engine::Behaviour {
public:
    bool collected = false;
    engine::Object* SoulSprites = nullptr;
    engine::ParticleEmitter* SoulParticles = nullptr;

    static void describe(engine::ClassBuilder<NinjaCollectible>& b);
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
