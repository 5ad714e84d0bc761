/*
 * Catches the player once and then runs on two tracks: update() keeps the trap under the ninja
 * while `actived` is set, and the release() routine waits out the hold, breaks the trap and
 * schedules its removal. A ninja that can't be held breaks the trap at once. Both tracks may call
 * Break(), which acts only the first time.
 */
#include "game/level/TrapBayGau.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "game/play/LevelHooks.h"
#include "game/play/EffectController.h"

namespace game {

namespace {
constexpr float kLifetimeAfterBreak = 3.0f;

}  // namespace

void TrapBayGau::describe(engine::ClassBuilder<TrapBayGau>& b) { b.field("timeHold", &TrapBayGau::timeHold); }

void TrapBayGau::awake() { anim = object().getComponent<engine::Animator>(); }

void TrapBayGau::onTriggerEnter(engine::Collider& other) {
    if (!other.object().compareTag("Player")) return;
    // Disabling the collider keeps the trap from catching anything again.
    if (auto* own = object().getComponent<engine::Collider>()) own->setEnabled(false);
    player = &other.object();
    ninjaScript = findNinja(scene());
    // The scene's ninja counts only if it is the very object that touched the trap.
    if (ninjaScript && &ninjaScript->ninjaObject() != &other.object()) ninjaScript = nullptr;
    if (anim) anim->setTrigger("Hit");
    if (auto* fx = EffectController::inScene(scene())) fx->DamBayGau();

    if (!ninjaScript) {
        Break();
        goLater();
        return;
    }
    if (ninjaScript->BVed || (ninjaScript->MaxSkillDash && ninjaScript->dashing)) {
        Break();
        followNinja();
        actived = false;
        goLater();
        return;
    }
    // The ninja gets the same duration that release() waits, so its hold and the trap's are meant
    // to end together.
    ninjaScript->ninjaObject().sendMessage("TrapHold", timeHold);
    startRoutine(release());
    actived = true;
}

void TrapBayGau::update() {
    if (!actived) return;
    // An early death breaks the trap but leaves removal to release(). With a 2 s hold and a death
    // at 0.5 s, it breaks at 0.5 s and is gone at about 2 + 3 = 5 s.
    if (!player || (ninjaScript && ninjaScript->isDieing)) {
        Break();
        return;
    }
    followNinja();
}

void TrapBayGau::Break() {
    if (br) return;
    if (anim) anim->setTrigger("Break");
    if (auto* fx = EffectController::inScene(scene())) fx->DamBayGau();
    actived = false;
    br = true;
}

void TrapBayGau::followNinja() {
    if (!player) return;
    // Only x follows, so the trap keeps its own height when the ninja leaves the ground.
    glm::vec3 p = transform().position();
    p.x = player->transform().position().x;
    transform().setPosition(p);
}

void TrapBayGau::goLater() { scene().destroy(object(), kLifetimeAfterBreak); }

engine::Routine TrapBayGau::release() {
    co_await engine::wait::seconds(timeHold);
    Break();
    goLater();
}

}  // namespace game
