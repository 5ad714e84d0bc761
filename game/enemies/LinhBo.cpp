/*
 * Provides the soldier behaviour that derived classes adjust through hooks such as pursuit, sleeps
 * and thinksWhenDead. Each fixed update, decide picks one course: sleep, stand through an attack,
 * patrol between the inner markers, or pursue a seen ninja by charging or approaching. Sight is
 * gained by a ray along dir and lost through disguise, leaving the chase stretch or cover. The
 * damage entry points share EnemyDead as their guard and meet in die, which reports the kill and
 * leaves a corpse for a while.
 */
#include "game/enemies/LinhBo.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/enemies/SoldierKit.h"
#include "game/play/LevelHooks.h"
#include "game/play/EffectController.h"

namespace game {

void LinhBo::describe(engine::ClassBuilder<LinhBo>& b) {
    b.field("boderInL", &LinhBo::boderInL)
        .field("boderInR", &LinhBo::boderInR)
        .field("boderOutL", &LinhBo::boderOutL)
        .field("boderOutR", &LinhBo::boderOutR)
        .field("speed", &LinhBo::speed)
        .field("speedFollow", &LinhBo::speedFollow)
        .field("hp", &LinhBo::hp)
        .field("watchDistance", &LinhBo::watchDistance)
        .field("attackDistance", &LinhBo::attackDistance)
        .field("startPoint", &LinhBo::startPoint)
        .field("anim", &LinhBo::anim)
        .field("MySpriteOBJ", &LinhBo::MySpriteOBJ)
        .field("EnemyDiesAudio", &LinhBo::EnemyDiesAudio)
        .field("layer", &LinhBo::layer)
        .field("attackingTime", &LinhBo::attackingTime)
        .field("speak", &LinhBo::speak)
        .operation("Hit", &LinhBo::Hit)
        .operation("Hit2", &LinhBo::Hit2)
        .operation("DashOver", &LinhBo::DashOver)
        .operation("Exp", &LinhBo::Exp);
}

void LinhBo::start() {
    soldier_kit::requireMarkers(*this, {{"boderInL", boderInL}, {"boderInR", boderInR}, {"boderOutL", boderOutL},
                                        {"boderOutR", boderOutR}, {"startPoint", startPoint}});
    soldier_kit::freeMarkers(*this, {boderInL, boderInR, boderOutL, boderOutR});
    if (!PlayerScript) PlayerScript = findNinja(scene());
    if (!mainEvent) mainEvent = findLevelPlay(scene());
    if (PlayerScript) player = &PlayerScript->ninjaObject().transform();
    // The level's critical chance plus the class's own offset; without a level only the offset
    // counts.
    crit = (mainEvent ? mainEvent->crit : 0) + critOffset();
    if (MySpriteOBJ) MySpriteOriginalScale = MySpriteOBJ->transform().localScale();
    target = boderInL;
    body_ = object().getComponent<engine::Rigidbody2D>();
}

void LinhBo::fixedUpdate() {
    // The steps below use these pointers without testing them. PlayerScript is covered too,
    // because start sets player only from it.
    if (!player || !boderInL || !boderInR || !boderOutL || !boderOutR || !startPoint) return;
    decide();
}

void LinhBo::decide() {
    // A class that thinks when dead passes here, still sleeps, wakes and is braked below, and then
    // stops at the second EnemyDead test.
    if (EnemyDead && !thinksWhenDead()) return;
    if (sleeps() && !sleepOrWake()) return;
    if (body_ && !body_->isKinematic()) body_->setVelocity({0.0f, 0.0f});  // it walks by its position
    if (EnemyDead) return;
    // A disguise ends a pursuit as well as preventing one, but an attack under way keeps its
    // cool-down because attacking is left alone.
    if (PlayerScript->isTransing && !seesThroughDisguise()) {
        loseSight();
        patrol();
        return;
    }
    if (attacking) return;  // stands still until the cool-down ends
    const glm::vec2 ninja = ninjaPosition();
    if (!soldier_kit::inChaseStretch(*boderOutL, *boderOutR, ninja, kNoticeCeiling)) {
        loseSight();
        patrol();
        return;
    }
    if (canSeePlayer) {
        pursue();
        // The cover test follows the pursuit step, so a ninja who hides is still chased for this
        // one step and patrol begins on the next.
        if (losesSightBehindCover()) {
            ++raysCast_;
            if (soldier_kit::coverHides(scene(), glm::vec2(startPoint->position()), ninja, layer)) loseSight();
        }
        return;
    }
    // Sight gained here takes effect on the next fixed update; this one still patrols.
    if (hitsNinja(castAhead(watchDistance))) soldier_kit::setSight(canSeePlayer, anim, true);
    patrol();
}

bool LinhBo::sleepOrWake() {
    const float px = player->position().x, sx = transform().position().x;
    engine::Object* figure = anim ? &anim->object() : MySpriteOBJ;
    // Only the horizontal gap counts, and a soldier exactly at kWakeDistance is awake.
    if (sx < px - kWakeDistance || sx > px + kWakeDistance) {
        // The active flag makes each switch happen once, so fellAsleep and wokeUp run per
        // transition and not per step.
        if (active) {
            active = false;
            if (body_) body_->setBodyType(engine::BodyType::Kinematic);
            if (anim) anim->setEnabled(false);
            if (figure) figure->setActive(false);
            fellAsleep();
        }
        return false;
    }
    if (!active) {
        active = true;
        // Waking restores the figure before its animator, and the body turns dynamic last, after
        // wokeUp has run.
        if (figure) figure->setActive(true);
        if (anim) anim->setEnabled(true);
        wokeUp();
        if (body_) body_->setBodyType(engine::BodyType::Dynamic);
    }
    return true;
}

void LinhBo::loseSight() { soldier_kit::setSight(canSeePlayer, anim, false); }

// DiTuan: to and fro between the inner markers.
void LinhBo::patrol() { walkBetween(boderInL, boderInR, speed); }

// The order matters: it steps toward the current target, lets nextWalkTarget choose from the new
// position, then turns to the choice. With no target yet the step goes to its own x, so it stays
// put. If target is still the ninja after a chase, the first step heads for him before a marker
// can be chosen.
void LinhBo::walkBetween(engine::Transform* left, engine::Transform* right, float walkSpeed) {
    moveToward(target ? target->position().x : transform().position().x, walkSpeed * deltaTime());
    target = soldier_kit::nextWalkTarget(transform().position().x, target, left, right, facingRight());
    turnToward(target->position().x);
}

// DiXien.
void LinhBo::pursue() {
    if (pursuit() == Pursuit::Charge) charge();
    else approach();
}

// A charge never sets attacking, so it has no cool-down and its ray is tested again on every step
// while the soldier runs between the outer markers.
void LinhBo::charge() {
    beforeCharge();
    // The shout is used up only when shout returns true; otherwise it is tried again on the next
    // step.
    if (speak && shout()) speak = false;
    walkBetween(boderOutL, boderOutR, speedFollow);
    const auto hit = castAhead(attackDistance);
    if (hitsNinja(hit) && !PlayerScript->BVed) {
        // The spear runs into an unshielded ninja; a raised shield takes it without a sound.
        if (EffectController* fx = effects()) fx->ToeMau(hit->point);
        PlayerScript->NinjaBiXien();
    }
}

// Closes in on the ninja and starts an attack once he is within triggerDistance. No damage is
// dealt here: strike casts its own ray at attackDistance, so a ninja who has moved away by then
// can escape the blow.
void LinhBo::approach() {
    target = player;
    if (speak && shout()) speak = false;
    const float px = player->position().x;
    moveToward(px, speedFollow * deltaTime());
    turnToward(px);
    if (hitsNinja(castAhead(triggerDistance()))) {
        // Set before the routine starts, so decide holds the soldier still until AttackCoolDown
        // clears it attackingTime seconds later.
        attacking = true;
        if (anim) anim->setTrigger("Attack");
        startRoutine(AttackCoolDown());
    }
}

engine::Routine LinhBo::AttackCoolDown() {
    co_await engine::wait::seconds(attackingTime);
    attacking = false;
}

void LinhBo::moveToward(float x, float step) { soldier_kit::stepToward(transform(), x, step); }

bool LinhBo::facingRight() const { return soldier_kit::facesRight(MySpriteOBJ); }

void LinhBo::turnToward(float x) {
    // The ray direction changes only when faceToward reports a facing, so otherwise castAhead
    // keeps looking the same way.
    if (auto faced = soldier_kit::faceToward(MySpriteOBJ, MySpriteOriginalScale.x, transform().position().x, x))
        dir = *faced;
}

// A target other than the two inner markers, such as the ninja during an approach, is left
// unchanged.
void LinhBo::reversePatrol() {
    if (target == boderInL) target = boderInR;
    else if (target == boderInR) target = boderInL;
}

std::optional<engine::RaycastHit> LinhBo::castAhead(float length) {
    ++raysCast_;
    return scene().system<engine::PhysicsWorld>().raycast(glm::vec2(startPoint->position()), dir, length, layer);
}

bool LinhBo::isNinja(engine::Object* o) { return soldier_kit::ninjaStruck(o) != nullptr; }

bool LinhBo::hitsNinja(const std::optional<engine::RaycastHit>& hit) const { return hit && isNinja(hit->object); }

void LinhBo::strike(bool shot) { landStrike(castAhead(attackDistance), shot); }

void LinhBo::landStrike(const std::optional<engine::RaycastHit>& hit, bool shot) {
    soldier_kit::landBlow(PlayerScript, effects(), hit, shot);
}

// Every damage entry point tests and sets EnemyDead first: one death, one kill report.
void LinhBo::Hit(glm::vec2) {
    if (EnemyDead) return;
    // Wound is the one outcome he survives; any other kills, and a critical one also shows its
    // notice.
    const auto outcome = soldier_kit::shurikenHit(random(), rollsCritical(), crit, hp);
    if (outcome == soldier_kit::ShurikenHit::Wound) {
        if (anim) anim->setTrigger("Hurt");  // the flinch shows the hit landed
        wounded();
        return;
    }
    EnemyDead = true;
    die();
    // The position is still valid after die, because destruction is delayed by kCorpseTime.
    if (outcome == soldier_kit::ShurikenHit::Critical && mainEvent) mainEvent->CritHUD(transform().position());
}

// Kills outright, without consulting hp or rolling for a critical.
void LinhBo::Hit2(glm::vec2) {
    if (EnemyDead) return;
    EnemyDead = true;
    die();
}

void LinhBo::DashOver() {
    if (EnemyDead) return;
    EnemyDead = true;
    if (EffectController* fx = effects()) fx->ToeMau(position2());
    die();
}

// An explosion sends this once per collider, so a soldier with several gets it repeatedly; the
// EnemyDead guard in DashOver lets only the first count.
void LinhBo::Exp() { DashOver(); }

// Callers must set EnemyDead first, since nothing here prevents a second report.
void LinhBo::die() {
    reportKill(true);
    if (anim) anim->setTrigger("Die");
    goLimp();
    scene().destroy(object(), kCorpseTime);
}

void LinhBo::goLimp() {
    // With its colliders disabled the corpse has no floor to rest on, so gravity is switched off
    // to keep it from falling out of view.
    if (body_) body_->setGravityScale(0.0f);
    soldier_kit::disableOwnColliders(object());
}

void LinhBo::reportKill(bool withReward) {
    if (!PlayerScript) return;
    if (withReward) PlayerScript->NinjaKilledEnemy(position2());
    else PlayerScript->NinjaKilledEnemyNoRw(position2());
}

EffectController* LinhBo::effects() const { return EffectController::inScene(scene()); }

glm::vec2 LinhBo::position2() const { return glm::vec2(transform().position()); }

// Reads player without a test, relying on the check in fixedUpdate.
glm::vec2 LinhBo::ninjaPosition() const { return glm::vec2(player->position()); }

}  // namespace game
