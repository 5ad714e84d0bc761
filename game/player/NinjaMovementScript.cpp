/*
 * Turns button presses, contacts and messages into the player's motion, abilities, death and
 * rebirth. The button operations set flags or start routines; update() runs the per-frame timers,
 * and fixedUpdate() turns the flags into forces and velocities. The collision callbacks keep the
 * lists of ground and wall objects behind IsGrounded and WallTouch, which steer both jumping and
 * motion. A death parks the body outside the physics and schedules the return to ActiveCheckpoint.
 * start() has to run first, since it fetches the body and the settings the rest relies on.
 */
#include "game/player/NinjaMovementScript.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/Store.h"
#include "engine/physics/PhysicsConfig.h"
#include "game/play/MainEventsLog.h"
#include "game/play/CameraFollowTarget.h"
#include "game/play/EffectController.h"
#include "game/player/DeviceControls.h"
#include "game/player/FiTieuPool.h"
#include "game/player/NinjaPlatformRoot.h"
#include "game/player/NinjaTuning.h"
#include "game/player/Touch_BTN_Arrows.h"
#include "game/player/XacChetChay.h"
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace game {

using engine::Object;
using engine::Ref;

namespace {
// Compares by identity, so two objects with the same name or tag are kept apart.
bool listed(const std::vector<Ref<Object>>& list, const Object& o) {
    return std::any_of(list.begin(), list.end(), [&](const Ref<Object>& r) { return r.get() == &o; });
}
// Removes the object (and entries whose object is gone); true when it was listed.
bool unlist(std::vector<Ref<Object>>& list, const Object& o) {
    // Asked before the erase, since afterwards the object is no longer there to find. Dead entries
    // go in the same pass, or they would keep the list from becoming empty, which
    // onCollisionExit() waits for.
    const bool was = listed(list, o);
    std::erase_if(list, [&](const Ref<Object>& r) { return r.get() == &o || !r; });
    return was;
}
}  // namespace

void NinjaMovementScript::describe(engine::ClassBuilder<NinjaMovementScript>& b) {
    // iDie() and iReborn() schedule "BackToCP", "iReborn", "iHetMang" and "getct" by the names
    // registered here, so a rename has to be made in both places.
    b.field("PlayerSpeed", &NinjaMovementScript::PlayerSpeed)
        .field("PlayerSpeedTrans", &NinjaMovementScript::PlayerSpeedTrans)
        .field("maxVelocity", &NinjaMovementScript::maxVelocity)
        .field("dashSpeed", &NinjaMovementScript::dashSpeed)
        .field("JumpForce", &NinjaMovementScript::JumpForce)
        .field("dashPos", &NinjaMovementScript::dashPos)
        .field("trainLine", &NinjaMovementScript::trainLine)
        .field("FiPos", &NinjaMovementScript::FiPos)
        .field("ragdoll1", &NinjaMovementScript::ragdoll1)
        .field("ragdollTotal", &NinjaMovementScript::ragdollTotal)
        .field("Transformer", &NinjaMovementScript::Transformer)
        .field("ninjaroot", &NinjaMovementScript::ninjaroot)
        .field("dm", &NinjaMovementScript::dm)
        .field("FiCoolDown", &NinjaMovementScript::FiCoolDown)
        .field("timeForChecking", &NinjaMovementScript::timeForChecking)
        .field("gravityScalef", &NinjaMovementScript::gravityScalef)
        .field("camTarget", &NinjaMovementScript::camTarget)
        .field("timeToMoveTarget", &NinjaMovementScript::timeToMoveTarget)
        .field("MainEventsLog_script", &NinjaMovementScript::MainEventsLog_script).required()
        .field("NinjaPlatformRoot_PREFAB", &NinjaMovementScript::NinjaPlatformRoot_PREFAB)
        .field("NinjaVisualRoot", &NinjaMovementScript::NinjaVisualRoot)
        .field("AnimatorController", &NinjaMovementScript::AnimatorController)
        .field("MySpriteOBJ", &NinjaMovementScript::MySpriteOBJ)
        .field("WallGripParticles", &NinjaMovementScript::WallGripParticles)
        .field("JumpParticles_floor", &NinjaMovementScript::JumpParticles_floor)
        .field("JumpParticles_wall", &NinjaMovementScript::JumpParticles_wall)
        .field("JumpParticles_doublejump", &NinjaMovementScript::JumpParticles_doublejump)
        .field("AudioSource_Jump", &NinjaMovementScript::AudioSource_Jump)
        .field("AudioSource_Fi", &NinjaMovementScript::AudioSource_Fi)
        .field("AudioSource_Dash", &NinjaMovementScript::AudioSource_Dash)
        .field("AudioSource_Wall", &NinjaMovementScript::AudioSource_Wall)
        .field("forceUp", &NinjaMovementScript::forceUp)
        .field("dashLayer", &NinjaMovementScript::dashLayer)
        .field("CheckParticle", &NinjaMovementScript::CheckParticle)
        .field("checkAudio", &NinjaMovementScript::checkAudio)
        .field("checkParticleInstance", &NinjaMovementScript::checkParticleInstance)
        .field("effectController", &NinjaMovementScript::effectController)
        .operation("Button_Left_press", &NinjaMovementScript::Button_Left_press)
        .operation("Button_Left_release", &NinjaMovementScript::Button_Left_release)
        .operation("Button_Right_press", &NinjaMovementScript::Button_Right_press)
        .operation("Button_Right_release", &NinjaMovementScript::Button_Right_release)
        .operation("Button_Jump_press", &NinjaMovementScript::Button_Jump_press)
        .operation("Button_Jump_release", &NinjaMovementScript::Button_Jump_release)
        .operation("Button_Fi_press", &NinjaMovementScript::Button_Fi_press)
        .operation("Button_Dash_press", &NinjaMovementScript::Button_Dash_press)
        .operation("Button_Trans_press", &NinjaMovementScript::Button_Trans_press)
        .operation("Button_Check_press", &NinjaMovementScript::Button_Check_press)
        .operation("Button_Check_release", &NinjaMovementScript::Button_Check_release)
        .operation("bienhinhxuoi", &NinjaMovementScript::bienhinhxuoi)
        .operation("bienhinhnguoc", &NinjaMovementScript::bienhinhnguoc)
        .operation("AnBV", &NinjaMovementScript::AnBV)
        .operation("FootStep", &NinjaMovementScript::FootStep)
        .operation("NinjaBiDinhDoc", &NinjaMovementScript::NinjaBiDinhDoc)
        .operation("NinjaBiMuoiDot", &NinjaMovementScript::NinjaBiMuoiDot)
        .operation("NinjaBiSetGiat", &NinjaMovementScript::NinjaBiSetGiat)
        .operation("NinjaBiChay", &NinjaMovementScript::NinjaBiChay)
        .operation("Exp", &NinjaMovementScript::Exp)
        .operation("NinjaBiXien", &NinjaMovementScript::NinjaBiXien)
        .operation("NinjaBiBan", &NinjaMovementScript::NinjaBiBan)
        .operation("NinjaBiTrapDam", &NinjaMovementScript::NinjaBiTrapDam)
        .operation("NinjaDiesKillZone", &NinjaMovementScript::NinjaDiesKillZone)
        .operation("NinjaDies", &NinjaMovementScript::NinjaDies)
        .operation("iDie", &NinjaMovementScript::iDie)
        .operation("BackToCP", &NinjaMovementScript::BackToCP)
        .operation("iReborn", &NinjaMovementScript::iReborn)
        .operation("iHetMang", &NinjaMovementScript::iHetMang)
        .operation("getct", &NinjaMovementScript::getct)
        .operation("EnterCheckPoint", &NinjaMovementScript::EnterCheckPoint)
        .operation("EnterCheckPointCash", &NinjaMovementScript::EnterCheckPointCash)
        .operation("TrapHold", &NinjaMovementScript::TrapHold)
        .operation("CongFinish", &NinjaMovementScript::CongFinish)
        .operation("CongBai1", &NinjaMovementScript::CongBai1)
        .operation("CongPortal", &NinjaMovementScript::CongPortal)
        .operation("AnTien", &NinjaMovementScript::AnTien)
        .operation("AnTienTo", &NinjaMovementScript::AnTienTo)
        .operation("AnMau", &NinjaMovementScript::AnMau)
        .operation("AnDM", &NinjaMovementScript::AnDM)
        .operation("AnScroll", &NinjaMovementScript::AnScroll)
        .operation("NinjaKilledEnemy", &NinjaMovementScript::NinjaKilledEnemy)
        .operation("NinjaKilledEnemyNoRw", &NinjaMovementScript::NinjaKilledEnemyNoRw)
        .operation("CritEnemy", &NinjaMovementScript::CritEnemy);
}

// ---- Helpers ---------------------------------------------------------------

glm::vec2 NinjaMovementScript::RotateThisVector(glm::vec2 v, float angle) {
    // The angle is in radians and a positive one turns counter-clockwise: (0, 1) turned by pi/2
    // becomes (-1, 0).
    const float c = std::cos(angle), s = std::sin(angle);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

float NinjaMovementScript::signedTurn(glm::vec2 from, glm::vec2 toward) {
    // Gives the turn in degrees, positive counter-clockwise: from (0, 1) toward (1, 0) is -90. A
    // zero vector has no direction and gives 0, which also avoids dividing by zero.
    const float la = glm::length(from), lb = glm::length(toward);
    if (la == 0.0f || lb == 0.0f) return 0.0f;
    const glm::vec2 a = from / la, b = toward / lb;
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives no
    // number; hence the clamp.
    float degrees = glm::degrees(std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f)));
    // acos yields the size of the angle without its side. The first test finds the side while the
    // two vectors together point upward; the second flips it back when they point downward, as
    // from (0.6, -0.8) toward (-0.6, -0.8), which is about -74.
    if (a.x < b.x) degrees = -degrees;
    if (a.y < -b.y) degrees = -degrees;
    return degrees;
}

bool NinjaMovementScript::isGroundNormal(glm::vec2 n) const {
    // Both components have to be in range, ends included. onCollisionStay() is more lenient with
    // ground already taken and accepts either one.
    return n.x >= Ground_X_MIN && n.x <= Ground_X_MAX && n.y >= Ground_Y_MIN && n.y <= Ground_Y_MAX;
}

// The square limits the tilt to both sides alike: an x of 0.3 and one of -0.3 both give 0.09.
bool NinjaMovementScript::isCeilingNormal(glm::vec2 n) { return n.y < tuning::kCeilingNormalMaxY && n.x * n.x < tuning::kCeilingNormalMaxXSquared; }

glm::vec2 NinjaMovementScript::velocity() const { return body_->velocity(); }
void NinjaMovementScript::setVelocity(glm::vec2 v) { body_->setVelocity(v); }

void NinjaMovementScript::face(bool right) {
    PlayerLooksRight = right;
    // Mirrors from the scale stored in start(), not from the current one, so facing left twice in
    // a row does not flip the figure back.
    const glm::vec3 s = MySpriteOriginalScale;
    MySpriteOBJ->transform().setLocalScale(right ? s : glm::vec3(-s.x, s.y, s.z));
}

void NinjaMovementScript::setWallGripEmission(float rate) {
    if (WallGripParticles) WallGripParticles->setEmissionRate(rate);
}

// ---- Set-up ----------------------------------------------------------------

void NinjaMovementScript::start() {
    // velocity() and setVelocity() go through this pointer unchecked, so the ninja's object needs
    // a Rigidbody2D.
    body_ = object().getComponent<engine::Rigidbody2D>();
    if (MainEventsLog_script) MainEventsLog_script->FadeIn();
    // Starts as if the right button were held: the ninja runs right from the first step until
    // something clears the flag.
    Btn_Right_bool = true;
    Btn_Left_bool = false;
    canFi = true;
    dashing = false;
    isDieing = false;
    stoping = true;
    dangphattiengtreo = false;
    isTransing = false;
    // A disguise overwrites PlayerSpeed; bienhinhnguoc() and iReborn() bring the normal speed back
    // from this copy.
    PlayerSpeedtg = PlayerSpeed;

    // Set back into the past so that no shield is on: stepAnimatorAndTimers() still counts now()
    // equal to tgbv as protected.
    tgbv = now() - tuning::kAlreadyPast;
    tgtrans = now() - tuning::kAlreadyPast;
    timeToDash = now();
    timeToTrans = now();
    timeCheckingAdd = 0;

    // The loader refuses a ninja without its level controller, which owns these.
    DashCoolDown = MainEventsLog_script->dashCoolDown;
    timeBV = MainEventsLog_script->timeBV;
    TransCoolDown = MainEventsLog_script->transCoolDown;
    timeTrans = MainEventsLog_script->transTime;

    GroundedToObjectsList.clear();
    WalledToObjectsList.clear();

    camTargetStartPos = camTarget->localPosition();
    // The same offset mirrored for looking left: a start of (3, 1) gives (-3, 1), with z set to 0.
    camTargetStartIventPos = {-camTargetStartPos.x, camTargetStartPos.y, 0.0f};

    Ground_X_MIN = tuning::kGroundNormalMinX;
    Ground_X_MAX = tuning::kGroundNormalMaxX;
    Ground_Y_MIN = tuning::kGroundNormalMinY;
    Ground_Y_MAX = tuning::kGroundNormalMaxY;
    DoubleJump = true;
    // Until a checkpoint is reached, rebirth happens where the ninja stood at the start.
    ActiveCheckpoint = transform().position();

    // The follower serves as the ninja's parent while it stands on or grips something; rootTo()
    // moves it there. If it cannot be made, the ninja stays without a parent.
    Object* follower = scene().instantiate(NinjaPlatformRoot_PREFAB, glm::vec3(0.0f), 0.0f);
    NinjaPlatformRoot = follower ? follower->getComponent<class NinjaPlatformRoot>() : nullptr;
    if (follower) follower->setName("NINJA_PlatformRoot");

    WallGripEmissionRate = tuning::kWallGripEmissionRate;
    setWallGripEmission(0);
    PlayerLooksRight = true;
    // Has to be read before the first face(), which scales the figure from this value.
    MySpriteOriginalScale = MySpriteOBJ->transform().localScale();

    if (ragdollTotal) caiXac = ragdollTotal->object().getComponent<XacChetChay>();
    if (Object* pool = scene().findWithTag("Pool")) fiPool = pool->getComponent<FiTieuPool>();
    Freezz = false;
    if (Object* cam = scene().findWithTag("Cam")) cameraScript = cam->getComponent<CameraFollowTarget>();
    if (!effectController)
        effectController = EffectController::inScene(scene());

    // The disguise shows the item in use (before any is chosen, the template's default).
    const std::string item = engine().store().getString("TransInUse");
    if (Transformer && !item.empty())
        if (auto* disguise = Transformer->object().getComponent<engine::SpriteRenderer>())
            disguise->setSprite(engine().service<engine::SpriteCache>().get(item));
}

// ---- Input -----------------------------------------------------------------

void NinjaMovementScript::Button_Left_press() {
    // Each press clears the opposite flag, so the direction pressed last wins.
    Btn_Left_bool = true;
    Btn_Right_bool = false;
}
// Clears its own flag alone: with right pressed after left, letting go of left does not stop the
// run to the right.
void NinjaMovementScript::Button_Left_release() { Btn_Left_bool = false; }
void NinjaMovementScript::Button_Right_press() {
    Btn_Right_bool = true;
    Btn_Left_bool = false;
}
void NinjaMovementScript::Button_Right_release() { Btn_Right_bool = false; }
// Letting go does not shorten a jump. The rise in stepJumpHold() lasts until JumpForceCount is
// used up or a ceiling zeroes it.
void NinjaMovementScript::Button_Jump_release() {}

void NinjaMovementScript::Button_Jump_press() {
    // No jump starts during a dash, a trap's hold or a checkpoint charge.
    if (dashing || Freezz || Checking) return;
    Btn_Jump_bool = true;
    // Until this count runs out, stepAnimatorAndTimers() reports a HorizontalSpeed of 0 to the
    // animator.
    JustPressedSpace = tuning::kJumpPressQuietSteps;
    if (IsGrounded) {
        groundJump();
    } else if (DoubleJump && !WallTouch) {
        // j2 is 2 after a landing or a stomp and 0 after a ground jump. A ninja that ran off an
        // edge thus still has its full ground jump, and the double jump after it.
        if (j2 == 2) groundJump();
        else if (DJ_available) doubleJump();
    }
    // walljump_count is the short time after leaving a wall in which a press still counts as a
    // wall jump. wallJump() comes last, so its velocity and push are the ones that remain.
    if ((WallTouch || walljump_count > 0) && !IsGrounded) wallJump();
}

void NinjaMovementScript::groundJump() {
    DJ_available = true;
    if (AudioSource_Jump) AudioSource_Jump->play();
    if (MainEventsLog_script) MainEventsLog_script->playerJump();
    JumpForceCount = tuning::kJumpHoldBudget;
    const glm::vec2 up = NinjaVisualRoot->transform().up();
    // The old vertical speed is dropped, so a jump made while falling is as strong as one from
    // rest. The rise follows the figure's own up direction, which on tilted ground sends part of
    // it sideways.
    setVelocity(glm::vec2(velocity().x, 0.0f) + up * JumpForce);
    if (JumpParticles_floor) JumpParticles_floor->emit(tuning::kJumpBurst);
    // Spends the jump a landing gave; the next press in the air is the double jump.
    j2 = 0;
}

void NinjaMovementScript::doubleJump() {
    // One per flight: spent here and given back by a ground or wall jump, or when the contact code
    // finds that ground or wall was left.
    DJ_available = false;
    if (AudioSource_Jump) AudioSource_Jump->play();
    if (MainEventsLog_script) MainEventsLog_script->playerJump();
    JumpForceCount = tuning::kJumpHoldBudget;
    // Straight up in the world whatever the figure's tilt, unlike groundJump().
    setVelocity({velocity().x, JumpForce});
    if (JumpParticles_doublejump) JumpParticles_doublejump->emit(tuning::kDoubleJumpBurst);
}

void NinjaMovementScript::wallJump() {
    // A jump from the wall itself, with no grace time running, tells onCollisionExit() not to open
    // that time when the contact ends. Otherwise one wall would give two wall jumps.
    if (walljump_count <= 0) NoNeedForSafeJump_bool = true;
    DJ_available = true;
    if (AudioSource_Jump) AudioSource_Jump->play();
    if (MainEventsLog_script) MainEventsLog_script->playerJump();
    JumpForceCount = tuning::kJumpHoldBudget;
    // Let go at once instead of at onCollisionExit(), so that the slide and the forces that hold
    // the ninja to the wall end with the jump.
    WallTouch = false;
    if (JumpParticles_wall) JumpParticles_wall->emit(tuning::kJumpBurst);
    setVelocity({0.0f, 0.0f});
    // The push off the wall; the rise comes from the jump hold of the next steps.
    body().addForce({(PlayerLooksRight ? tuning::kWallJumpPush : -tuning::kWallJumpPush) * JumpForce, 0.0f});
}

// ---- Every frame -----------------------------------------------------------

void NinjaMovementScript::update() {
    // DeviceControls leaves a space press to this line. In the air, a second call for the same
    // press could use up the double jump as well.
    if (engine().service<engine::Input>().keyDown("space")) Button_Jump_press();
    // Runs to just below 0 and stops there; the jump code asks whether it is above 0.
    if (walljump_count >= 0) walljump_count -= deltaTime();
    updateWallSlideSound();
    updateCheckTimer();
}

void NinjaMovementScript::moveCameraTarget() {
    // While the ninja is dying the goal is the origin of the target's parent, otherwise the stored
    // offset on the side the ninja looks to.
    glm::vec3 goal = isDieing ? glm::vec3(0.0f) : (PlayerLooksRight ? camTargetStartPos : camTargetStartIventPos);
    // A share of the remaining way is covered per step, so the target slows as it gets close. With
    // timeToMoveTarget at 2 and a step of 0.02 s the share is 0.04; the clamp keeps a long step
    // from overshooting.
    const float t = std::clamp(timeToMoveTarget * deltaTime(), 0.0f, 1.0f);
    const glm::vec3 current = camTarget->localPosition();
    camTarget->setLocalPosition(current + (goal - current) * t);
}

void NinjaMovementScript::updateWallSlideSound() {
    if (WallTouch && !IsGrounded) {
        // The flag remembers that the sound is on, so play() and stop() are called once per change
        // and not every frame.
        if (!dangphattiengtreo) {
            if (AudioSource_Wall) AudioSource_Wall->play();
            dangphattiengtreo = true;
        }
    } else if (dangphattiengtreo) {
        if (AudioSource_Wall) AudioSource_Wall->stop();
        dangphattiengtreo = false;
    }
}

// ---- Every physics step ----------------------------------------------------

void NinjaMovementScript::fixedUpdate() {
    // The camera follows its target at the physics steps, and so does the target.
    moveCameraTarget();
    // A held or charging ninja gets no motion steps, but the animator and timers below still run;
    // without them neither shield nor disguise would expire meanwhile.
    if (!Freezz && !Checking) {
        // The order counts: stepJumpHold() comes after the steps that set or zero the vertical
        // speed, so during a jump hold its upward speed is the one that stays.
        stepMotion();
        stepGravity();
        stepWallSlide();
        stepAirRighting();
        stepJumpHold();
        stepContactWatchdog();
    }
    stepAnimatorAndTimers();
}

void NinjaMovementScript::stepMotion() {
    if (dashing) return stepDash();
    if (Btn_Left_bool && !Btn_Right_bool) runLeft();
    else if (Btn_Right_bool && !Btn_Left_bool) runRight();
    else if (!Btn_Left_bool && !Btn_Right_bool) {
        // With no direction held the sideways speed is dropped at once and the vertical one kept.
        // stoping then makes the next run begin at full speed.
        setVelocity({0.0f, velocity().y});
        stoping = true;
    }
}

void NinjaMovementScript::runLeft() {
    // Turning round, like starting from a stop below, goes straight to maxVelocity instead of
    // waiting for the force to build speed. On a wall neither happens, so the ninja keeps looking
    // away from it; in disguise the speed comes from the force alone.
    if (PlayerLooksRight && !WallTouch) {
        face(false);
        if (!isTransing) setVelocity({-maxVelocity, velocity().y});
    }
    if (stoping && !WallTouch) {
        stoping = false;
        if (!isTransing) setVelocity({-maxVelocity, velocity().y});
    }
    // Pushes along the figure's own right axis, so the force follows the slope the ninja is
    // aligned with.
    body().addForce(NinjaVisualRoot->transform().right() * -PlayerSpeed * deltaTime());
}

void NinjaMovementScript::runRight() {
    // The mirror image of runLeft(); a change to one belongs in the other as well.
    if (!PlayerLooksRight && !WallTouch) {
        face(true);
        if (!isTransing) setVelocity({maxVelocity, velocity().y});
    }
    if (stoping && !WallTouch) {
        stoping = false;
        if (!isTransing) setVelocity({maxVelocity, velocity().y});
    }
    body().addForce(NinjaVisualRoot->transform().right() * PlayerSpeed * deltaTime());
}

void NinjaMovementScript::stepGravity() {
    float wanted = gravityScalef;
    // Without gravity a standing ninja does not slip down a slope; the press in onCollisionStay()
    // holds it to the ground instead. Touching a wall as well keeps gravity on.
    if (dashing || (IsGrounded && !WallTouch)) wanted = 0.0f;
    if (body().gravityScale() != wanted) body().setGravityScale(wanted);
}

void NinjaMovementScript::stepWallSlide() {
    if (WallTouch && !IsGrounded) {
        const glm::vec2 gravity = scene().system<engine::PhysicsWorld>().gravity();
        // The vertical speed is a fixed share of gravity, so the slide is even and does not
        // accelerate. A share of 0.1 with a gravity of -10, for instance, would give -1.
        setVelocity({velocity().x, tuning::kWallSlide * gravity.y});
    }
}

void NinjaMovementScript::stepAirRighting() {
    // Contacts reset this counter, so it tells how many steps the ninja has gone without one.
    // Righting waits for the delay, which leaves short hops alone.
    ++UpInTheAir_Counter;
    if (UpInTheAir_Counter > tuning::kAirRightingDelay && !IsGrounded && !WallTouch)
        turnToward(signedTurn(transform().up(), {0.0f, 1.0f}), tuning::kAirRightingTorque);
}

void NinjaMovementScript::turnToward(float turn, float torquePerDegree) {
    // A small error gets a torque that grows with the angle, a large one a fixed turn rate, so a
    // ninja lying on its side comes up steadily. The sign of turn sets the direction in both
    // cases.
    if (std::abs(turn) <= tuning::kSnapTurnDegrees) body().addTorque(turn * torquePerDegree * deltaTime());
    else body().setAngularVelocity(std::copysign(tuning::kSteadyTurnRate, turn));
}

void NinjaMovementScript::stepJumpHold() {
    if (Btn_Jump_bool && JumpForceCount > 0) {
        // Setting the speed again in each step, against gravity, is what makes the jump high. The
        // budget and its drain set how long: a budget of 1 drained by 5 a second, for instance,
        // lasts 0.2 s.
        setVelocity({velocity().x, JumpForce});
        JumpForceCount -= tuning::kJumpHoldDrain * deltaTime();
    }
}

void NinjaMovementScript::stepContactWatchdog() {
    // Counts the steps in which no contact was reported. Past the limit, a ninja still marked as
    // standing or gripping is taken to have lost its contact without an onCollisionExit(), and its
    // state is reset.
    if (OnCollisionStayCounter == 0) ++OnCollisionBugThreshold;
    else OnCollisionStayCounter = 0;
    if (OnCollisionBugThreshold > tuning::kContactWatchdogSteps && (IsGrounded || WallTouch)) resetContactState();
}

void NinjaMovementScript::resetContactState() {
    DJ_available = true;
    IsGrounded = false;
    WallTouch = false;
    detach();
    // Emptied together with the flags: an entry left behind would make classifyBeginPoint() take
    // the object for one already held and not ground the ninja on it again.
    GroundedToObjectsList.clear();
    WalledToObjectsList.clear();
    setWallGripEmission(0);
    FixStateTimer = 0;
    // 1 and not 0, so that the next watchdog step does not count as one without contact.
    OnCollisionStayCounter = 1;
    OnCollisionBugThreshold = 0;
}

void NinjaMovementScript::stepAnimatorAndTimers() {
    const glm::vec2 v = velocity();
    // This is the squared speed over both axes, not the sideways speed: (3, 4) gives 25 times the
    // scale, and doubling the speed quadruples the value.
    float horizontal = tuning::kAnimatorSpeedScale * (v.x * v.x + v.y * v.y);
    if (JustPressedSpace >= 1) {
        --JustPressedSpace;
        horizontal = 0.0f;
    }
    // On the ground the animator is told 0 until a jump has been pressed, so moving along a slope
    // does not read as rising or falling.
    const float vertical = (!Btn_Jump_bool && IsGrounded) ? 0.0f : v.y;
    if (AnimatorController) {
        AnimatorController->setFloat("HorizontalSpeed", horizontal);
        AnimatorController->setFloat("VerticalSpeed", vertical);
        AnimatorController->setBool("Grounded", IsGrounded);
        AnimatorController->setBool("Walled", WallTouch);
    }
    // The death methods ask BVed, not tgbv, so a shield just taken protects from the next physics
    // step on.
    BVed = now() <= tgbv;
    if (isTransing && tgtrans < now()) bienhinhnguoc();
}

// ---- Contacts --------------------------------------------------------------

void NinjaMovementScript::onCollisionEnter(const engine::Collision& collision) {
    // Only a ninja already falling when it meets a wall grips it; the slowdown
    // below must not turn a rising ninja into a falling one.
    const float vyAtContact = velocity().y;
    if (collision.otherObject && collision.otherObject->compareTag("Trap")) NinjaBiTrapDam();
    // Any contact made in the air: with no direction held just a share of the sideways speed
    // stays, and the vertical speed becomes a fixed value however fast the fall was.
    if (!IsGrounded) {
        const glm::vec2 v = velocity();
        const bool steering = Btn_Left_bool || Btn_Right_bool;
        setVelocity({steering ? v.x : tuning::kLandingSpeedKept * v.x, tuning::kLandingFall});
    }
    // Tells the watchdog that there is contact; the lines below also restart the wait before air
    // righting.
    ++OnCollisionStayCounter;
    OnCollisionBugThreshold = 0;
    UpInTheAir_Counter = 0;
    for (const auto& contact : collision.contacts)
        if (contact.otherObject) classifyBeginPoint(*contact.otherObject, contact.normal, vyAtContact);
}

// An enemy is neither ground nor a wall: standing on it would press a stomp's
// bounce down and gripping its rim would slide it away, and it moves on its own.
bool NinjaMovementScript::isEnemy(const Object& other) const {
    // Either sign is enough, so an enemy's object that carries the layer without the tag is
    // recognised too.
    return other.compareTag(kEnemyTag) || other.layer() == engine().service<engine::PhysicsConfig>().layer(kEnemyLayer);
}

void NinjaMovementScript::classifyBeginPoint(Object& other, glm::vec2 n, float vyAtContact) {
    // The order decides. A ceiling ends the jump hold, so the ninja is not kept pressed against
    // it; an enemy is sorted out before it can be listed; ground comes next, and what remains
    // counts as a wall, gripped by a ninja falling in the air.
    if (isCeilingNormal(n)) {
        JumpForceCount = 0;
    } else if (isEnemy(other)) {
        if (isGroundNormal(n)) NinjaStompedEnemy();
    } else if (isGroundNormal(n)) {
        // An object touching at several points is taken once, at its first ground contact.
        if (!listed(GroundedToObjectsList, other)) takeGround(other, n);
    } else if (vyAtContact < 0 && !IsGrounded) {
        setVelocity({0.0f, 0.0f});
        if (!listed(WalledToObjectsList, other)) takeWall(other, n);
    }
}

// A stomp gives back the jumps a landing gives, without standing on the enemy.
void NinjaMovementScript::NinjaStompedEnemy() {
    // j2 turns the next press in the air into a full ground jump, which itself makes the double
    // jump available; that is why DJ_available can be false here.
    DJ_available = false;
    j2 = 2;
}

void NinjaMovementScript::takeGround(Object& other, glm::vec2 n) {
    DJ_available = false;
    GroundedToObjectsList.emplace_back(&other);
    // The ground taken last becomes the one the ninja is rooted to.
    rootTo(other);
    j2 = 2;
    IsGrounded = true;
    // The normal points from the ground to the ninja, so the negative factor presses it down.
    body().addForce(n * -tuning::kGroundPress);
    // Reaching the ground with a wall still touched stops the grip particles; WallTouch itself
    // stays until the wall contact ends.
    if (WallTouch) {
        setWallGripEmission(0);
        FixStateTimer = 0;
    }
}

void NinjaMovementScript::takeWall(Object& other, glm::vec2 n) {
    DJ_available = false;
    WalledToObjectsList.emplace_back(&other);
    rootTo(other);
    WallTouch = true;
    // The normal points away from the wall, so the ninja looks away from it: a wall on its left
    // has a positive n.x and makes it face right, the way wallJump() pushes it. A dash keeps its
    // facing.
    if (!dashing) face(n.x > 0);
    setWallGripEmission(float(WallGripEmissionRate));
}

void NinjaMovementScript::rootTo(Object& other) {
    // Has to come before the follower is moved; still its child, the ninja would be carried along
    // to the new object's position.
    detach();
    if (!NinjaPlatformRoot) return;
    NinjaPlatformRoot->transform().setPosition(other.transform().position());
    NinjaPlatformRoot->RootedTo = &other;
    transform().setParent(&NinjaPlatformRoot->transform(), true);
}

void NinjaMovementScript::detach() { transform().setParent(nullptr, true); }

void NinjaMovementScript::onTriggerEnter(engine::Collider& other) {
    Object& area = other.object();
    const std::string& tag = area.tag();
    // These tags and "TrapLua" lead to deaths that a shield prevents; "Trap2" goes to
    // NinjaBiTrapDam(), which does not ask for one.
    if (tag == "TrapDoc" || tag == "Ong") {
        NinjaBiDinhDoc();
    } else if (tag == "TrapLua") {
        NinjaBiChay();
    } else if (tag == "Trap2") {
        NinjaBiTrapDam();
        area.sendMessage("KilledPlayer");  // even when already dying
    }
}

void NinjaMovementScript::onCollisionStay(const engine::Collision& collision) {
    UpInTheAir_Counter = 0;
    // Without this count the watchdog would take a ninja standing still for one that had lost its
    // contact.
    ++OnCollisionStayCounter;
    if (IsGrounded) {
        for (const auto& contact : collision.contacts) {
            // Points on objects not listed as ground are passed over, so a wall beside a standing
            // ninja neither turns nor presses it.
            if (!contact.otherObject || !listed(GroundedToObjectsList, *contact.otherObject)) continue;
            const glm::vec2 n = contact.normal;
            // One component in range is enough here, so ground already taken is kept at angles
            // that isGroundNormal() would refuse on first contact.
            if ((n.x >= Ground_X_MIN && n.x <= Ground_X_MAX) || (n.y >= Ground_Y_MIN && n.y <= Ground_Y_MAX)) {
                // Stand perpendicular to the ground and stay pressed onto it; a
                // ninja knocked over is not pinned down while it gets up.
                const float turn = signedTurn(transform().up(), n);
                turnToward(turn, tuning::kGroundUpright);
                if (std::abs(turn) <= tuning::kSnapTurnDegrees) body().addForce(n * -tuning::kGroundPress);
            } else {
                body().addForce(n * tuning::kSteepPushOff);  // too steep: pushed off
            }
        }
    } else if (WallTouch) {
        // On a wall the ninja looks away from it, so the button for the side it looks to is the
        // one that leaves. While it is held the press toward the wall is left out and the run
        // force can pull the ninja free.
        const bool pushingAway = PlayerLooksRight ? Btn_Right_bool : Btn_Left_bool;
        for (const auto& contact : collision.contacts) {
            if (!contact.otherObject || !listed(WalledToObjectsList, *contact.otherObject)) continue;
            const glm::vec2 n = contact.normal;
            // A wall has both components outside the ground ranges. With either one inside, the
            // surface is pushed off from instead of gripped, unless the ninja is already steering
            // away.
            const bool wallLike = (n.x < Ground_X_MIN || n.x > Ground_X_MAX) && (n.y < Ground_Y_MIN || n.y > Ground_Y_MAX);
            if (wallLike) {
                if (!pushingAway) body().addForce(n * -tuning::kWallPress);
                // Lean toward the wall's side rather than the contact normal: at a
                // wall's end the normal comes from its corner and turns with the
                // ninja, so a lean toward it would never end.
                const glm::vec2 tilted = RotateThisVector(transform().up(), PlayerLooksRight ? -tuning::kWallTilt : tuning::kWallTilt);
                // The lean comes to rest when the up direction, turned by kWallTilt, points
                // straight out from the wall. A tilt of pi/2, for instance, would leave the ninja
                // upright.
                turnToward(signedTurn(tilted, {n.x > 0.0f ? 1.0f : -1.0f, 0.0f}), tuning::kWallTorque);
            } else if (!pushingAway) {
                body().addForce(n * tuning::kSteepPushOff);
            }
        }
    } else {
        // In contact, yet marked as neither standing nor gripping: after enough such steps the
        // contacts are sorted anew, or the ninja would stay without a ground jump.
        ++FixStateTimer;
        if (FixStateTimer > tuning::kReclassifyAfterSteps)
            for (const auto& contact : collision.contacts)
                if (contact.otherObject) reclassifyPoint(*contact.otherObject, contact.normal);
    }
}

void NinjaMovementScript::reclassifyPoint(Object& other, glm::vec2 n) {
    // A contact whose beginning was missed: taken again without the extras of a landing.
    if (isCeilingNormal(n)) {
        JumpForceCount = 0;
    } else if (isEnemy(other)) {
        return;
    } else if (isGroundNormal(n)) {
        DJ_available = false;
        FixStateTimer = 0;
        // An object touching at two points may be entered twice; unlist() takes out both entries
        // together.
        GroundedToObjectsList.emplace_back(&other);
        IsGrounded = true;
    } else if (velocity().y < 0) {
        // The speed at first contact is gone by now, so the current one decides whether the ninja
        // is falling and may grip.
        takeWall(other, n);
        FixStateTimer = 0;
    }
}

void NinjaMovementScript::onCollisionExit(const engine::Collision& collision) {
    OnCollisionStayCounter = 0;
    for (const auto& contact : collision.contacts) {
        if (!contact.otherObject) continue;
        Object& other = *contact.otherObject;
        // unlist() does the removal that empty() then looks at, so it has to stand first. Crossing
        // from one ground object to the next lists both for a moment, and leaving the first then
        // changes nothing.
        if (unlist(GroundedToObjectsList, other) && GroundedToObjectsList.empty()) {
            IsGrounded = false;
            DJ_available = true;
            detach();
            FixStateTimer = 0;
        }
        if (unlist(WalledToObjectsList, other) && WalledToObjectsList.empty()) {
            // Leaving the wall in any way but a wall jump opens the grace time that
            // Button_Jump_press() checks. The flag is cleared below, so it holds for one
            // departure.
            if (!NoNeedForSafeJump_bool) walljump_count = tuning::kWallJumpGrace;
            DJ_available = true;
            NoNeedForSafeJump_bool = false;
            detach();
            WallTouch = false;
            setWallGripEmission(0);
            FixStateTimer = 0;
        }
    }
}

// ---- Abilities ---------------------------------------------------------------

// No ability answers while the ninja lies dead: what a press would start could
// outlast the death and upset the next life.
void NinjaMovementScript::Button_Fi_press() {
    if (!canFi || dashing || Checking || isDieing) return;
    if (MainEventsLog_script) MainEventsLog_script->FiCoolDownFill(FiCoolDown);
    // The pose and the cooldown wait side by side, so neither lengthens the other. Fi() clears
    // canFi and FCoolDown() sets it again.
    startRoutine(Fi());
    startRoutine(FCoolDown());
}

engine::Routine NinjaMovementScript::Fi() {
    canFi = false;
    if (AnimatorController) {
        AnimatorController->setBool("Fing", !IsGrounded);
        AnimatorController->setTrigger("Fi");
    }
    engine::Transform* shuriken = nullptr;
    // Null when the set for that side is empty; pose, sound and cooldown then go on without a
    // shuriken.
    if (fiPool) shuriken = PlayerLooksRight ? fiPool->GetFiR() : fiPool->GetFiL();
    if (shuriken) {
        // Placed before it is activated, so that its flight starts from the hand position and not
        // from where it last stopped.
        shuriken->setPosition(FiPos->position());
        shuriken->object().setActive(true);
    }
    if (AudioSource_Fi) AudioSource_Fi->play();
    co_await engine::wait::seconds(tuning::kThrowPose);
    if (AnimatorController) AnimatorController->setBool("Fing", false);
}

engine::Routine NinjaMovementScript::FCoolDown() {
    co_await engine::wait::seconds(FiCoolDown);
    canFi = true;
}

void NinjaMovementScript::Button_Dash_press() {
    if (now() < timeToDash || Checking || isDieing) return;
    // Counted from the press, so the dash itself is part of the cooldown: pressed at 10 with a
    // cooldown of 2 s, it answers again from 12 on.
    timeToDash = now() + DashCoolDown;
    if (MainEventsLog_script) MainEventsLog_script->DashCoolDownFill(DashCoolDown);
    startRoutine(Dash());
}

engine::Routine NinjaMovementScript::Dash() {
    // Ends a running jump hold, which would otherwise go on setting an upward speed during the
    // dash.
    Btn_Jump_bool = false;
    if (AnimatorController) {
        AnimatorController->setBool("Dashing", true);
        AnimatorController->setTrigger("Dash");
    }
    // countKill() adds to this during the dash, and the sum is reported at its end if there was a
    // kill.
    dashOk = 0;
    dashing = true;
    if (AudioSource_Dash) AudioSource_Dash->play();
    body().setFreezeRotation(true);
    setVelocity({0.0f, 0.0f});
    if (JumpParticles_floor) JumpParticles_floor->emit(tuning::kJumpBurst);

    co_await engine::wait::seconds(tuning::kDashTime);

    setVelocity({0.0f, velocity().y});
    dashing = false;
    if (dashOk > 0 && MainEventsLog_script) MainEventsLog_script->playerDashOk(dashOk);
    body().setFreezeRotation(false);
    if (AnimatorController) AnimatorController->setBool("Dashing", false);
}

void NinjaMovementScript::stepDash() {
    // The dash moves the ninja by position. Zeroing the velocity in each step keeps speed gained
    // from contacts from adding to it.
    setVelocity({0.0f, 0.0f});
    const glm::vec2 here{transform().position()};
    const glm::vec2 goal{dashPos->position()};
    const glm::vec2 toGoal = goal - here;
    const float distance = glm::length(toGoal);
    auto& physics = scene().system<engine::PhysicsWorld>();
    // Exactly on the goal there is no direction to work out, and dividing by the distance would
    // fail, so the side the ninja looks to is used.
    const glm::vec2 direction = distance > 0 ? toGoal / distance : glm::vec2(PlayerLooksRight ? 1.0f : -1.0f, 0.0f);
    // The ninja's origin is at its feet; the look-ahead starts from its middle so
    // that the ground it stands on does not block the dash.
    if (!physics.raycast(body().worldCenterOfMass(), direction, tuning::kDashLookAhead, dashLayer)) {
        // At most the distance left: with 0.3 to go and a step of 0.5 the ninja moves 0.3.
        const float step = std::min(distance, dashSpeed * deltaTime());
        const glm::vec2 next = here + direction * step;
        transform().setPosition({next, transform().position().z});
    }
    // Searched in each step around the position before the move, so an object in reach can be told
    // several times in one dash.
    for (engine::Collider* c : physics.overlapCircle(here, tuning::kDashReach))
        if (&c->object() != &object()) c->object().sendMessage("DashOver");
}

void NinjaMovementScript::Button_Trans_press() {
    if (isDieing) return;
    // The same button ends a running disguise early. That works even while the ninja is held or
    // charging; putting one on does not.
    if (isTransing) {
        bienhinhnguoc();
    } else if (!Freezz && !Checking) {
        bienhinhxuoi();
        timeCheckingAdd = 0;
    }
}

void NinjaMovementScript::bienhinhxuoi() {
    // Checked here and not in the button, so a call through the registered operation keeps to the
    // cooldown too.
    if (now() < timeToTrans) return;
    const glm::vec2 here{transform().position()};
    if (effectController) effectController->ToeTuyet(here);
    PlayerSpeed = PlayerSpeedTrans;
    showFigure(false);
    if (IsGrounded) body().addForce({0.0f, forceUp});
    // On a wall the ninja looks away from it, so a push in the facing direction takes the disguise
    // off the wall.
    if (WallTouch) body().addForce({PlayerLooksRight ? tuning::kDisguiseWallPush : -tuning::kDisguiseWallPush, 0.0f});
    // Stays in force until bienhinhnguoc() or iReborn() sets the ninja's own layer again.
    object().setLayer(engine().service<engine::PhysicsConfig>().layer(kTransformedLayer));
    isTransing = true;
    // stepAnimatorAndTimers() ends the disguise once this moment has passed.
    tgtrans = now() + timeTrans;
    if (MainEventsLog_script) {
        MainEventsLog_script->BienHinh(true);
        MainEventsLog_script->Trans2CoolDownFill(timeTrans);
    }
}

void NinjaMovementScript::bienhinhnguoc() {
    // The cooldown runs from the end of the disguise, however early it was ended, not from its
    // start.
    timeToTrans = now() + TransCoolDown;
    if (effectController) effectController->ToeTuyet(glm::vec2(transform().position()));
    PlayerSpeed = PlayerSpeedtg;
    showFigure(true);
    // No hop while a trap or a checkpoint charge holds the ninja in place.
    if (!Freezz && !Checking) body().addForce({0.0f, forceUp});
    object().setLayer(engine().service<engine::PhysicsConfig>().layer(kNinjaLayer));
    isTransing = false;
    if (MainEventsLog_script) {
        MainEventsLog_script->BienHinh(false);
        MainEventsLog_script->TransCoolDownFill(TransCoolDown);
    }
}

void NinjaMovementScript::showFigure(bool normal) {
    // Disguise and normal figure are switched in opposite ways, so one replaces the other;
    // trainLine goes with the figure.
    if (Transformer) Transformer->object().setActive(!normal);
    if (ninjaroot) ninjaroot->object().setActive(normal);
    if (trainLine) trainLine->object().setActive(normal);
}

void NinjaMovementScript::AnBV() {
    if (effectController) effectController->BV(timeBV);
    // Starts the shield afresh instead of adding to it: with 5 s each, one taken at 10 and another
    // at 12 end at 17.
    tgbv = now() + timeBV;
}

void NinjaMovementScript::FootStep() {
    if (MainEventsLog_script) MainEventsLog_script->Step();
}

// ---- Deaths ------------------------------------------------------------------

void NinjaMovementScript::NinjaBiDinhDoc() {
    // A message that arrives while the ninja is already dying is dropped, or one death would
    // schedule two rebirths. The shield prevents this kind of death.
    if (isDieing || BVed) return;
    die("Doc");
}
void NinjaMovementScript::NinjaBiMuoiDot() {
    if (isDieing || BVed) return;
    die("Doc");
}
void NinjaMovementScript::NinjaBiSetGiat() {
    if (isDieing || BVed) return;
    die("Giat");
}
void NinjaMovementScript::NinjaBiChay() {
    if (isDieing || BVed) return;
    die("Chay");
}
void NinjaMovementScript::Exp() { NinjaBiChay(); }
void NinjaMovementScript::NinjaBiXien() {
    // A dash protects here and in NinjaBiBan(), besides the shield.
    if (isDieing || BVed || dashing) return;
    die("Xien");
}
void NinjaMovementScript::NinjaBiBan() {
    if (isDieing || BVed || dashing) return;
    die("Ban");
}
void NinjaMovementScript::NinjaBiTrapDam() {
    // Neither shield nor dash is asked for. The kind "Trap" has no corpse of its own in
    // leaveCorpse(), so the plain ragdoll is used.
    if (isDieing) return;
    isDieing = true;
    if (effectController) effectController->ToeMau(glm::vec2(transform().position()));
    iDie("Trap");
}
void NinjaMovementScript::NinjaDiesKillZone() {
    // As in NinjaDies(), a shield or a dash does not prevent this death.
    if (isDieing) return;
    die("KillZone");
}
void NinjaMovementScript::NinjaDies() {
    if (isDieing) return;
    die("");
}

void NinjaMovementScript::die(const std::string& kind) {
    isDieing = true;
    iDie(kind);
}

void NinjaMovementScript::iDie(const std::string& d) {
    dashing = false;
    isDieing = true;
    camTarget->setLocalPosition(glm::vec3(0.0f));
    // Lifts the rotation freeze that a dash cut short would leave on the body.
    body().setConstraints(engine::Constraints::None);
    if (AnimatorController) AnimatorController->setBool("Dashing", false);

    // Taken before the ninja is lifted away, since the corpse has to lie where it died.
    const glm::vec3 p = transform().position();
    leaveCorpse(d, glm::vec2(p));
    if (trainLine) trainLine->object().setActive(false);
    // Out of view: the camera never follows vertically. Parked there, out of the
    // physics, so that it neither falls back into view nor touches anything
    // while it waits for its rebirth or, after the last life, the revival.
    transform().setPosition(p + glm::vec3(0.0f, tuning::kDeathLift, 0.0f));
    setVelocity({0.0f, 0.0f});
    body().setSimulated(false);

    if (MainEventsLog_script) MainEventsLog_script->PlayerDied(d);
    if (effectController) effectController->PlayerDie();
    Checking = false;
    // Counted from the death and not from the rebirth, so what covers the new life is
    // kShieldAfterDeath less kRebornDelay.
    tgbv = now() + tuning::kShieldAfterDeath;
    if (AnimatorController) AnimatorController->setBool("Checking", false);
    timeCheckingAdd = 0;
    // Makes a disguise still on run out at a following physics step.
    tgtrans = now();
    if (MainEventsLog_script) MainEventsLog_script->RemoveControl();
    // Otherwise the ninja would come back running in the direction held when it died.
    Btn_Left_bool = Btn_Right_bool = false;

    // Read after PlayerDied(), so a change made there to the count is seen here. Without a level
    // controller one life is assumed and the ninja comes back.
    const int lives = MainEventsLog_script ? MainEventsLog_script->Life : 1;
    if (lives < 1) {
        invoke("iHetMang", tuning::kOutOfLivesDelay);
    } else {
        // Both delays run from now, and BackToCP() has to come first: it brings the parked ninja
        // over the checkpoint and raises the camera speed that iReborn() lowers again.
        invoke("BackToCP", tuning::kBackToCheckpointDelay);
        invoke("iReborn", tuning::kRebornDelay);
    }
}

void NinjaMovementScript::leaveCorpse(const std::string& d, glm::vec2 p) {
    if (caiXac) {
        // Each of these kinds has its own corpse and ends the method. Any other kind, or a missing
        // caiXac, goes on to the ragdoll, which is removed after kRagdollLife.
        if (d == "Doc") return caiXac->DocAction(p);
        if (d == "Xien") return caiXac->XienAction(p);
        if (d == "Ban") return caiXac->BanAction(p);
        if (d == "Chay") return caiXac->ChayAction(p);
        if (d == "Giat") return caiXac->GiatAction(p);
    }
    if (ragdoll1)
        if (Object* ragdoll = scene().instantiate(ragdoll1, glm::vec3(p, 0.0f), transform().rotation()))
            scene().destroy(*ragdoll, tuning::kRagdollLife);
}

void NinjaMovementScript::BackToCP() {
    if (effectController) effectController->HoiSinh(glm::vec2(ActiveCheckpoint));
    // iReborn() takes the same amount off. The two have to stay paired, or FollowSpeed would drift
    // with each death.
    if (cameraScript) cameraScript->FollowSpeed += tuning::kCameraCatchUp;
    // The height is left alone, so the ninja stays parked out of view until iReborn() sets it
    // down.
    transform().setPosition({ActiveCheckpoint.x, transform().position().y, ActiveCheckpoint.z});
}

void NinjaMovementScript::iReborn() {
    timeToDash = now();
    timeToTrans = now();
    // This and the layer undo what a disguise still on at the death had changed.
    PlayerSpeed = PlayerSpeedtg;
    object().setLayer(engine().service<engine::PhysicsConfig>().layer(kNinjaLayer));
    // A disguise still on takes its display with it, as its end would.
    if (isTransing && MainEventsLog_script) MainEventsLog_script->BienHinh(false);
    isTransing = false;
    showFigure(true);
    timeCheckingAdd = 0;
    isDieing = false;
    // Control comes back some time after the body does, through its own delayed call.
    invoke("getct", tuning::kControlsBackDelay);
    if (caiXac) caiXac->HideNow();
    if (MainEventsLog_script) MainEventsLog_script->ComeBackCP();
    body().setSimulated(true);
    transform().setPosition(ActiveCheckpoint);
    if (cameraScript) cameraScript->FollowSpeed -= tuning::kCameraCatchUp;
    setVelocity({0.0f, 0.0f});
    if (trainLine) trainLine->object().setActive(true);
}

void NinjaMovementScript::iHetMang() {
    // The same raise as in BackToCP(), which is not scheduled after the last life; iReborn() is
    // where it is taken off.
    if (cameraScript) cameraScript->FollowSpeed += tuning::kCameraCatchUp;
    if (MainEventsLog_script) MainEventsLog_script->HetMang();
}

void NinjaMovementScript::getct() {
    if (MainEventsLog_script) MainEventsLog_script->GetControl();
}

void NinjaMovementScript::takeHeldDirections() {
    // A direction held while the level faded in counts from the hand-over, from
    // the keyboard, a controller or a thumb already on the pad alike.
    for (DeviceControls* device : scene().findComponents<DeviceControls>()) device->takeHeldDirections();
    for (Touch_BTN_Arrows* pad : scene().findComponents<Touch_BTN_Arrows>()) pad->takeHeldTouch();
}

// ---- Checkpoints, traps and gates ----------------------------------------------

void NinjaMovementScript::EnterCheckPoint(glm::vec3 p) {
    // Both ends count, so there are 100 rolls: a maximum of 29, for instance, would play the
    // effect in 30 of them. The checkpoint is taken whatever the roll.
    if (random().rangeInclusive(0, 99) <= tuning::kCheckEffectMaxRoll) {
        playCheckEffect(p);
    }
    ActiveCheckpoint = p;
    if (effectController) effectController->EnterCP();
}

void NinjaMovementScript::playCheckEffect(glm::vec3 p) {
    if (CheckParticle) {
        // One emitter serves all checkpoints, so it is moved before it restarts.
        CheckParticle->transform().setPosition(p);
        CheckParticle->restart();
    }
    if (checkAudio) checkAudio->play();
}

void NinjaMovementScript::EnterCheckPointCash(glm::vec3 p) {
    // Unlike in EnterCheckPoint(), the effect plays without a roll, and TruPhiCheck() is called at
    // the end.
    playCheckEffect(p);
    ActiveCheckpoint = p;
    if (checkParticleInstance) scene().instantiate(checkParticleInstance, transform().position());
    if (effectController) {
        effectController->EnterCP();
        effectController->SumonBat(glm::vec2(transform().position()));
    }
    if (MainEventsLog_script) MainEventsLog_script->TruPhiCheck();
}

void NinjaMovementScript::Button_Check_press() {
    if (isDieing || !MainEventsLog_script || !MainEventsLog_script->enoughToCheck) return;
    // While this is set fixedUpdate() skips the motion steps and updateCheckTimer() counts the
    // charge.
    Checking = true;
    if (AnimatorController) AnimatorController->setBool("Checking", true);
    MainEventsLog_script->FiGPress(tuning::kCheckChargeTime);
}

void NinjaMovementScript::Button_Check_release() {
    Checking = false;
    if (AnimatorController) AnimatorController->setBool("Checking", false);
    // Letting go early throws the charge away; the next press starts from 0.
    timeCheckingAdd = 0;
    if (MainEventsLog_script) MainEventsLog_script->FiGRelease();
}

void NinjaMovementScript::updateCheckTimer() {
    if (!Checking) return;
    timeCheckingAdd += deltaTime();
    if (timeCheckingAdd < timeForChecking) return;
    // Cleared before the checkpoint is taken, so one charge pays once; a button still held does
    // not begin another.
    Checking = false;
    timeCheckingAdd = 0;
    if (AnimatorController) AnimatorController->setBool("Checking", false);
    EnterCheckPointCash(transform().position());
    if (MainEventsLog_script) MainEventsLog_script->FiGRelease();
}

void NinjaMovementScript::TrapHold(float holdTime) {
    // The direction flags go on changing during the hold, so a direction held when it ends takes
    // effect at once.
    Freezz = true;
    setVelocity({0.0f, 0.0f});
    if (MainEventsLog_script) {
        // The length of the hold tells the two traps apart; a time equal to the limit belongs to
        // the first.
        if (holdTime <= tuning::kBearTrapHoldMax) MainEventsLog_script->playerDinhBayGau();
        else MainEventsLog_script->playerDinhBayLong();
    }
    startRoutine(releaseAfter(holdTime));
}

engine::Routine NinjaMovementScript::releaseAfter(float holdTime) {
    co_await engine::wait::seconds(holdTime);
    Freezz = false;
}

void NinjaMovementScript::enterGate(Object* target, int kind, bool walkOut) {
    if (MainEventsLog_script) MainEventsLog_script->RemoveControl();
    // Set after control is taken away: with walkOut the ninja runs on to the right by itself,
    // without it the ninja stops.
    Btn_Right_bool = walkOut;
    Btn_Left_bool = false;
    if (cameraScript) cameraScript->FollowTargetOBJ = target;
    if (MainEventsLog_script) MainEventsLog_script->Finish(kind);
}

// The number tells Finish() which gate was reached. The first two let the ninja run on; the portal
// stops it.
void NinjaMovementScript::CongFinish(Object* target) { enterGate(target, 0, true); }
void NinjaMovementScript::CongBai1(Object* target) { enterGate(target, 1, true); }
void NinjaMovementScript::CongPortal(Object* target) { enterGate(target, 2, false); }

// ---- Pickups and kill reports ----------------------------------------------------

void NinjaMovementScript::AnTien(glm::vec2 p) {
    if (effectController) effectController->AnTien(p);
    if (MainEventsLog_script) MainEventsLog_script->AnTien(0, transform());
}

void NinjaMovementScript::AnTienTo(glm::vec2 p) {
    if (effectController) effectController->AnTien(p);
    // The 1 is what sets this pickup apart from the 0 of AnTien(); the effect is the same.
    if (MainEventsLog_script) MainEventsLog_script->AnTien(1, transform());
}

void NinjaMovementScript::AnMau(glm::vec2) {
    // Shown at the ninja and not at the pickup, so the point sent along is unused, as in AnDM()
    // and AnScroll().
    if (effectController) effectController->AnMau(glm::vec2(transform().position()));
    if (MainEventsLog_script) MainEventsLog_script->AnMau();
}

void NinjaMovementScript::AnDM(glm::vec2) {
    if (effectController) effectController->AnDM(glm::vec2(transform().position()));
    if (MainEventsLog_script) MainEventsLog_script->AnDM(transform());
}

void NinjaMovementScript::AnScroll(glm::vec2) {
    if (effectController) effectController->AnScroll(glm::vec2(transform().position()));
    if (MainEventsLog_script) MainEventsLog_script->AnScroll();
}

void NinjaMovementScript::NinjaKilledEnemy(glm::vec2 p) {
    // Rolls 1 to 99 and compares strictly: a bound of 21, for instance, would let 1 to 20 through,
    // 20 rolls in 99. Without a dm to instantiate there is no diamond.
    if (random().rangeInclusive(1, 99) < tuning::kDiamondRollBelow && dm) {
        if (Object* diamond = scene().instantiate(dm, glm::vec3(p, 0.0f)))
            if (auto* rb = diamond->getComponent<engine::Rigidbody2D>()) rb->addForce({0.0f, tuning::kDiamondPopUp});
        if (MainEventsLog_script) MainEventsLog_script->TingTing();
    }
    countKill();
}

// Counts like any other kill but skips the diamond roll.
void NinjaMovementScript::NinjaKilledEnemyNoRw(glm::vec2) { countKill(); }

void NinjaMovementScript::countKill() {
    // Dash() zeroes this at its start and reports it at its end, so kills made between dashes are
    // not reported as a dash's.
    ++dashOk;
    if (MainEventsLog_script) MainEventsLog_script->EnemyDeath();
    GroundedToObjectsList.clear();
    WalledToObjectsList.clear();
}

void NinjaMovementScript::CritEnemy() {
    if (effectController) effectController->Crit();
}

}  // namespace game
