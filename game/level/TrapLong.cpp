/*
 * Snaps on the player once and cages it with no timed release: update() drags the trap along until
 * the ninja dies or is gone, then breaks it and schedules TrapBreak(), which removes it. A
 * shielded ninja, or one dashing at the top level, skips the cage and breaks the trap at once.
 * `used` limits the trap to one catch, `actived` marks the hold, and `br` makes Break() act only
 * once.
 */
#include "game/level/TrapLong.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "game/play/LevelHooks.h"
#include "game/play/EffectController.h"

namespace game {

namespace {
constexpr float kLifetimeAfterBreak = 3.0f;
constexpr float kBreakAfterDeath = 0.5f;

}  // namespace

void TrapLong::describe(engine::ClassBuilder<TrapLong>& b) {
    b.field("timeHold", &TrapLong::timeHold).field("CaiLong", &TrapLong::CaiLong).operation("TrapBreak", &TrapLong::TrapBreak);
}

void TrapLong::awake() { anim = object().getComponent<engine::Animator>(); }

void TrapLong::onTriggerEnter(engine::Collider& other) {
    if (used || !other.object().compareTag("Player")) return;
    used = true;
    if (auto* own = object().getComponent<engine::Collider>()) own->setEnabled(false);
    player = &other.object();
    ninjaScript = findNinja(scene());
    // Drops the script when the touching object isn't the ninja itself, so no other object's state
    // decides the outcome.
    if (ninjaScript && &ninjaScript->ninjaObject() != &other.object()) ninjaScript = nullptr;
    if (auto* fx = EffectController::inScene(scene())) fx->DamBayGau();
    if (anim) anim->setTrigger("Hit");

    // Without the ninja's script the trap only snaps: nothing is held and no cage appears.
    if (!ninjaScript) return;
    if (ninjaScript->BVed || (ninjaScript->MaxSkillDash && ninjaScript->dashing)) {
        Break();
        followNinja();
        actived = false;
        scene().destroy(object(), kLifetimeAfterBreak);
        return;
    }
    // A hold longer than 3 s makes the ninja call out from the cage.
    ninjaScript->ninjaObject().sendMessage("TrapHold", timeHold);
    actived = true;
    // The cage is shown only on this path, after the shield and dash cases have returned.
    if (CaiLong) CaiLong->setActive(true);
}

void TrapLong::update() {
    if (!actived) return;
    if (!player || (ninjaScript && ninjaScript->isDieing)) {
        // Break() clears `actived`, so this branch runs once and the call below is scheduled once.
        Break();
        // TrapBreak is found by its registered name, so the string must match the one in
        // describe(). It runs 0.5 s after the death is noticed and removal takes 3 s more, about
        // 3.5 s in all.
        invoke("TrapBreak", kBreakAfterDeath);
        return;
    }
    // No release: the cage stays on the ninja, also after the hold, until it dies.
    followNinja();
}

void TrapLong::TrapBreak() {
    // After a death the trap is already broken and this does nothing; called directly, it is what
    // breaks it.
    Break();
    scene().destroy(object(), kLifetimeAfterBreak);
}

void TrapLong::Break() {
    if (br) return;
    if (anim) anim->setTrigger("Break");
    if (auto* fx = EffectController::inScene(scene())) fx->DamBayGau();
    actived = false;
    br = true;
}

void TrapLong::followNinja() {
    if (!player) return;
    glm::vec3 p = transform().position();
    // Copies x alone, leaving the trap at its own height while the ninja jumps.
    p.x = player->transform().position().x;
    transform().setPosition(p);
}

}  // namespace game
