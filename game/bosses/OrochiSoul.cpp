/*
 * Runs the spirit's cycle of summons, chase, death and return. Summon places it, restores its
 * health and shows its visible part, then fixedUpdate flies it at the ninja while the repeating
 * WakeTest finds him in range. Hit and DashOver both end in iDied, which hides and parks it and
 * schedules Respaw, and Respaw asks the boss for the next summons. EnemyDead is the shared gate:
 * while it is set the spirit neither chases, stings nor takes damage.
 */
#include "game/bosses/OrochiSoul.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/bosses/OrochiBoss.h"
#include "game/enemies/SoldierKit.h"
#include "game/play/LevelHooks.h"
#include "game/play/EffectController.h"
#include <glm/geometric.hpp>

namespace game {

void OrochiSoul::describe(engine::ClassBuilder<OrochiSoul>& b) {
    b.field("speed", &OrochiSoul::speed)
        .field("timeToRespaw", &OrochiSoul::timeToRespaw)
        .field("EnemyDead", &OrochiSoul::EnemyDead)
        .field("AwakeDistance", &OrochiSoul::AwakeDistance)
        .field("hp", &OrochiSoul::hp)
        .field("eff", &OrochiSoul::eff)
        .field("diePos", &OrochiSoul::diePos)
        .field("boss", &OrochiSoul::boss)
        .operation("Summon", &OrochiSoul::Summon)
        .operation("Hit", &OrochiSoul::Hit)
        .operation("DashOver", &OrochiSoul::DashOver)
        .operation("iDied", &OrochiSoul::iDied)
        .operation("Respaw", &OrochiSoul::Respaw)
        .operation("WakeTest", &OrochiSoul::WakeTest);
}

void OrochiSoul::start() {
    if (!PlayerScript) PlayerScript = findNinja(scene());
    if (!mainEvent) mainEvent = findLevelPlay(scene());
    if (PlayerScript) player = &PlayerScript->ninjaObject().transform();
    // The configured hp becomes the full value that later summons restore.
    maxHp = hp;
    body_ = object().getComponent<engine::Rigidbody2D>();
    invokeRepeating("WakeTest", kWakeInterval, kWakeInterval);
}

void OrochiSoul::WakeTest() {
    if (!player) return;
    EnemyAwake = glm::distance(glm::vec2(player->position()), glm::vec2(transform().position())) <= AwakeDistance;
}

void OrochiSoul::Summon(glm::vec3 at) {
    transform().setPosition(at);
    EnemyDead = false;
    hp = maxHp;
    if (eff) eff->object().setActive(true);
}

void OrochiSoul::fixedUpdate() {
    // Movement is done by setting the position, so velocity left by physics is cleared first or it
    // would add to the flight.
    if (body_) body_->setVelocity({0.0f, 0.0f});
    if (!PlayerScript || !player) return;
    if (PlayerScript->isDieing) flyToward(diePos, 2.0f * speed);
    else if (EnemyAwake && !EnemyDead) flyToward(player->position(), speed);
}

void OrochiSoul::flyToward(glm::vec3 to, float flySpeed) {
    const glm::vec2 from(transform().position());
    const glm::vec2 gap = glm::vec2(to) - from;
    // A 2.5 speed over 0.02 s gives a step of 0.05, so a gap of (3, 4) with length 5 moves it by
    // (0.03, 0.04).
    const float step = flySpeed * deltaTime();
    const float len = glm::length(gap);
    // Landing exactly on the goal when it is within one step prevents overshoot, and also avoids
    // dividing by a zero length.
    const glm::vec2 next = len <= step ? glm::vec2(to) : from + gap / len * step;
    transform().setPosition({next, transform().position().z});
}

void OrochiSoul::onTriggerEnter(engine::Collider& other) {
    if (EnemyDead || !PlayerScript || !other.object().compareTag("Player")) return;
    if (PlayerScript->dashing) return;
    PlayerScript->NinjaBiMuoiDot();
}

void OrochiSoul::Hit() {
    if (EnemyDead) return;
    // The last point dies here instead of reaching zero: with 10 hp, nine hits leave 1 and the
    // tenth kills.
    if (hp < 2) {
        EnemyDead = true;
        iDied();
        return;
    }
    --hp;
}

void OrochiSoul::DashOver() {
    if (EnemyDead) return;
    EnemyDead = true;
    if (EffectController* fx = EffectController::inScene(scene())) fx->ToeMauXanh(glm::vec2(transform().position()));
    iDied();
}

void OrochiSoul::iDied() {
    invoke("Respaw", timeToRespaw);
    EnemyDead = true;
    if (eff) eff->object().setActive(false);
    transform().setPosition(kParking);
}

void OrochiSoul::Respaw() {
    if (boss) boss->Summon();
}

}  // namespace game
