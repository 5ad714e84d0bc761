/*
 * Runs the shield as a two-state switch, `up`, whose changes stop the soldier until a delayed
 * DiTiep gives its speeds back. Charges and wounds lower it, and NangKhien raises it after a
 * delay. Death replaces the base version and freezes the body instead of removing it.
 */
#include "game/enemies/LinhGai.h"
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/play/LevelHooks.h"

namespace game {

void LinhGai::describe(engine::ClassBuilder<LinhGai>& b) {
    b.inherit<LinhBo>()
        .field("bodyDestroy", &LinhGai::bodyDestroy)
        .field("up", &LinhGai::up)
        .operation("HaKhien", &LinhGai::HaKhien)
        .operation("NangKhien", &LinhGai::NangKhien)
        .operation("NangSauTime", &LinhGai::NangSauTime)
        .operation("DiTiep", &LinhGai::DiTiep)
        .operation("StopAni", &LinhGai::StopAni);
}

void LinhGai::start() {
    LinhBo::start();
    up = true;
    if (anim) anim->setBool("Up", true);
    // Saved here because shieldMove zeroes the live speeds; DiTiep could not recover them
    // otherwise.
    speedtg = speed;
    speedFollowtg = speedFollow;
}

bool LinhGai::shout() {
    if (mainEvent) mainEvent->EnemyXienKK();
    return true;
}

void LinhGai::beforeCharge() {
    if (up) HaKhien();
}

void LinhGai::wounded() {
    if (up) HaKhien();
    // A ninja exactly level counts as right; the outer marker is used only while it is in sight.
    if (ninjaPosition().x >= position2().x) target = canSeePlayer ? boderOutR : boderInR;
    else target = canSeePlayer ? boderOutL : boderInL;
}

// Asleep it raised the shield without showing it; awake the figure shows it.
void LinhGai::wokeUp() {
    if (anim) anim->setBool("Up", up);
}

void LinhGai::HaKhien() {
    if (!up) return;
    shieldMove(false, kLowerPause);
}

// The raise starts 1 s after this call, and walking resumes 1.2 s later, at 2.2 s.
void LinhGai::NangKhien() { invoke("NangSauTime", kRaiseDelay); }

void LinhGai::NangSauTime() {
    if (up) return;
    shieldMove(true, kRaisePause);
}

void LinhGai::shieldMove(bool raise, float pause) {
    speed = 0;
    speedFollow = 0;
    if (anim) {
        anim->setBool("Up", raise);
        anim->setTrigger("Action");
    }
    up = raise;
    invoke("DiTiep", pause);
}

void LinhGai::DiTiep() {
    speed = speedtg;
    speedFollow = speedFollowtg;
}

void LinhGai::die() {
    reportKill(false);
    if (anim) {
        anim->setBool("Died", true);
        anim->setTrigger("Die");
    }
    goLimp();
    // The pose freezes at 2.5 s, leaving the death clip time to play, before the listed parts go
    // at 3 s.
    invoke("StopAni", kFreezeAfter);
    for (engine::Transform* part : bodyDestroy)
        if (part) scene().destroy(part->object(), kCorpseTime);
}

// The corpse stays where it fell, in its last pose.
void LinhGai::StopAni() {
    if (anim) anim->setEnabled(false);
    if (auto* body = object().getComponent<engine::Rigidbody2D>()) body->setConstraints(engine::Constraints::FreezeAll);
}

}  // namespace game
