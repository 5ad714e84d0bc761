/*
 * Drives an insect that sleeps, chases and dies by a stomp. The repeating CheckPlayerDistance
 * switches EnemyAwake, fixedUpdate reads it to fly and to feed the animator, and a collision with
 * the ninja leads either to the stomp or to poison. A stomp sets EnemyDead at once but removes the
 * insect later through iDied, while reportKillAndVanish is the common ending that derived classes
 * can also call directly.
 */
#include "game/enemies/FlyingInsect.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/play/LevelHooks.h"
#include <glm/geometric.hpp>

namespace game {

void FlyingInsect::describe(engine::ClassBuilder<FlyingInsect>& b) {
    b.field("speed", &FlyingInsect::speed)
        .field("AwakeDistance", &FlyingInsect::AwakeDistance)
        .field("AnimatorController", &FlyingInsect::AnimatorController)
        .field("MySpriteOBJ", &FlyingInsect::MySpriteOBJ)
        .field("ParticleTrail", &FlyingInsect::ParticleTrail)
        .field("EnemyDiesAudio", &FlyingInsect::EnemyDiesAudio)
        .operation("CheckPlayerDistance", &FlyingInsect::CheckPlayerDistance)
        .operation("iDied", &FlyingInsect::iDied);
}

void FlyingInsect::start() {
    if (!PlayerScript) PlayerScript = findNinja(scene());
    if (!mainEvent) mainEvent = findLevelPlay(scene());
    body_ = object().getComponent<engine::Rigidbody2D>();
    invokeRepeating("CheckPlayerDistance", kWakeTestInterval, kWakeTestInterval);
    if (MySpriteOBJ) {
        engine::Transform& sprite = MySpriteOBJ->transform();
        MySpriteOriginalScale = sprite.localScale();
        // The sprite starts mirrored, and face later picks between this and the stored original x
        // scale.
        sprite.setLocalScale({-MySpriteOriginalScale.x, sprite.localScale().y, 1.0f});
    }
    setTrail(0.0f);
}

void FlyingInsect::CheckPlayerDistance() {
    if (!PlayerScript) return;
    const float d = glm::distance(transform().position(), PlayerScript->ninjaObject().transform().position());
    // Acting only on a change of state means the trail rate is set once per waking or falling
    // asleep, not at every test. A distance exactly equal to AwakeDistance counts as near.
    if (d <= AwakeDistance && !EnemyAwake) {
        EnemyAwake = true;
        setTrail(kAwakeTrail);
    } else if (d > AwakeDistance && EnemyAwake) {
        EnemyAwake = false;
        setTrail(0.0f);
    }
}

void FlyingInsect::fixedUpdate() {
    if (body_) body_->setVelocity({0.0f, 0.0f});
    if (EnemyAwake && !EnemyDead && PlayerScript) {
        const glm::vec3 at = transform().position();
        const glm::vec3 ninja = PlayerScript->ninjaObject().transform().position();
        // The chase ignores depth, so the insect keeps its own z.
        const glm::vec3 to{ninja.x - at.x, ninja.y - at.y, 0.0f};
        const float step = speed * deltaTime();
        const float left = glm::length(to);
        // Within one step it lands on the ninja's x and y, so it cannot overshoot or divide by
        // zero. At 2.5 speed and 0.02 s that step is 0.05.
        transform().setPosition(left <= step ? glm::vec3(ninja.x, ninja.y, at.z) : at + to / left * step);
        face(ninja.x);
    }
    if (AnimatorController) {
        AnimatorController->setBool("Awake", EnemyAwake);
        AnimatorController->setBool("Dead", EnemyDead);
    }
}

// The soldiers' turn rule: the sprite's x scale sign is the facing.
void FlyingInsect::face(float ninjaX) {
    if (!MySpriteOBJ) return;
    engine::Transform& sprite = MySpriteOBJ->transform();
    const glm::vec3 s = sprite.localScale();
    const float x = transform().position().x;
    // When the ninja is exactly level in x neither test passes, so the sprite keeps its facing and
    // does not flicker.
    if (s.x > 0 && ninjaX < x) sprite.setLocalScale({-MySpriteOriginalScale.x, s.y, 1.0f});
    else if (s.x < 0 && ninjaX > x) sprite.setLocalScale({MySpriteOriginalScale.x, s.y, 1.0f});
}

// A normal of (0, -1) from a landing passes; (0.95, -0.3) from a side touch fails because -0.3 is
// above -0.35.
bool FlyingInsect::isStomp(glm::vec2 n) { return -1.0f < n.x && n.x < 1.0f && n.y < kStompNormalY; }

void FlyingInsect::onCollisionEnter(const engine::Collision& collision) {
    if (EnemyDead || !collision.otherObject || collision.otherObject->tag() != "Player") return;
    if (collision.contacts.empty() || !PlayerScript) return;
    // Only the first contact decides, so one collision gives either a stomp or poison, never both.
    if (isStomp(collision.contacts.front().normal)) stomped();
    else PlayerScript->NinjaBiMuoiDot();
}

void FlyingInsect::stomped() {
    if (EnemyDiesAudio) EnemyDiesAudio->play();
    setTrail(0.0f);
    if (auto* ninjaBody = PlayerScript->ninjaObject().getComponent<engine::Rigidbody2D>())
        ninjaBody->addForce({0.0f, kNinjaBounce});
    PlayerScript->NinjaStompedEnemy();
    if (body_) body_->addForce({0.0f, kSquash});
    // Marks it dead during the 0.15 s before removal, so it stops chasing and further touches
    // neither poison the ninja nor count as another stomp.
    EnemyDead = true;
    invoke("iDied", kDeathDelay);
}

void FlyingInsect::iDied() { reportKillAndVanish(); }

void FlyingInsect::reportKillAndVanish() {
    // The kill is reported before destruction, while the insect's position can still be read.
    if (PlayerScript) PlayerScript->NinjaKilledEnemy(glm::vec2(transform().position()));
    scene().destroy(object());
}

void FlyingInsect::setTrail(float rate) {
    if (ParticleTrail) ParticleTrail->setEmissionRate(rate);
}

}  // namespace game
