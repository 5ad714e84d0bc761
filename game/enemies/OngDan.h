#pragma once
#include "engine/core/Behaviour.h"
#include <glm/vec2.hpp>

namespace engine {
class Animator;
class AudioSource;
class Rigidbody2D;
}  // namespace engine

namespace game {

class LevelPlayHooks;
class NinjaHooks;

// The bee: wakes and sleeps by the ninja's distance like the insects, chases
// it straight through the air and stings it on touch, surviving the sting. Any
// shuriken, dash or blast kills it, and it is counted once; a dead bee stings
// and blocks nothing.
class OngDan : public engine::Behaviour {
public:
    float speed = 3.0f;
    NinjaHooks* PlayerScript = nullptr;
    LevelPlayHooks* mainEvent = nullptr;
    bool EnemyAwake = false;
    bool EnemyDead = false;
    float AwakeDistance = 10.0f;
    engine::Animator* AnimatorController = nullptr;  // its own, found at creation
    engine::AudioSource* EnemyDiesAudio = nullptr;

    static constexpr float kWakeTestInterval = 0.5f;
    static constexpr float kCorpseTime = 2.0f;

    static void describe(engine::ClassBuilder<OngDan>& b);
    void start() override;
    void fixedUpdate() override;
    void onTriggerEnter(engine::Collider& other) override;

    void CheckPlayerDistance();
    void Hit(glm::vec2 p);
    void Hit2(glm::vec2 p);
    void DashOver();
    void Exp();
    void OngDatChet();

private:
    void splashAndDie();
};

}  // namespace game
