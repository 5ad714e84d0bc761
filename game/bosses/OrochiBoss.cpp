/*
 * Drives the serpent fight from waking to the change of scene. Each physics step decides between
 * patrol, chase and attack, while the frame update only advances the health bar and the flying
 * orb. `EnemyDead` means both dormant and dead, and ChienLuon clears it to begin the fight.
 * `attacking` is the lock shared by attacks and summons: whatever sets it must lead to
 * AttackCoolDown, SummonBee or ClearSummon2, or the boss stops deciding. Blows, landings and
 * summons arrive as clip events through OrochiAnimation.
 */
#include "game/bosses/OrochiBoss.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/store/Store.h"
#include "engine/ui/UiImage.h"
#include "game/bosses/OrochiSoul.h"
#include "game/enemies/SoldierKit.h"
#include "game/play/LevelHooks.h"
#include "game/play/EffectController.h"
#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

namespace game {

namespace {
void playAt(engine::ParticleEmitter* fx, glm::vec3 p) {
    if (!fx) return;
    fx->transform().setPosition(p);
    fx->restart();
}
void play(engine::AudioSource* source) {
    if (source) source->play();
}
void show(engine::Object* o, bool on) {
    if (o) o->setActive(on);
}
void show(engine::Transform* t, bool on) {
    if (t) t->object().setActive(on);
}
}  // namespace

// The names passed to invoke in this class (ChienLuon, TransOut, TransIn, Summon, Summon2,
// ClearSummon2, loadEnd) are all registered here as operations, so a rename has to be made in both
// places.
void OrochiBoss::describe(engine::ClassBuilder<OrochiBoss>& b) {
    b.field("boderInL", &OrochiBoss::boderInL)
        .field("boderInR", &OrochiBoss::boderInR)
        .field("boderOutL", &OrochiBoss::boderOutL)
        .field("boderOutR", &OrochiBoss::boderOutR)
        .field("speed", &OrochiBoss::speed)
        .field("speedFollow", &OrochiBoss::speedFollow)
        .field("hp", &OrochiBoss::hp)
        .field("watchDistance", &OrochiBoss::watchDistance)
        .field("attackDistance", &OrochiBoss::attackDistance)
        .field("EnemyDead", &OrochiBoss::EnemyDead)
        .field("startPoint", &OrochiBoss::startPoint)
        .field("jumpDir", &OrochiBoss::jumpDir)
        .field("force", &OrochiBoss::force)
        .field("gocBan", &OrochiBoss::gocBan)
        .field("ExplorRadius", &OrochiBoss::ExplorRadius)
        .field("anim", &OrochiBoss::anim)
        .field("MySpriteOBJ", &OrochiBoss::MySpriteOBJ)
        .field("layer", &OrochiBoss::layer)
        .field("EnemyDiesAudio", &OrochiBoss::EnemyDiesAudio)
        .field("ChemFx1", &OrochiBoss::ChemFx1)
        .field("ChemFx2", &OrochiBoss::ChemFx2)
        .field("RoiFx", &OrochiBoss::RoiFx)
        .field("TeleOut", &OrochiBoss::TeleOut)
        .field("TeleIn", &OrochiBoss::TeleIn)
        .field("ChemFxObj", &OrochiBoss::ChemFxObj)
        .field("attackingTime", &OrochiBoss::attackingTime)
        .field("timeWait", &OrochiBoss::timeWait)
        .field("soul", &OrochiBoss::soul)
        .field("SummonPoint", &OrochiBoss::SummonPoint)
        .field("hpOrochiFill", &OrochiBoss::hpOrochiFill)
        .field("explBlack", &OrochiBoss::explBlack)
        .field("trainBlack", &OrochiBoss::trainBlack)
        .field("skillEff", &OrochiBoss::skillEff)
        .field("skill1", &OrochiBoss::skill1)
        .field("skill2nhay", &OrochiBoss::skill2nhay)
        .field("skill2td", &OrochiBoss::skill2td)
        .field("skill3out", &OrochiBoss::skill3out)
        .field("skill3in", &OrochiBoss::skill3in)
        .field("skill1Clip", &OrochiBoss::skill1Clip)
        .field("lobHeight", &OrochiBoss::lobHeight)
        .field("lobTime", &OrochiBoss::lobTime)
        .field("bl", &OrochiBoss::bl)
        .field("golemCol", &OrochiBoss::golemCol)
        .field("rockCol", &OrochiBoss::rockCol)
        .field("HpImage", &OrochiBoss::HpImage)
        .field("storyAnimationUI", &OrochiBoss::storyAnimationUI)
        .field("bossTheme", &OrochiBoss::bossTheme)
        .operation("Active", &OrochiBoss::Active)
        .operation("ChienLuon", &OrochiBoss::ChienLuon)
        .operation("Hit", &OrochiBoss::Hit)
        .operation("DashOver", &OrochiBoss::DashOver)
        .operation("Xien", &OrochiBoss::Xien)
        .operation("XienFx", &OrochiBoss::XienFx)
        .operation("RoiXuong", &OrochiBoss::RoiXuong)
        .operation("SummonBee", &OrochiBoss::SummonBee)
        .operation("Summon", &OrochiBoss::Summon)
        .operation("Summon2", &OrochiBoss::Summon2)
        .operation("TransOut", &OrochiBoss::TransOut)
        .operation("TransIn", &OrochiBoss::TransIn)
        .operation("CleanUp", &OrochiBoss::CleanUp)
        .operation("HPValueUpdateImage", &OrochiBoss::HPValueUpdateImage)
        .operation("loadEnd", &OrochiBoss::loadEnd)
        .operation("ClearSummon2", &OrochiBoss::ClearSummon2);
}

void OrochiBoss::start() {
    soldier_kit::requireMarkers(*this, {{"boderInL", boderInL}, {"boderInR", boderInR}, {"boderOutL", boderOutL},
                                        {"boderOutR", boderOutR}, {"startPoint", startPoint}});
    soldier_kit::freeMarkers(*this, {boderInL, boderInR, boderOutL, boderOutR});
    freeIntoLevel();
    // An empty list would make styleValue return 0 for every style, leaving the attack trigger
    // without its reach.
    if (attackDistance.empty()) attackDistance.push_back(3.0f);
    if (!PlayerScript) PlayerScript = findNinja(scene());
    if (!mainEvent) mainEvent = findLevelPlay(scene());
    if (PlayerScript) player = &PlayerScript->ninjaObject().transform();
    target = boderInL;
    if (MySpriteOBJ) {
        // The original scale is kept with a positive x, because turnToward passes that x on as the
        // size to mirror when the figure turns.
        MySpriteOriginalScale = MySpriteOBJ->transform().localScale();
        MySpriteOriginalScale.x = std::abs(MySpriteOriginalScale.x);
        MySpriteOBJ->transform().setLocalScale(MySpriteOriginalScale);  // faces right
    }
    dir = {1.0f, 0.0f};
    timeToBeDash = 0.0f;
    // maxHP is the full bar, hp the real health and hpcu the value from which the next bar
    // movement starts.
    maxHP = hpcu = hp;
    body_ = object().getComponent<engine::Rigidbody2D>();
    if (target) turnToward(target->position().x);
}

void OrochiBoss::freeIntoLevel() {
    // The spirit, the orb, the ground strike and the effects come with the boss but
    // are placed in the world: the boss walking, leaping or vanishing upward to
    // teleport must not carry them along.
    auto of = [](engine::Component* c) { return c ? &c->transform() : nullptr; };
    soldier_kit::freeMarkers(*this, {of(soul), bl ? &bl->transform() : nullptr,
                                     skillEff ? &skillEff->transform() : nullptr, of(explBlack), of(RoiFx),
                                     of(TeleOut), of(TeleIn), ChemFxObj});
}

// ---- Activation -------------------------------------------------------------

void OrochiBoss::Active() {
    // The key "S1" records that the story has been shown. When it is present, the fight starts
    // after one second. Otherwise this method only plays the story, and the fight waits until
    // ChienLuon is called from elsewhere.
    auto& store = engine().store();
    if (store.hasKey("S1")) {
        story = false;
        showHealthBar();
        invoke("ChienLuon", 1.0f);
        return;
    }
    story = true;
    // Stored before the animation plays, so leaving the level halfway through still counts as
    // having seen it.
    store.setInt("S1", 1);
    store.commit();
    if (mainEvent) mainEvent->RemoveControl();
    // A direction held at this moment would otherwise stay set while the player has no control.
    if (PlayerScript) PlayerScript->Btn_Left_bool = PlayerScript->Btn_Right_bool = false;
    if (storyAnimationUI) {
        storyAnimationUI->object().setActive(true);
        storyAnimationUI->setTrigger("Action");
    }
}

void OrochiBoss::ChienLuon() {
    if (mainEvent) mainEvent->GetControl();
    showHealthBar();
    // Opens the gate in fixedUpdate, Hit and DashOver. It has to come before Summon below, which
    // would otherwise only schedule a retry.
    EnemyDead = false;
    if (anim) anim->setBool("Active", true);
    // The music setting counts as on when nothing is stored, and a theme already playing is not
    // started over.
    if (bossTheme && !bossTheme->isPlaying() && engine().store().getInt("MusicOn", 1) == 1) bossTheme->play();
    Summon();
}

void OrochiBoss::showHealthBar() {
    for (engine::Transform* t : HpImage) show(t, true);
}

// ---- Decision step ----------------------------------------------------------

void OrochiBoss::fixedUpdate() {
    if (EnemyDead) return;  // dormant or dead
    // The decision and attack methods use these pointers without testing them again, so a new path
    // into them needs the same check.
    if (!player || !boderInL || !boderInR || !boderOutL || !boderOutR || !startPoint || !PlayerScript) return;
    decide();
}

// Picks one action for this step. The tests run from the strongest reason to ignore the ninja down
// to a plain patrol. Gaining sight still ends in a patrol move, so the chase starts on the
// following step.
void OrochiBoss::decide() {
    // Tested before `attacking`, so this branch also runs in the middle of an attack.
    if (PlayerScript->isTransing) {
        loseSight();
        patrol();
        return;
    }
    if (attacking) return;
    const glm::vec2 ninja = ninjaPosition();
    if (!soldier_kit::inChaseStretch(*boderOutL, *boderOutR, ninja, kNoticeCeiling)) {
        loseSight();
        patrol();
        return;
    }
    if (canSeePlayer) {
        DiXien();
        if (attacking || EnemyDead) return;  // a strike just begun: no sight test this step
        if (soldier_kit::coverHides(scene(), glm::vec2(startPoint->position()), ninja, layer)) loseSight();
        return;
    }
    // The cast stops at the first thing it meets on `layer`, so the ninja is noticed only when
    // nothing on those layers stands in front.
    const auto seen = castAhead(watchDistance);
    if (seen && soldier_kit::ninjaStruck(seen->object)) soldier_kit::setSight(canSeePlayer, anim, true);
    patrol();
}

void OrochiBoss::loseSight() { soldier_kit::setSight(canSeePlayer, anim, false); }

void OrochiBoss::patrol() { walkBetween(boderInL, boderInR, speed); }

// Moves first, then picks the next border from the new position, then turns. After a chase
// `target` is still the ninja, so the first patrol step heads for the ninja before a border is
// chosen again.
void OrochiBoss::walkBetween(engine::Transform* left, engine::Transform* right, float walkSpeed) {
    moveToward(target ? target->position().x : transform().position().x, walkSpeed * deltaTime());
    target = soldier_kit::nextWalkTarget(transform().position().x, target, left, right, facingRight());
    turnToward(target->position().x);
}

// Follows the ninja and attacks once the cast ahead reaches them. The chosen style matters before
// the attack too, since it sets the reach that triggers it.
void OrochiBoss::DiXien() {
    target = player;
    // Too long without an attack forces a teleport. With timeWait at 5 and the last cooldown
    // ending at 20 s, the style becomes Teleport once the clock passes 25 s. startTrans keeps this
    // off until a first attack has finished.
    if (startTrans && now() > maxTimeWait + timeWait) attackStyle = Teleport;
    const float px = player->position().x;
    moveToward(px, speedFollow * deltaTime());
    turnToward(px);
    // The trigger uses the reach less kTriggerShortfall, while Xien strikes with the reach plus
    // kThrustOverreach, so a ninja who edges back during the swing can still be hit.
    const auto hit = castAhead(styleValue(attackDistance, attackStyle) - kTriggerShortfall);
    if (!hit || !soldier_kit::ninjaStruck(hit->object)) return;
    attack(attackStyle);
}

void OrochiBoss::moveToward(float x, float step) { soldier_kit::stepToward(transform(), x, step); }

bool OrochiBoss::facingRight() const { return soldier_kit::facesRight(MySpriteOBJ); }

// `dir` changes only together with the figure, so the casts keep pointing the way the boss is seen
// to face.
void OrochiBoss::turnToward(float x) {
    if (auto faced = soldier_kit::faceToward(MySpriteOBJ, MySpriteOriginalScale.x, transform().position().x, x))
        dir = *faced;
}

std::optional<engine::RaycastHit> OrochiBoss::castAhead(float length) {
    return scene().system<engine::PhysicsWorld>().raycast(glm::vec2(startPoint->position()), dir, length, layer);
}

// A style beyond the end of the list takes the last value: with two entries, style 3 reads entry
// 1. An empty list gives 0.
float OrochiBoss::styleValue(const std::vector<float>& values, int style) const {
    if (values.empty()) return 0.0f;
    return values[std::clamp(style, 0, int(values.size()) - 1)];
}

// ---- Attack styles ----------------------------------------------------------

void OrochiBoss::attack(int style) {
    // Set before the style runs, so no second attack can begin. Each style gets to AttackCoolDown,
    // which releases it; the teleport does so only after its two delayed steps.
    attacking = true;
    switch (style) {
    case Leap: leap(); break;
    case Teleport: teleport(); break;
    case DarkOrb: darkOrb(); break;
    default: thrust(); break;
    }
}

// Only starts the swing and its cooldown. The damage comes later from Xien, when the clip sends
// its event, so attackingTime counts from the start of the swing.
void OrochiBoss::thrust() {
    if (anim) {
        anim->setInt("AttackStyle", Thrust);
        anim->setTrigger("Attack");
    }
    startRoutine(AttackCoolDown(Thrust));
}

// The effect holder was detached from the boss in freeIntoLevel, so it has to be brought to him
// for each swing. The facing picks which of the two flashes plays.
void OrochiBoss::XienFx() {
    if (ChemFxObj) ChemFxObj->setPosition(transform().position());
    engine::ParticleEmitter* flash = facingRight() ? ChemFx1 : ChemFx2;
    if (flash) flash->restart();
}

// Casts anew at the moment of the blow, so a ninja who has moved away since the trigger can escape
// it. The sound plays whether or not anything is hit.
void OrochiBoss::Xien() {
    const auto hit = castAhead(styleValue(attackDistance, attackStyle) + kThrustOverreach);
    if (skill1 && !skill1Clip.empty()) {
        skill1->setClip(skill1Clip[random().range(0, int(skill1Clip.size()))]);
        skill1->play();
    }
    soldier_kit::landBlow(PlayerScript, effects(), hit, false);
}

void OrochiBoss::leap() {
    if (anim) {
        anim->setInt("AttackStyle", Leap);
        anim->setTrigger("Attack");
    }
    // Facing left mirrors the angle about the vertical: 60 degrees becomes 120, which turns the
    // horizontal part from 0.5 to -0.5 and keeps the upward part at about 0.87.
    const float angle = facingRight() ? gocBan : 180.0f - gocBan;
    glm::vec2 launch{std::cos(glm::radians(angle)), std::sin(glm::radians(angle))};
    if (jumpDir) {
        jumpDir->setRotation(angle);
        launch = jumpDir->right();
    }
    if (body_) body_->setVelocity(launch * force);
    startRoutine(AttackCoolDown(Leap));
    play(skill2nhay);
}

// The landing, called by the clip. It stops the body where it is, then sends "Exp" to what stands
// within ExplorRadius, leaving out the boss himself.
void OrochiBoss::RoiXuong() {
    if (body_) body_->setVelocity({0.0f, 0.0f});
    const glm::vec3 at = transform().position();
    playAt(RoiFx, at);
    play(skill2td);
    // One blast per object, however many colliders it has in the circle, in creation order.
    std::vector<engine::Ref<engine::Object>> caught;
    for (engine::Collider* c : scene().system<engine::PhysicsWorld>().overlapCircle(glm::vec2(at), ExplorRadius)) {
        engine::Object* o = c ? &c->object() : nullptr;
        if (!o || o == &object()) continue;
        if (std::none_of(caught.begin(), caught.end(), [o](const auto& r) { return r.get() == o; })) caught.emplace_back(o);
    }
    // The targets are gathered first and tested again here, because handling one "Exp" may remove
    // an object further down the list.
    for (auto& o : caught)
        if (o) o->sendMessage("Exp");
}

// Chooses the destination now and stores it, since TransOut and TransIn run later. The ninja can
// therefore move away from it in the meantime.
void OrochiBoss::teleport() {
    const float px = player->position().x;
    const glm::vec3 own = transform().position();
    newpos = {random().range(0, 2) == 0 ? px + kTeleportOffset : px - kTeleportOffset, own.y, own.z};
    // A spot beyond the outer borders falls back to the ninja's own x. With the ninja at 10, an
    // offset of 3 and the right border at 12, the right side gives 13 and becomes 10.
    if (newpos.x < boderOutL->position().x || newpos.x > boderOutR->position().x) newpos.x = px;
    playAt(TeleOut, own);
    play(skill3out);
    invoke("TransOut", kTeleportStep);
}

void OrochiBoss::TransOut() {
    transform().setPosition(transform().position() + glm::vec3(0.0f, 30.0f, 0.0f));  // out of view
    playAt(TeleIn, newpos);
    play(skill3out);
    invoke("TransIn", kTeleportStep);
}

void OrochiBoss::TransIn() {
    transform().setPosition(newpos);
    // Drops any speed the body picked up while it was out of view, so the boss does not arrive
    // already falling.
    if (body_) body_->setVelocity({0.0f, 0.0f});
    // The cooldown begins only on arrival, so the whole teleport lasts two kTeleportStep delays
    // plus its attackingTime.
    startRoutine(AttackCoolDown(Teleport));
}

// Hides the boss far above the arena, throws the orb from where he stood and starts the ground
// strike at the ninja's present x. The strike and the cooldown run as separate routines. The boss
// comes back down in chooseNextStyle, when the cooldown ends.
void OrochiBoss::darkOrb() {
    // Read at the top, as it decides further down which way the strike effect is mirrored.
    const bool facedLeft = !facingRight();
    show(skillEff, false);
    ol = transform().position();
    transform().setPosition(ol + glm::vec3(0.0f, 100.0f, 0.0f));  // out of view
    playAt(explBlack, ol);
    if (bl) bl->transform().setPosition(ol);
    if (trainBlack) {
        trainBlack->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
        trainBlack->restart();
    }
    targetPosition = {player->position().x, 0.0f, 0.0f};
    if (skillEff) {
        skillEff->transform().setPosition(targetPosition + glm::vec3(0.0f, 0.0f, -3.0f));
        // Turned half round about the vertical axis: mirrored on the screen.
        glm::vec3 s = skillEff->transform().localScale();
        s.x = facedLeft ? -std::abs(s.x) : std::abs(s.x);
        skillEff->transform().setLocalScale(s);
        skillEff->setActive(true);
    }
    startRoutine(StrikeTimeline());
    // A tween needs some length, so even a lobTime of 0 gives at least 1 ms.
    const auto ms = [](float s) { return std::max(1u, static_cast<unsigned>(std::lround(s * 1000.0f))); };
    // The trail rises for two thirds of the flight and drops in the last third: a lobTime of 1.5 s
    // gives 1000 ms up and 500 ms down. The parts add up to the orb's flight, so both tweens end
    // together.
    trailTween_ = tweeny::from(0.0f)
                      .to(lobHeight).during(ms(lobTime * 2.0f / 3.0f)).via(tweeny::easing::quadraticOut)
                      .to(0.0f).during(ms(lobTime / 3.0f)).via(tweeny::easing::quadraticOut);
    orbTween_ = tweeny::from(ol.x, ol.y).to(targetPosition.x, targetPosition.y).during(ms(lobTime)).via(tweeny::easing::linear);
    orbProgress_ = 0.0f;
    startRoutine(AttackCoolDown(DarkOrb));
}

// The waits add up: the golem collider is on from 1.4 s to 4.2 s, the rock collider from 2.7 s to
// 4.2 s, and the effect is hidden at 7.2 s.
engine::Routine OrochiBoss::StrikeTimeline() {
    co_await engine::wait::seconds(1.4f);
    show(golemCol, true);
    co_await engine::wait::seconds(1.3f);
    show(rockCol, true);
    co_await engine::wait::seconds(1.5f);
    show(golemCol, false);
    show(rockCol, false);
    co_await engine::wait::seconds(3.0f);
    show(skillEff, false);
}

void OrochiBoss::CleanUp() {
    if (trainBlack) trainBlack->stop();
}

// Ends an attack of any style: it frees the lock, stops leftover motion, picks the next style and
// restarts the clock that DiXien compares with timeWait.
engine::Routine OrochiBoss::AttackCoolDown(int style) {
    co_await engine::wait::seconds(styleValue(attackingTime, style));
    attacking = false;
    if (body_) body_->setVelocity({0.0f, 0.0f});
    chooseNextStyle(style);
    maxTimeWait = now();
    startTrans = true;
}

// A thrust is followed by a random style and any other style by a thrust, unless DiXien's time
// limit replaces it with a teleport.
void OrochiBoss::chooseNextStyle(int finished) {
    const int n = styleCount();
    if (finished == Thrust) {
        // The upper bound is exclusive. With four styles, the rest period after a dark orb draws
        // from 0 to 2 and later draws take 0 to 3. The lower limit of 1 keeps the range from being
        // empty when there is a single style.
        attackStyle = now() < timeSkill3 ? random().range(0, std::max(1, n - 1)) : random().range(0, n);
        return;
    }
    attackStyle = Thrust;
    if (finished == DarkOrb) {
        transform().setPosition(targetPosition + glm::vec3(0.0f, 1.0f, 0.0f));  // above the struck point
        timeSkill3 = now() + kDarkOrbRest;
    }
}

void OrochiBoss::update() {
    const float dt = deltaTime();
    if (hpTween_) {
        // A float step is a share of the whole tween, so kBarTweenTime sets the speed of the bar,
        // not the duration given in HPUpdate.
        const float value = hpTween_->step(dt / kBarTweenTime);
        HPValueUpdateImage(value);
        if (hpTween_->progress() >= 1.0f) hpTween_.reset();
    }
    if (orbTween_) {
        // Orb and trail advance by the same share: with a lobTime of 1.5 s, a 0.03 s frame moves
        // both by 0.02. A lobTime of 0 finishes the flight in one frame.
        const float dp = lobTime > 0.0f ? dt / lobTime : 1.0f;
        const auto xy = orbTween_->step(dp);
        const float lift = trailTween_ ? trailTween_->step(dp) : 0.0f;
        if (bl) bl->transform().setPosition({xy[0], xy[1], ol.z});
        if (trainBlack) trainBlack->transform().setLocalPosition({0.0f, lift, 0.0f});
        if (orbTween_->progress() >= 1.0f) {
            orbTween_.reset();
            trailTween_.reset();
            CleanUp();
        }
    }
}

// ---- Summons ----------------------------------------------------------------

void OrochiBoss::Summon() {
    // A summon never interrupts an attack. It asks again after kSummonRetry until the boss is
    // awake and free.
    if (EnemyDead || attacking) {
        invoke("Summon", kSummonRetry);
        return;
    }
    attacking = true;
    if (anim) anim->setTrigger("Summon");
}

// The clip's event releases the lock taken in Summon and has the spirit summon at SummonPoint, or
// at the boss when no point is set. A boss killed during the clip summons nothing.
void OrochiBoss::SummonBee() {
    if (EnemyDead) return;
    attacking = false;
    if (soul) soul->Summon(SummonPoint ? SummonPoint->position() : transform().position());
}

void OrochiBoss::Summon2() {
    if (EnemyDead || attacking) {
        invoke("Summon2", kSummonRetry);
        return;
    }
    attacking = true;
    playAt(explBlack, transform().position());
    // This pause is released by a fixed two-second delay, with no clip event involved.
    invoke("ClearSummon2", 2.0f);
}

void OrochiBoss::ClearSummon2() { attacking = false; }

// ---- Damage and the health bar ----------------------------------------------

void OrochiBoss::Hit(glm::vec2) {
    if (EnemyDead) return;
    // The last point is fatal: at 2 the boss drops to 1 and lives, at 1 he dies.
    if (hp < 2) {
        hp = 0;
        EnemyDead = true;
        HPUpdate();
        iDied();
        return;
    }
    --hp;
    HPUpdate();
    // A hit on patrol sends him back the other way. During a chase the target is the ninja, so
    // neither test matches and he keeps coming.
    if (target == boderInL) target = boderInR;
    else if (target == boderInR) target = boderInL;
}

void OrochiBoss::DashOver() {
    if (EnemyDead || now() <= timeToBeDash) return;
    // Further dash contacts are ignored until this time, so one dash touching him repeatedly costs
    // health once.
    timeToBeDash = now() + kDashGuard;
    EffectController* fx = effects();
    const glm::vec2 at(transform().position());
    if (hp < 2) {
        EnemyDead = true;
        if (fx) fx->ToeMau(at);
        hp = 0;
        HPUpdate();
        iDied();
        return;
    }
    hp -= kDashDamage;  // may reach zero or below: the next hit kills
    HPUpdate();
    if (fx) fx->ToeMau(at);
}

// Call it after changing hp. The bar runs from the previous health to the new one; a second hit
// during the movement replaces it, so going from 10 to 9 to 8 restarts at 9.
void OrochiBoss::HPUpdate() {
    hpTween_ = tweeny::from(float(hpcu)).to(float(hp)).during(300u);
    hpcu = hp;
}

void OrochiBoss::HPValueUpdateImage(float value) {
    // Clamped because a dash can take hp below zero. With a maxHP of 20, a value of 5 fills a
    // quarter of the bar.
    if (hpOrochiFill && maxHP > 0) hpOrochiFill->setFillAmount(std::clamp(value / float(maxHP), 0.0f, 1.0f));
}

void OrochiBoss::iDied() {
    EnemyDead = true;
    if (anim) anim->setTrigger("Die");
    if (soul) soul->iDied();
    // With his colliders switched off below, nothing would hold him up, so gravity goes as well
    // and the body does not drop through the floor.
    if (body_) body_->setGravityScale(0.0f);
    for (engine::Collider* c : object().getComponents<engine::Collider>()) c->setEnabled(false);
    if (mainEvent) mainEvent->BossDefeated();
    invoke("loadEnd", kEndDelay);
}

void OrochiBoss::loadEnd() { engine().scenes().load("cotend"); }

EffectController* OrochiBoss::effects() const { return EffectController::inScene(scene()); }

// Reads `player` without a test, so it relies on the check in fixedUpdate.
glm::vec2 OrochiBoss::ninjaPosition() const { return glm::vec2(player->position()); }

}  // namespace game
