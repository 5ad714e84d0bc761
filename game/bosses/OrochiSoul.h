#pragma once
#include "engine/core/Behaviour.h"
#include <glm/vec3.hpp>

namespace engine {
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace game {

class LevelPlayHooks;
class NinjaHooks;
class OrochiBoss;

// The serpent's spirit: summoned by the boss, it flies straight at the ninja
// and stings on touch; shurikens wear it down, a dash kills it outright. Dead,
// it waits off-stage until the boss summons it again.
class OrochiSoul : public engine::Behaviour {
public:
    float speed = 2.5f;
    float timeToRespaw = 8.0f;
    NinjaHooks* PlayerScript = nullptr;
    LevelPlayHooks* mainEvent = nullptr;
    bool EnemyAwake = false;
    bool EnemyDead = true;  // not summoned
    float AwakeDistance = 20.0f;
    glm::vec3 MySpriteOriginalScale{1.0f};
    engine::Transform* player = nullptr;
    int hp = 10;
    int maxHp = 10;
    engine::Transform* eff = nullptr;   // the visible spirit
    glm::vec3 diePos{3.0f, 4.0f, 0.0f};  // where it drifts while the ninja dies
    OrochiBoss* boss = nullptr;

    static constexpr float kWakeInterval = 0.5f;
    static inline const glm::vec3 kParking{100.0f, 100.0f, 0.0f};

    static void describe(engine::ClassBuilder<OrochiSoul>& b);
    void start() override;
    void fixedUpdate() override;
    void onTriggerEnter(engine::Collider& other) override;

    void Summon(glm::vec3 at);
    void Hit();
    void DashOver();
    void iDied();
    void Respaw();
    void WakeTest();

private:
    void flyToward(glm::vec3 to, float flySpeed);
    engine::Rigidbody2D* body_ = nullptr;
};

}  // namespace game
