/*
 * Runs a lightning beam while the ninja is within 23 units horizontally. update() tests that reach
 * first, switching the animator only when the answer changes, and then, while `danger` is set,
 * checks the line from `tiaSet` to `target`. Giat and StopGiat set and clear `danger`. Freezing
 * leaves `danger` as it was, so a beam stopped in mid-discharge is live again once the ninja
 * returns.
 */
#include "game/level/TrapSet.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "game/level/TrapReach.h"
#include "game/play/LevelHooks.h"

namespace game {

void TrapSet::describe(engine::ClassBuilder<TrapSet>& b) {
    b.field("tiaSet", &TrapSet::tiaSet)
        .field("target", &TrapSet::target)
        .field("layer", &TrapSet::layer)
        .operation("Giat", &TrapSet::Giat)
        .operation("StopGiat", &TrapSet::StopGiat);
}

void TrapSet::start() {
    danger = false;
    player = scene().findWithTag("Player");
    anim = object().getComponent<engine::Animator>();
    level_ = findLevelPlay(scene());
}

void TrapSet::update() {
    if (!player) {
        scene().destroy(object());
        return;
    }
    if (!trap::withinReach(transform().position().x, player->transform().position().x, trap::kBeamReach)) {
        // Out of reach it freezes mid-cycle and costs nothing more.
        if (active) {
            active = false;
            if (anim) anim->setEnabled(false);
        }
        return;
    }
    if (!active) {
        active = true;
        if (anim) anim->setEnabled(true);
    }
    if (!danger || !tiaSet || !target) return;
    auto hit = scene().system<engine::PhysicsWorld>().linecast(glm::vec2(tiaSet->position()),
                                                              glm::vec2(target->position()), layer);
    if (!hit) return;
    // Sent on every frame the ninja is found on the line, not once per discharge, so the receiver
    // has to cope with repeats.
    if (engine::Object* ninja = trap::ninjaStruck(*hit)) ninja->sendMessage("NinjaBiSetGiat");
}

void TrapSet::Giat() {
    danger = true;
    if (level_) level_->SetGiat(transform().position());
}

void TrapSet::StopGiat() { danger = false; }

}  // namespace game
