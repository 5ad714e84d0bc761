#pragma once
#include "engine/core/Behaviour.h"
#include "engine/data/Template.h"
#include <glm/vec2.hpp>

namespace engine {
class Animator;
class TrajectoryPredictor;
}  // namespace engine

namespace game {

class LevelPlayHooks;
class NinjaHooks;

// The bomb thrower: stands where it was put, facing one way, and lobs a bomb
// at a ninja between its hand and its far limit `outL`, every `nemDelay`
// seconds at most. The throw's speed is found by predicting the flight in
// steps of 0.5 until the bomb would land at the ninja or past the limit.
class LinhNemBom : public engine::Behaviour {
public:
    int hp = 2;
    engine::Transform* startPoint = nullptr;  // the throwing hand
    engine::Transform* outL = nullptr;        // the far end of the throw
    engine::Animator* anim = nullptr;
    engine::Transform* maufun = nullptr;      // the blood fountain shown at death
    bool nhinTrai = true;                     // faces left
    float nemDelay = 2.5f;
    engine::Template quaBomTrai;
    engine::Template quaBomPhai;
    float gocban = 45.0f;
    float force = 0;
    engine::Transform* player = nullptr;
    float nemTime = -1000.0f;
    engine::TrajectoryPredictor* tp = nullptr;
    float xMax = 0;
    bool active = true;
    NinjaHooks* PlayerScript = nullptr;
    LevelPlayHooks* mainEvent = nullptr;
    int crit = 0;
    bool EnemyDead = false;

    static constexpr float kWakeDistance = 35.0f;
    static constexpr float kNoticeCeiling = 15.0f;
    static constexpr float kHandMargin = 1.0f;
    static constexpr float kForceStep = 0.5f, kMaxForce = 12.0f;
    // The bombs fly with a fraction of the world's gravity (their templates'
    // gravity scale): a ninth thrown to the right, an eleventh to the left.
    static constexpr float kGravityDivisorLeft = 11.0f, kGravityDivisorRight = 9.0f;
    static constexpr float kFountainTime = 7.0f, kCorpseTime = 15.0f;

    static void describe(engine::ClassBuilder<LinhNemBom>& b);
    void start() override;
    void update() override;

    void Nem();  // the animation event: aim and throw
    void Hit(glm::vec2 p);
    void Hit2(glm::vec2 p);
    void DashOver();
    void Exp();

    // The launch speed the aim search finds for a ninja at px (also what Nem uses).
    float aim(float px);

private:
    bool sleepOrWake(float px);
    void die();
};

}  // namespace game
