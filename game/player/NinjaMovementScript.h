#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/data/Template.h"
#include "game/play/LevelHooks.h"
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace engine {
class Animator;
class AudioSource;
class ParticleEmitter;
class Rigidbody2D;
}  // namespace engine

namespace game {

class CameraFollowTarget;
class EffectController;
class FiTieuPool;
class MainEventsLog;
class NinjaPlatformRoot;
class XacChetChay;

// The ninja: running, jumping, wall grips and wall jumps, riding what it stands
// on, with the contact bookkeeping that repairs lost contact reports. Movement
// is physics-based: velocity is set at a few moments, forces and torques do the
// rest, and the order of the steps inside each physics step matters.
class NinjaMovementScript : public engine::Behaviour, public NinjaHooks {
public:
    // Designer-set values (the template's data says what each is tuned for).
    float PlayerSpeed = 0;
    float PlayerSpeedtg = 0;
    float PlayerSpeedTrans = 0;
    float maxVelocity = 0;
    float dashSpeed = 0;
    float JumpForce = 0;
    engine::Transform* dashPos = nullptr;
    engine::Transform* trainLine = nullptr;
    engine::Transform* FiPos = nullptr;
    engine::Template ragdoll1;
    engine::Transform* ragdollTotal = nullptr;
    engine::Transform* Transformer = nullptr;
    engine::Transform* ninjaroot = nullptr;
    XacChetChay* caiXac = nullptr;
    engine::Template dm;
    float FiCoolDown = 0;
    float timeForChecking = 0;
    float DashCoolDown = 0;
    float TransCoolDown = 0;
    float timeBV = 0;
    float timeTrans = 0;
    float gravityScalef = 1;
    float tgbv = 0;
    float tgtrans = 0;
    engine::Transform* camTarget = nullptr;
    float timeToMoveTarget = 1.0f;
    glm::vec3 camTargetStartPos{0};
    glm::vec3 camTargetStartIventPos{0};
    bool canFi = true;
    int dashOk = 0;
    float timeCheckingAdd = 0;
    bool DoubleJump = true;
    MainEventsLog* MainEventsLog_script = nullptr;
    bool DJ_available = false;
    float JumpForceCount = 0;
    bool IsGrounded = false;
    std::vector<engine::Ref<engine::Object>> GroundedToObjectsList;
    std::vector<engine::Ref<engine::Object>> WalledToObjectsList;
    float walljump_count = 0;
    bool WallTouch = false;
    bool NoNeedForSafeJump_bool = false;
    int JustPressedSpace = 0;
    int FixStateTimer = 0;
    int OnCollisionStayCounter = 0;
    int OnCollisionBugThreshold = 0;
    int UpInTheAir_Counter = 0;
    float Ground_X_MIN = -0.75f, Ground_X_MAX = 0.75f, Ground_Y_MIN = 0.5f, Ground_Y_MAX = 1.0f;
    engine::Template NinjaPlatformRoot_PREFAB;
    class NinjaPlatformRoot* NinjaPlatformRoot = nullptr;
    engine::Object* NinjaVisualRoot = nullptr;
    bool Btn_Jump_bool = false;
    bool Freezz = false;
    bool Checking = false;
    engine::Animator* AnimatorController = nullptr;
    engine::Object* MySpriteOBJ = nullptr;
    glm::vec3 MySpriteOriginalScale{1};
    engine::ParticleEmitter* WallGripParticles = nullptr;
    int WallGripEmissionRate = 10;
    engine::ParticleEmitter* JumpParticles_floor = nullptr;
    engine::ParticleEmitter* JumpParticles_wall = nullptr;
    engine::ParticleEmitter* JumpParticles_doublejump = nullptr;
    EffectController* effectController = nullptr;
    engine::AudioSource* AudioSource_Jump = nullptr;
    engine::AudioSource* AudioSource_Fi = nullptr;
    engine::AudioSource* AudioSource_Dash = nullptr;
    engine::AudioSource* AudioSource_Wall = nullptr;
    bool dangphattiengtreo = false;
    FiTieuPool* fiPool = nullptr;
    bool stoping = true;
    float forceUp = 0;
    engine::LayerMask dashLayer;
    CameraFollowTarget* cameraScript = nullptr;
    float timeToDash = 0;
    float timeToTrans = 0;
    int j2 = 2;
    engine::ParticleEmitter* CheckParticle = nullptr;
    engine::AudioSource* checkAudio = nullptr;
    engine::Template checkParticleInstance;

    static void describe(engine::ClassBuilder<NinjaMovementScript>& b);
    engine::Object& ninjaObject() override { return object(); }

    // Input operations, bound to the touch controls and the keyboard.
    void Button_Left_press();
    void Button_Left_release();
    void Button_Right_press();
    void Button_Right_release();
    void Button_Jump_press();
    void Button_Jump_release();

    // Abilities: the throw, the dash, the disguise and the shield.
    void Button_Fi_press();
    void Button_Dash_press();
    void Button_Trans_press();
    void bienhinhxuoi();
    void bienhinhnguoc();
    void AnBV() override;
    void FootStep();

    // Deaths, each behind its guard.
    void NinjaBiDinhDoc() override;
    void NinjaBiMuoiDot() override;
    void NinjaBiSetGiat() override;
    void NinjaBiChay() override;
    void Exp() override;
    void NinjaBiXien() override;
    void NinjaBiBan() override;
    void NinjaBiTrapDam() override;
    void NinjaDiesKillZone() override;
    void NinjaDies() override;
    // The death sequence and the way back.
    void iDie(const std::string& kind);
    void BackToCP();
    void iReborn() override;
    void iHetMang();
    void takeHeldDirections() override;
    void getct();

    // Checkpoints, traps, gates.
    void EnterCheckPoint(glm::vec3 p) override;
    void EnterCheckPointCash(glm::vec3 p);
    void Button_Check_press();
    void Button_Check_release();
    void TrapHold(float holdTime) override;
    void CongFinish(engine::Object* target);
    void CongBai1(engine::Object* target);
    void CongPortal(engine::Object* target);

    // Pickups, forwarded to the level play controller with their effects.
    void AnTien(glm::vec2 p) override;
    void AnTienTo(glm::vec2 p) override;
    void AnMau(glm::vec2 p) override;
    void AnDM(glm::vec2 p) override;
    void AnScroll(glm::vec2 p) override;

    // Kill reports from enemies.
    void NinjaKilledEnemy(glm::vec2 p) override;
    void NinjaStompedEnemy() override;
    void NinjaKilledEnemyNoRw(glm::vec2 p) override;
    void CritEnemy() override;

    // The 2-vector v turned counter-clockwise by `angle` radians.
    static glm::vec2 RotateThisVector(glm::vec2 v, float angle);
    // The signed turn in degrees from a body vector toward a reference vector.
    static float signedTurn(glm::vec2 from, glm::vec2 toward);
    bool isGroundNormal(glm::vec2 n) const;
    static bool isCeilingNormal(glm::vec2 n);

    // The physics layers of the ninja, and of the ninja in disguise, by their
    // names in config/physics.json.
    static constexpr const char* kNinjaLayer = "Player";
    static constexpr const char* kTransformedLayer = "PlayerTransformed";
    // What marks an enemy, by tag or by physics layer.
    static constexpr const char* kEnemyTag = "Enemy";
    static constexpr const char* kEnemyLayer = "Enemy";
    bool isEnemy(const engine::Object& other) const;

    void start() override;
    void update() override;
    void fixedUpdate() override;
    void onCollisionEnter(const engine::Collision& collision) override;
    void onCollisionStay(const engine::Collision& collision) override;
    void onCollisionExit(const engine::Collision& collision) override;
    void onTriggerEnter(engine::Collider& other) override;

private:
    // The routines of the throw, its cooldown and the dash.
    engine::Routine Fi();
    engine::Routine FCoolDown();
    engine::Routine Dash();
    void stepDash();
    void showFigure(bool normal);

    void die(const std::string& kind);
    void leaveCorpse(const std::string& kind, glm::vec2 p);
    void playCheckEffect(glm::vec3 p);
    void updateCheckTimer();
    engine::Routine releaseAfter(float holdTime);
    void enterGate(engine::Object* target, int kind, bool walkOut);
    void countKill();

    // Physics-step parts, in the order they run.
    void stepMotion();
    void runLeft();
    void runRight();
    void stepGravity();
    void stepWallSlide();
    void stepAirRighting();
    // Turns the body by `turn` degrees: a small turn by a torque of this many
    // units per degree, a large one at a steady rate.
    void turnToward(float turn, float torquePerDegree);
    void stepJumpHold();
    void stepContactWatchdog();
    void stepAnimatorAndTimers();

    // Frame parts.
    void moveCameraTarget();
    void updateWallSlideSound();

    void groundJump();
    void doubleJump();
    void wallJump();

    // Contact bookkeeping.
    void classifyBeginPoint(engine::Object& other, glm::vec2 n, float vyAtContact);
    void reclassifyPoint(engine::Object& other, glm::vec2 n);
    void takeGround(engine::Object& other, glm::vec2 n);
    void takeWall(engine::Object& other, glm::vec2 n);
    void rootTo(engine::Object& other);
    void detach();
    void setWallGripEmission(float rate);
    void face(bool right);
    void resetContactState();

    engine::Rigidbody2D& body() const { return *body_; }
    glm::vec2 velocity() const;
    void setVelocity(glm::vec2 v);

    engine::Rigidbody2D* body_ = nullptr;
};

}  // namespace game
