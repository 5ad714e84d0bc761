#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <tweeny/tweeny.h>
#include <vector>

namespace engine {
class Animator;
class AudioSource;
class Object;
class ParticleEmitter;
class Rigidbody2D;
class Transform;
class UiImage;
}  // namespace engine

namespace game {

class EffectController;
class LevelPlayHooks;
class NinjaHooks;
class OrochiSoul;

// The serpent at the end of the last level. Dormant until its arena trigger
// wakes it (a dialogue on the first visit), then it walks and pursues like a
// soldier and strikes with one of four styles: thrust, leap with a landing
// blast, teleport beside the ninja, and a dark orb that calls up a ground
// strike under the ninja. It keeps a spirit hunting the ninja. Its death loads
// the ending story.
class OrochiBoss : public engine::Behaviour {
public:
    enum Style { Thrust = 0, Leap = 1, Teleport = 2, DarkOrb = 3 };

    engine::Transform* boderInL = nullptr;
    engine::Transform* boderInR = nullptr;
    engine::Transform* boderOutL = nullptr;
    engine::Transform* boderOutR = nullptr;
    float speed = 2.0f;
    float speedFollow = 4.0f;
    int hp = 30;
    float watchDistance = 10.0f;
    std::vector<float> attackDistance{3.0f, 6.0f, 9.0f, 12.0f};  // one per style
    NinjaHooks* PlayerScript = nullptr;
    LevelPlayHooks* mainEvent = nullptr;
    bool EnemyDead = true;  // dormant until the fight starts
    bool canSeePlayer = false;
    bool attacking = false;
    engine::Transform* startPoint = nullptr;
    engine::Transform* jumpDir = nullptr;
    float force = 12.0f;
    float gocBan = 60.0f;
    float ExplorRadius = 3.0f;
    engine::Animator* anim = nullptr;
    engine::Object* MySpriteOBJ = nullptr;
    glm::vec3 MySpriteOriginalScale{1.0f};
    engine::Transform* player = nullptr;
    engine::Transform* target = nullptr;
    glm::vec2 dir{1.0f, 0.0f};
    engine::LayerMask layer;
    engine::AudioSource* EnemyDiesAudio = nullptr;
    engine::ParticleEmitter* ChemFx1 = nullptr;
    engine::ParticleEmitter* ChemFx2 = nullptr;
    engine::ParticleEmitter* RoiFx = nullptr;
    engine::ParticleEmitter* TeleOut = nullptr;
    engine::ParticleEmitter* TeleIn = nullptr;
    engine::Transform* ChemFxObj = nullptr;
    std::vector<float> attackingTime{1.5f, 1.5f, 1.0f, 3.0f};
    float timeToBeDash = 0.0f;
    int attackStyle = Thrust;
    glm::vec3 newpos{0.0f};
    bool startTrans = false;
    float maxTimeWait = 0.0f;
    float timeWait = 6.0f;
    int maxHP = 0;
    int hpcu = 0;
    OrochiSoul* soul = nullptr;
    engine::Transform* SummonPoint = nullptr;
    engine::UiImage* hpOrochiFill = nullptr;
    engine::ParticleEmitter* explBlack = nullptr;
    engine::ParticleEmitter* trainBlack = nullptr;
    engine::Object* skillEff = nullptr;
    engine::AudioSource* skill1 = nullptr;
    engine::AudioSource* skill2nhay = nullptr;
    engine::AudioSource* skill2td = nullptr;
    engine::AudioSource* skill3out = nullptr;
    engine::AudioSource* skill3in = nullptr;
    std::vector<engine::AudioClip> skill1Clip;
    bool story = false;
    glm::vec3 ol{0.0f};
    float lobHeight = 4.0f;
    float lobTime = 1.0f;
    glm::vec3 targetPosition{0.0f};
    engine::Object* bl = nullptr;
    engine::Transform* golemCol = nullptr;
    engine::Transform* rockCol = nullptr;
    float timeSkill3 = 0.0f;
    std::vector<engine::Transform*> HpImage;
    engine::Animator* storyAnimationUI = nullptr;
    // The arena's own music, started with the fight (when music is on).
    engine::AudioSource* bossTheme = nullptr;

    // Above this height the ninja is never noticed.
    static constexpr float kNoticeCeiling = 30.0f;
    // The trigger ray is this much shorter, the thrust ray this much longer, than the style's reach.
    static constexpr float kTriggerShortfall = 1.0f;
    static constexpr float kThrustOverreach = 1.5f;
    static constexpr float kTeleportOffset = 2.5f;
    static constexpr float kTeleportStep = 0.2f;
    static constexpr float kDarkOrbRest = 10.0f;
    static constexpr float kDashGuard = 1.0f;
    static constexpr int kDashDamage = 5;
    static constexpr float kBarTweenTime = 0.3f;
    static constexpr float kSummonRetry = 1.0f;
    static constexpr float kEndDelay = 5.0f;

    static void describe(engine::ClassBuilder<OrochiBoss>& b);
    void start() override;
    void fixedUpdate() override;
    void update() override;

    // Activation.
    void Active();
    void ChienLuon();
    // Damage.
    void Hit(glm::vec2 p);
    void DashOver();
    // Animation events (through OrochiAnimation).
    void Xien();
    void XienFx();
    void RoiXuong();
    void SummonBee();
    // Summons.
    void Summon();
    void Summon2();
    // Timed steps.
    void TransOut();
    void TransIn();
    void CleanUp();
    void HPValueUpdateImage(float value);
    void loadEnd();
    void ClearSummon2();

    bool facingRight() const;
    int styleCount() const { return int(attackDistance.size()); }

private:
    void decide();
    void patrol();
    void DiXien();
    void loseSight();
    void walkBetween(engine::Transform* left, engine::Transform* right, float walkSpeed);
    void moveToward(float x, float step);
    void turnToward(float x);
    std::optional<engine::RaycastHit> castAhead(float length);

    void attack(int style);
    void thrust();
    void leap();
    void teleport();
    void darkOrb();
    engine::Routine AttackCoolDown(int style);
    engine::Routine StrikeTimeline();
    void chooseNextStyle(int finished);

    void HPUpdate();
    void iDied();
    void showHealthBar();
    void freeIntoLevel();
    float styleValue(const std::vector<float>& values, int style) const;
    EffectController* effects() const;
    glm::vec2 ninjaPosition() const;

    engine::Rigidbody2D* body_ = nullptr;
    std::optional<tweeny::tween<float>> hpTween_;
    std::optional<tweeny::tween<float>> trailTween_;
    std::optional<tweeny::tween<float, float>> orbTween_;
    float orbProgress_ = 0.0f;
};

}  // namespace game
