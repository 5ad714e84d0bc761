#pragma once
#include "engine/core/Behaviour.h"
#include <glm/vec2.hpp>

namespace engine {
class Animator;
class ParticleEmitter;
}  // namespace engine

namespace game {

class NinjaMovementScript;

// The ninja's corpse: one object reused for every death, shown where the ninja
// died with the clip of its kind of death, and parked out of the way between deaths.
class XacChetChay : public engine::Behaviour {
public:
    engine::Object* MySpriteOBJ = nullptr;
    engine::ParticleEmitter* MauXanh = nullptr;
    engine::ParticleEmitter* MauDo = nullptr;
    engine::ParticleEmitter* SetGiat = nullptr;
    engine::ParticleEmitter* Lua = nullptr;
    float timeToMove = 1.0f;
    float ForceMove = 0;
    bool startRun = false;
    NinjaMovementScript* playerScript = nullptr;
    engine::Animator* anim = nullptr;
    glm::vec2 startPos{0};
    float forc = 0;

    static void describe(engine::ClassBuilder<XacChetChay>& b);
    void awake() override;
    // The run's push is a force, so it goes with the physics steps.
    void fixedUpdate() override;

    void DocAction(glm::vec2 p);
    void XienAction(glm::vec2 p);
    void BanAction(glm::vec2 p);
    void ChayAction(glm::vec2 p);
    void GiatAction(glm::vec2 p);
    void HideNow();

private:
    void showAt(glm::vec2 p, bool burning);
    void trigger(const char* name);
    bool ninjaFacesRight() const;
};

}  // namespace game
