/*
 * Throws bombs from a fixed spot in two stages. Each update checks distance, height, cooldown and
 * range, then only triggers the throwing clip; the clip's event calls Nem, which searches for a
 * launch speed and spawns the bomb. start has to run first, since it turns the hand, stores the
 * limit and creates the predictor that the search relies on. All ways of dying share EnemyDead,
 * which stops both updates and further damage.
 */
#include "game/enemies/LinhNemBom.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TrajectoryPredictor.h"
#include "game/enemies/SoldierKit.h"
#include "game/play/LevelHooks.h"
#include "game/play/EffectController.h"
#include <cmath>

namespace game {

void LinhNemBom::describe(engine::ClassBuilder<LinhNemBom>& b) {
    b.field("hp", &LinhNemBom::hp)
        .field("startPoint", &LinhNemBom::startPoint)
        .field("outL", &LinhNemBom::outL)
        .field("anim", &LinhNemBom::anim)
        .field("maufun", &LinhNemBom::maufun)
        .field("nhinTrai", &LinhNemBom::nhinTrai)
        .field("nemDelay", &LinhNemBom::nemDelay)
        .field("quaBomTrai", &LinhNemBom::quaBomTrai)
        .field("quaBomPhai", &LinhNemBom::quaBomPhai)
        .field("gocban", &LinhNemBom::gocban)
        .operation("Nem", &LinhNemBom::Nem)
        .operation("NemBom", &LinhNemBom::Nem)
        .operation("Hit", &LinhNemBom::Hit)
        .operation("Hit2", &LinhNemBom::Hit2)
        .operation("DashOver", &LinhNemBom::DashOver)
        .operation("Exp", &LinhNemBom::Exp);
}

void LinhNemBom::start() {
    // With a marker missing, setup ends here: no player is looked up and no predictor is created.
    if (!soldier_kit::requireMarkers(*this, {{"startPoint", startPoint}, {"outL", outL}})) return;
    soldier_kit::freeMarkers(*this, {outL});
    if (!PlayerScript) PlayerScript = findNinja(scene());
    if (!mainEvent) mainEvent = findLevelPlay(scene());
    if (PlayerScript) player = &PlayerScript->ninjaObject().transform();
    // Copied once, so later changes to the level's value do not reach this thrower.
    crit = mainEvent ? mainEvent->crit : 0;
    tp = &object().addComponent<engine::TrajectoryPredictor>();
    tp->accuracy = 0.95f;
    tp->iterationLimit = 150;
    tp->lineWidth = 0.025f;
    tp->drawOnPredict = false;
    // The limit is read once; moving outL afterwards does not change the range.
    xMax = outL->position().x;
    // The hand is placed for a left-facing thrower; one facing right throws with the other side.
    if (glm::vec3 hand = startPoint->localPosition(); !nhinTrai && hand.x < 0.0f && startPoint->parent() == &transform())
        startPoint->setLocalPosition({-hand.x, hand.y, hand.z});
    // With gocban at 45, a left-facing hand is turned to 135 degrees, so its right() points up and
    // left; a right-facing one stays at 45.
    startPoint->setRotation(nhinTrai ? 180.0f - gocban : gocban);
    // The figure is drawn facing right.
    if (anim) {
        engine::Transform& figure = anim->transform();
        const glm::vec3 s = figure.localScale();
        // The absolute value makes the facing depend on nhinTrai alone, whatever sign the scale
        // was saved with.
        figure.setLocalScale({nhinTrai ? -std::abs(s.x) : std::abs(s.x), s.y, s.z});
    }
}

void LinhNemBom::update() {
    if (EnemyDead || !player || !startPoint) return;
    const glm::vec2 ninja{player->position()};
    if (!sleepOrWake(ninja.x)) return;
    // nemTime starts at -1000, so the first throw need not wait. The cooldown counts from the
    // trigger, not the release: triggered at 10 s with a delay of 2.5, the next comes after 12.5
    // s.
    if (ninja.y >= kNoticeCeiling || now() <= nemTime + nemDelay) return;
    const float hand = startPoint->position().x;
    // The margin is on the hand's left on both sides: a right-facing thrower
    // also throws at a ninja just behind its hand.
    const bool inRange = nhinTrai ? (xMax < ninja.x && ninja.x < hand - kHandMargin)
                                  : (hand - kHandMargin < ninja.x && ninja.x < xMax);
    // With the hand at 0, a left-facing thrower with its limit at -10 accepts -10 < x < -1, a
    // right-facing one with its limit at 10 accepts -1 < x < 10.
    if (!inRange) return;
    if (anim) anim->setTrigger("Nem");
    nemTime = now();
}

// Returns whether it is awake; exactly 35 away still counts. The `active` flag makes the figure
// and animator switch only when the state changes, not on every update.
bool LinhNemBom::sleepOrWake(float px) {
    const float sx = transform().position().x;
    engine::Object* figure = anim ? &anim->object() : nullptr;
    if (sx < px - kWakeDistance || sx > px + kWakeDistance) {
        if (active) {
            active = false;
            if (anim) anim->setEnabled(false);
            if (figure) figure->setActive(false);
        }
        return false;
    }
    if (!active) {
        active = true;
        if (figure) figure->setActive(true);
        if (anim) anim->setEnabled(true);
    }
    return true;
}

// Raises the speed by 0.5 per try until the predicted point reaches the ninja or the limit, so the
// result is the first step that gets there, not an exact hit. The cap of 12 allows at most 24
// predictions.
float LinhNemBom::aim(float px) {
    force = 0;
    if (!tp || !startPoint) return force;
    const glm::vec2 hand{startPoint->position()};
    const glm::vec2 along = startPoint->right();
    const glm::vec2 gravity = scene().system<engine::PhysicsWorld>().gravity();
    float x = hand.x;
    // Each try is drawn for one frame when drawing is on.
    tp->lineDuration = engine().time().unscaledDelta();
    if (nhinTrai && x > xMax) {
        do {
            // Tested before the first step: a ninja level with the hand or behind it gives a speed
            // of 0.
            if (x <= px || force >= kMaxForce) break;
            force += kForceStep;
            x = tp->predict(hand, along * force, gravity / kGravityDivisorLeft).point.x;
        } while (x > xMax);
    } else if (!nhinTrai && x < xMax) {
        do {
            if (x >= px || force >= kMaxForce) break;
            force += kForceStep;
            x = tp->predict(hand, along * force, gravity / kGravityDivisorRight).point.x;
        } while (x < xMax);
    }
    return force;
}

void LinhNemBom::Nem() {
    if (!player || !startPoint) return;
    // Aims at where the ninja is at the release, which may differ from where it was when update
    // triggered the clip.
    aim(player->position().x);
    const engine::Template& bomb = nhinTrai ? quaBomTrai : quaBomPhai;
    if (!bomb) return;
    // The velocity uses the same direction and speed as the prediction, so the flight matches the
    // search.
    if (engine::Object* thrown = scene().instantiate(bomb, startPoint->position(), 0.0f))
        if (auto* body = thrown->getComponent<engine::Rigidbody2D>()) body->setVelocity(startPoint->right() * force);
}

void LinhNemBom::Hit(glm::vec2) {
    if (EnemyDead) return;
    const auto outcome = soldier_kit::shurikenHit(random(), true, crit, hp);
    if (outcome == soldier_kit::ShurikenHit::Wound) {
        if (anim) anim->setTrigger("Hurt");  // the flinch shows the hit landed
        return;
    }
    // Set before die(), so a later hit returns early and the kill is reported once.
    EnemyDead = true;
    die();
    // The position can still be read after die(), because the object is destroyed only after a
    // delay.
    if (outcome == soldier_kit::ShurikenHit::Critical && mainEvent) mainEvent->CritHUD(transform().position());
}

void LinhNemBom::Hit2(glm::vec2) {
    if (EnemyDead) return;
    EnemyDead = true;
    die();
}

void LinhNemBom::DashOver() {
    if (EnemyDead) return;
    EnemyDead = true;
    if (EffectController* fx = EffectController::inScene(scene())) fx->ToeMau(glm::vec2(transform().position()));
    die();
}

void LinhNemBom::Exp() { DashOver(); }

// The colliders go at once so the corpse no longer blocks or takes hits, while the fountain lasts
// 7 s and the body 15 s.
void LinhNemBom::die() {
    if (PlayerScript) PlayerScript->NinjaKilledEnemy(glm::vec2(transform().position()));
    if (anim) anim->setTrigger("Die");
    soldier_kit::disableOwnColliders(object());
    if (maufun) {
        maufun->object().setActive(true);
        scene().destroy(maufun->object(), kFountainTime);
    }
    scene().destroy(object(), kCorpseTime);
}

}  // namespace game
