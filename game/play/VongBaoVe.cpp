/*
 * Runs the shield ring from one deadline, timeBV, checked on each fixed step. BV() sets it and
 * starts the emitter; until it passes, the ring copies the player's position, then it is parked
 * once, guarded by remove. playerDie() just ends the time, leaving the parking to the next fixed
 * step.
 */
#include "game/play/VongBaoVe.h"
#include "engine/core/Scene.h"
#include "engine/particles/ParticleEmitter.h"

namespace game {

void VongBaoVe::describe(engine::ClassBuilder<VongBaoVe>& b) {
    b.operation("BV", &VongBaoVe::BV).operation("playerDie", &VongBaoVe::playerDie);
}

void VongBaoVe::awake() {
    remove = false;
    // A deadline already past makes the first fixed step park the ring.
    timeBV = now() - 1.0f;
    findPlayer();
    // The ring's look may sit on a child, raised to the ninja's middle.
    particle = object().getComponentInChildren<engine::ParticleEmitter>(true);
}

void VongBaoVe::findPlayer() { player = scene().findWithTag("Player"); }

void VongBaoVe::BV(float t) {
    remove = false;
    timeBV = now() + t;
    if (!player) findPlayer();
    if (player) transform().setPosition(player->transform().position());
    if (particle) particle->play();
}

void VongBaoVe::fixedUpdate() {
    if (now() < timeBV) {
        if (player) transform().setPosition(player->transform().position());
        return;
    }
    if (remove) return;
    remove = true;
    transform().setPosition(kParked);
    if (particle) particle->stop();
}

void VongBaoVe::playerDie() { timeBV = now(); }

}  // namespace game
