/*
 * A repeating distance test sets EnemyAwake, and the fixed step reads that flag to move the bee
 * and drive its "Attack" animation. The ways to die all end in OngDatChet, the one place that sets
 * EnemyDead. That flag then stops the chase, the sting and a second death, so the kill is reported
 * once.
 */
#include "game/enemies/OngDan.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "game/enemies/SoldierKit.h"
#include "game/play/LevelHooks.h"
#include "game/play/EffectController.h"
#include <glm/geometric.hpp>

namespace game {

void OngDan::describe(engine::ClassBuilder<OngDan>& b) {
    b.field("speed", &OngDan::speed)
        .field("AwakeDistance", &OngDan::AwakeDistance)
        .field("EnemyDiesAudio", &OngDan::EnemyDiesAudio)
        .operation("CheckPlayerDistance", &OngDan::CheckPlayerDistance)
        .operation("Hit", &OngDan::Hit)
        .operation("Hit2", &OngDan::Hit2)
        .operation("DashOver", &OngDan::DashOver)
        .operation("Exp", &OngDan::Exp)
        .operation("OngDatChet", &OngDan::OngDatChet);
}

void OngDan::start() {
    if (!PlayerScript) PlayerScript = findNinja(scene());
    AnimatorController = object().getComponent<engine::Animator>();
    // The first test comes one interval after the start, so a bee created beside the ninja still
    // sleeps for half a second.
    invokeRepeating("CheckPlayerDistance", kWakeTestInterval, kWakeTestInterval);
}

void OngDan::CheckPlayerDistance() {
    if (!PlayerScript) return;
    const float d = glm::distance(transform().position(), PlayerScript->ninjaObject().transform().position());
    if (d <= AwakeDistance) EnemyAwake = true;
    else EnemyAwake = false;
}

void OngDan::fixedUpdate() {
    if (EnemyAwake && !EnemyDead && PlayerScript) {
        const glm::vec3 at = transform().position();
        const glm::vec3 ninja = PlayerScript->ninjaObject().transform().position();
        const glm::vec3 to{ninja.x - at.x, ninja.y - at.y, 0.0f};
        const float step = speed * deltaTime();
        const float left = glm::length(to);
        // Lands exactly on the ninja when the rest of the way fits in one step, so the bee never
        // overshoots and `to / left` never divides by zero. At speed 3 and a 0.02 s step it moves
        // 0.06 units; its own z is kept.
        transform().setPosition(left <= step ? glm::vec3(ninja.x, ninja.y, at.z) : at + to / left * step);
    }
    if (AnimatorController) AnimatorController->setBool("Attack", EnemyAwake);
}

void OngDan::onTriggerEnter(engine::Collider& other) {
    if (EnemyDead || !PlayerScript || other.object().tag() != "Player") return;
    PlayerScript->NinjaBiMuoiDot();
}

void OngDan::Hit(glm::vec2) {
    if (!EnemyDead) OngDatChet();
}

void OngDan::Hit2(glm::vec2) {
    if (!EnemyDead) OngDatChet();
}

void OngDan::DashOver() { splashAndDie(); }

void OngDan::Exp() { splashAndDie(); }

// The dead test comes before the splash, so a corpse hit by a dash or a blast shows no second one.
// EnemyDead is left for OngDatChet to set: set here, it would make that call return at once and
// the kill would go unreported.
void OngDan::splashAndDie() {
    if (EnemyDead) return;
    if (EffectController* fx = EffectController::inScene(scene())) fx->ToeMauXanh(glm::vec2(transform().position()));
    OngDatChet();
}

void OngDan::OngDatChet() {
    if (EnemyDead) return;
    if (EnemyDiesAudio) EnemyDiesAudio->play();
    // Set before the kill is reported, so a call that came back here from the report would stop at
    // the guard above.
    EnemyDead = true;
    if (PlayerScript) PlayerScript->NinjaKilledEnemy(glm::vec2(transform().position()));
    if (AnimatorController) AnimatorController->setBool("Dead", true);
    // The body falls away for a while, but its sting and its bulk die now: a
    // dead bee must neither poison the ninja nor stop the next shuriken.
    for (engine::Collider* own : object().getComponents<engine::Collider>()) own->setEnabled(false);
    scene().destroy(object(), kCorpseTime);
}

}  // namespace game
