#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>

namespace engine {
class Animator;
class AudioSource;
class Object;
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace game {

class EffectController;
class LevelPlayHooks;
class NinjaHooks;

// The walking soldier every foot kind is: asleep far from the ninja, awake it
// patrols between its inner markers looking ahead for the ninja, pursues it
// between its outer markers, strikes at close range and dies to shurikens,
// dashes, blasts and golden shurikens. The kinds state only where they differ,
// through the hooks at the bottom.
class LinhBo : public engine::Behaviour {
public:
    // Markers placed by the designer.
    engine::Transform* boderInL = nullptr;
    engine::Transform* boderInR = nullptr;
    engine::Transform* boderOutL = nullptr;
    engine::Transform* boderOutR = nullptr;
    float speed = 2.0f;
    float speedFollow = 4.0f;
    int hp = 3;
    float watchDistance = 6.0f;
    float attackDistance = 1.5f;
    NinjaHooks* PlayerScript = nullptr;
    LevelPlayHooks* mainEvent = nullptr;
    bool EnemyDead = false;
    bool canSeePlayer = false;
    bool attacking = false;
    engine::Transform* startPoint = nullptr;  // where every ray starts
    engine::Animator* anim = nullptr;
    engine::Object* MySpriteOBJ = nullptr;    // its x scale's sign is the facing
    glm::vec3 MySpriteOriginalScale{1.0f};
    engine::Transform* player = nullptr;
    engine::AudioSource* EnemyDiesAudio = nullptr;
    engine::Transform* target = nullptr;
    glm::vec2 dir{1.0f, 0.0f};
    engine::LayerMask layer;
    float attackingTime = 2.0f;
    int crit = 0;
    bool speak = true;
    bool active = true;

    // Nearer than this (horizontally) the soldier is awake.
    static constexpr float kWakeDistance = 35.0f;
    // The ninja above this height is never noticed.
    static constexpr float kNoticeCeiling = 30.0f;
    // The approach kinds start their attack this much short of their reach.
    static constexpr float kTriggerShortfall = 0.5f;
    static constexpr float kCorpseTime = 3.0f;

    static void describe(engine::ClassBuilder<LinhBo>& b);
    void start() override;
    void fixedUpdate() override;

    // Damage, by name from shurikens, dashes and blasts.
    void Hit(glm::vec2 p);
    void Hit2(glm::vec2 p);
    void DashOver();
    void Exp();

    // Rays cast since creation: an asleep soldier casts none.
    std::uint64_t raysCast() const { return raysCast_; }
    bool facingRight() const;

protected:
    enum class Pursuit { Charge, Approach };

    // What the kinds change.
    virtual Pursuit pursuit() const { return Pursuit::Approach; }
    virtual bool sleeps() const { return true; }
    virtual bool seesThroughDisguise() const { return false; }
    virtual bool losesSightBehindCover() const { return true; }
    virtual bool rollsCritical() const { return true; }
    virtual int critOffset() const { return 0; }
    virtual float triggerDistance() const { return attackDistance - kTriggerShortfall; }
    // The shout when a pursuit starts (once per soldier life, `speak`); false
    // for the kinds that pursue in silence.
    virtual bool shout() { return false; }
    // Whether a dead soldier still falls asleep and wakes (not a corpse that stays).
    virtual bool thinksWhenDead() const { return true; }
    // Before a charging step (the shield is lowered here).
    virtual void beforeCharge() {}
    // A hit that left it alive.
    virtual void wounded() { reversePatrol(); }
    virtual void fellAsleep() {}
    virtual void wokeUp() {}
    // Death; the default is the common one: reported kill, "Die", limp and gone 3 s later.
    virtual void die();

    // Shared steps the kinds' hooks and strikes use.
    void patrol();                        // DiTuan
    void pursue();                        // DiXien
    void reversePatrol();
    void turnToward(float x);
    std::optional<engine::RaycastHit> castAhead(float length);
    static bool isNinja(engine::Object* o);
    bool hitsNinja(const std::optional<engine::RaycastHit>& hit) const;
    // The strike ray at the moment of the animation event: a blade (or a shot)
    // kills an unshielded ninja, a shield only makes sparks.
    void strike(bool shot);
    void landStrike(const std::optional<engine::RaycastHit>& hit, bool shot);
    // No gravity, no colliders: the dying soldier is out of the fight.
    void goLimp();
    void reportKill(bool withReward);
    void loseSight();
    EffectController* effects() const;
    glm::vec2 position2() const;
    glm::vec2 ninjaPosition() const;

private:
    bool sleepOrWake();
    void decide();
    void charge();
    void approach();
    void walkBetween(engine::Transform* left, engine::Transform* right, float walkSpeed);
    void moveToward(float x, float step);
    engine::Routine AttackCoolDown();

    engine::Rigidbody2D* body_ = nullptr;
    std::uint64_t raysCast_ = 0;
};

}  // namespace game
