#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class ParticleEmitter;
}

namespace game {

// Ends an effect once its particles are all gone: deactivates it for a pool to
// reuse (`Deactive`) or removes it. Checked twice a second from each activation.
class AutoDestruct : public engine::Behaviour {
public:
    static constexpr float kCheckInterval = 0.5f;

    bool Deactive = false;

    static void describe(engine::ClassBuilder<AutoDestruct>& b) { b.field("Deactive", &AutoDestruct::Deactive); }
    void onEnable() override;

private:
    engine::Routine watch(engine::ParticleEmitter& emitter);
};

}  // namespace game
