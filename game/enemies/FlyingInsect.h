#pragma once
#include "engine/core/Behaviour.h"
#include <glm/vec3.hpp>

namespace engine {
class Animator;
class AudioSource;
class Object;
class ParticleEmitter;
class Rigidbody2D;
}  // namespace engine

namespace game {

class LevelPlayHooks;
class NinjaHooks;

// A flying insect: asleep until the ninja comes within `AwakeDistance` (tested
// every 0.5 s), then it flies straight at it, and falls asleep where it is when
// the ninja gets away again. Touched from the side or from below it poisons
// the ninja; landed on from above it is squashed and bounces the ninja up.
class FlyingInsect : public engine::Behaviour {
public:
    float speed = 2.5f;
    NinjaHooks* PlayerScript = nullptr;
    LevelPlayHooks* mainEvent = nullptr;
    bool EnemyAwake = false;
    bool EnemyDead = false;
    float AwakeDistance = 13.0f;
    engine::Animator* AnimatorController = nullptr;
    engine::Object* MySpriteOBJ = nullptr;
    glm::vec3 MySpriteOriginalScale{1.0f};
    engine::ParticleEmitter* ParticleTrail = nullptr;
    engine::AudioSource* EnemyDiesAudio = nullptr;

    static constexpr float kWakeTestInterval = 0.5f;
    static constexpr float kAwakeTrail = 15.0f;
    // A contact whose normal (from the ninja into the insect) points further
    // down than this is a stomp.
    static constexpr float kStompNormalY = -0.35f;
    static constexpr float kNinjaBounce = 1500.0f, kSquash = -200.0f;
    static constexpr float kDeathDelay = 0.15f;

    static void describe(engine::ClassBuilder<FlyingInsect>& b);
    void start() override;
    void fixedUpdate() override;
    void onCollisionEnter(const engine::Collision& collision) override;

    void CheckPlayerDistance();
    // The end of a stomped insect, 0.15 s after the stomp.
    virtual void iDied();

    // Whether a contact normal (from the ninja into the insect) is a stomp.
    static bool isStomp(glm::vec2 n);

protected:
    void reportKillAndVanish();

private:
    void face(float ninjaX);
    void setTrail(float rate);
    void stomped();

    engine::Rigidbody2D* body_ = nullptr;
};

}  // namespace game
