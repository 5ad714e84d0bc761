#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
class ParticleEmitter;
}  // namespace engine

namespace game {

// A single flame jet: its animation switches the lethal flame on and off and,
// at each jet while the ninja is near, sounds it and blows the fire from the nozzle.
class Trap7 : public engine::Behaviour {
public:
    engine::AudioSource* trap7AudioSource = nullptr;
    engine::ParticleEmitter* TiaLua = nullptr;
    engine::Transform* Up = nullptr;     // the nozzle
    engine::Ref<engine::Object> player;  // found at set-up

    static void describe(engine::ClassBuilder<Trap7>& b);
    void start() override;
    void Trap7PlaySound();
};

}  // namespace game
