/*
 * Runs the gate as a cycle held by `open`: a player's touch opens it, Close starts the shutting
 * clip, Closed starts the rearm delay, and TriggerOn accepts touches again. Before Active, an
 * opening schedules no Close. If Closed is not called, `open` stays true and further touches are
 * ignored.
 */
#include "game/bosses/CongBoss.h"
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"

namespace game {

void CongBoss::describe(engine::ClassBuilder<CongBoss>& b) {
    b.field("TimeToClose", &CongBoss::TimeToClose)
        .operation("Close", &CongBoss::Close)
        .operation("Active", &CongBoss::Active)
        .operation("Closed", &CongBoss::Closed)
        .operation("TriggerOn", &CongBoss::TriggerOn);
}

void CongBoss::awake() {
    anim = object().getComponent<engine::Animator>();
    open = false;
    active = false;
}

void CongBoss::onTriggerEnter(engine::Collider& other) {
    if (open || !other.object().compareTag("Player")) return;
    open = true;
    if (anim) anim->setTrigger("Open");
    if (active) invoke("Close", TimeToClose);
}

void CongBoss::Close() {
    if (anim) anim->setTrigger("Close");
}

void CongBoss::Active() {
    Close();
    active = true;
}

void CongBoss::Closed() { invoke("TriggerOn", kRearm); }

void CongBoss::TriggerOn() { open = false; }

}  // namespace game
