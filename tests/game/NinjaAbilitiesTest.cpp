/*
 * Plays the ninja's throws, dashes, disguise, shield, deaths and checkpoints in a really loaded
 * level and checks what the components report afterwards. Tests call the button handlers or hit
 * methods directly, move simulated time on with step and run, then read public fields of the
 * ninja, the pool and the MainEventsLog controller. The run durations within a test add up from
 * the press or death that started the timing, so inserting a step or changing the order of calls
 * shifts every later check. Where a wait is of no interest, a test overwrites a cooldown field
 * instead of running it out.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/UiImage.h"
#include "game/GameScenes.h"
#include "game/enemies/OngDan.h"
#include "game/play/MainEventsLog.h"
#include "game/play/EffectController.h"
#include "game/player/FiTieu.h"
#include "game/player/FiTieuGolden.h"
#include "game/player/FiTieuPool.h"
#include "engine/physics/PhysicsConfig.h"
#include "game/player/NinjaMovementScript.h"
#include "support/TestWorld.h"
#include <glm/geometric.hpp>
#include <gtest/gtest.h>

using namespace engine;
using game::EffectController;
using game::NinjaMovementScript;

namespace {

// Keeps the names of the hits a shuriken tells it of.
class HitLog : public Behaviour {
public:
    std::vector<std::string> heard;
    void Hit(glm::vec2) { heard.push_back("Hit"); }
    void Hit2(glm::vec2) { heard.push_back("Hit2"); }
    // Binds the message names to the methods. The strings here must equal those recorded in heard
    // and those in the expected table further down, or a delivered message would look like a
    // missing one.
    static void describe(ClassBuilder<HitLog>& b) { b.operation("Hit", &HitLog::Hit).operation("Hit2", &HitLog::Hit2); }
};

// The sandbox level with control handed over and the ninja standing at x = 3.
class NinjaAbilitiesTest : public ::testing::Test {
protected:
    // Owns the engine and the scene. The raw pointers below point into that scene and own nothing,
    // so they are good only while the loaded level stays in place.
    testing_support::TestWorld world;
    NinjaMovementScript* ninja = nullptr;
    Rigidbody2D* body = nullptr;
    game::FiTieuPool* pool = nullptr;

    // The scenes must be registered before one can be loaded by name, and the lookups need the
    // loaded scene. A fatal assertion in SetUp keeps the test body from running, so tests can use
    // these pointers without checking them again.
    void SetUp() override {
        game::registerGameScenes(world.engine());
        ASSERT_TRUE(world.engine().scenes().loadNow("Dojo")) << world.engine().scenes().lastError();
        ninja = world.scene().findComponent<NinjaMovementScript>();
        body = ninja->object().getComponent<Rigidbody2D>();
        world.step();
        ninja->Button_Right_release();
        world.run(2.0f);  // past the level's fade-in, which hands control over
        pool = world.scene().findWithTag("Pool")->getComponent<game::FiTieuPool>();
    }
    // Counts the active shurikens in both direction sets. The pool keeps its objects and switches
    // them on and off, so being active is what flying means here.
    int flying() const {
        int n = 0;
        for (auto* set : {&pool->FiL, &pool->FiR})
            for (Transform* t : *set) n += t->object().activeSelf();
        return n;
    }
    // Builds a target centred on the given point. With the size 0.5 by 3 its faces lie 0.25 to
    // either side and 1.5 above and below, which the distances in the tests rely on: a target at x
    // = 8 is struck from the left at 7.75. The tag picks the material, and the scene owns the
    // object.
    Object& wallAt(float x, float y, const char* tag = "Wall") {
        Object& o = world.make(std::string("Target_") + tag);
        o.setTag(tag);
        o.setLayer(10);
        auto& box = o.addComponent<BoxCollider2D>();
        box.setSize({0.5f, 3.0f});
        o.transform().setPosition({x, y, 0});
        return o;
    }
};

TEST_F(NinjaAbilitiesTest, ASecondThrowWithinTheCooldownIsIgnored) {
    ninja->Button_Fi_press();
    world.run(0.1f);
    ninja->Button_Fi_press();
    EXPECT_EQ(flying(), 1);
    // The wait is counted from the ignored press, so FiCoolDown + 0.1 s have passed since the
    // throw. If the ignored press had restarted the cooldown, the next throw would sit right on
    // its limit.
    world.run(ninja->FiCoolDown);
    ninja->Button_Fi_press();
    EXPECT_EQ(flying(), 2) << "after the cooldown the next one flies";
    EXPECT_TRUE(pool->FiR[1]->object().activeSelf()) << "handed out in rotation, facing right";
}

TEST_F(NinjaAbilitiesTest, ARecycledShurikenKeepsItsExpiryAndTheBandAroundTheCameraPutsItAway) {
    // Without a cooldown a press in every step throws, which is needed to go round the whole pool
    // while the first shuriken is still in the air.
    ninja->FiCoolDown = 0.0f;
    auto* first = pool->FiR[0]->object().getComponent<game::FiTieu>();
    ninja->Button_Fi_press();
    // Taken right after the first throw, as the value that the later reuse of the same object must
    // leave alone.
    const float expiry = first->timeToLife;
    world.step();
    // Starts at 1 because the press above already used FiR[0]. After this loop each right-facing
    // shuriken has been handed out once, so the next press wraps round to index 0.
    for (std::size_t i = 1; i < pool->FiR.size(); ++i) {
        ninja->Button_Fi_press();
        world.step();
    }
    ninja->Button_Fi_press();  // the oldest again, still flying
    world.step();
    EXPECT_FLOAT_EQ(first->timeToLife, expiry) << "re-activating an active shuriken does not restart it";
    EXPECT_NEAR(first->transform().position().x, ninja->FiPos->position().x, 1.0f) << "moved back to the hand";

    // Flying right with the camera left behind, it is put away 15 units past the camera.
    world.run(2.0f);
    EXPECT_FALSE(first->object().activeSelf());
    const float cameraX = world.scene().findWithTag("Cam")->transform().position().x;
    // The half unit of slack allows for movement being in steps: the check looks for a position
    // near the band's edge, not exactly on it.
    EXPECT_GT(first->transform().position().x - cameraX, game::FiTieuBase::kCameraBand - 0.5f);
}

TEST_F(NinjaAbilitiesTest, AShurikenStopsAtAWallWithoutMoving) {
    ninja->FiCoolDown = 0.0f;
    auto* shuriken = pool->FiR[0]->object().getComponent<game::FiTieu>();
    const float handX = ninja->FiPos->position().x;
    // Puts the near face of the wall half a step's travel ahead of the hand. maxSpeed * 0.02 is
    // the distance of one step, half of it is the gap, and 0.25 is half the wall's width. The
    // shuriken would therefore cross the face within its first step, and has to be stopped before
    // it moves.
    wallAt(handX + shuriken->maxSpeed * 0.02f * 0.5f + 0.25f, 3);
    world.step();
    ninja->Button_Fi_press();
    const glm::vec3 thrownAt = shuriken->transform().position();
    world.step();
    EXPECT_FALSE(shuriken->object().activeSelf());
    // Compared exactly, without a tolerance: the stopping step must leave the position untouched
    // rather than move the shuriken up to the wall.
    EXPECT_EQ(shuriken->transform().position(), thrownAt);
}

TEST_F(NinjaAbilitiesTest, TheGoldenShurikenPiercesARowOfEnemiesAndStopsAtTheWall) {
    auto* golden = pool->FiR[0]->object().getComponent<game::FiTieu>();
    (void)golden;
    Object& g = world.make("Golden");
    auto& gold = g.addComponent<game::FiTieuGolden>();
    // Accepts every layer, so that only the tags of the targets decide what is pierced and what
    // stops the flight.
    gold.layer = LayerMask::all();
    gold.maxSpeed = 20;
    g.transform().setPosition({4, 3, 0});
    std::vector<Object*> row;
    // The enemies stand at x = 6, 7 and 8, so the far face of the last one is at 8.25. A position
    // beyond 8.5 proves that all three were passed.
    for (int i = 0; i < 3; ++i) row.push_back(&wallAt(6.0f + i, 3, "Enemy"));
    Object& wall = wallAt(10.0f, 3, "Wall");
    // At speed 20 half a second covers 10 units, from x = 4 to 14, well past the wall whose near
    // face is at 9.75. A shuriken that is still short of x = 10 must have been stopped by it.
    world.run(0.5f);
    EXPECT_FALSE(g.activeSelf()) << "stopped at the wall";
    EXPECT_GT(g.transform().position().x, 8.5f) << "after passing all three enemies";
    EXPECT_LT(g.transform().position().x, wall.transform().position().x);
}

TEST_F(NinjaAbilitiesTest, EachMaterialStruckHearsItsMessageAndShowsItsEffect) {
    classRegistry().add<HitLog>("NinjaAbilitiesTestHitLog");
    auto* fx = world.scene().findWithTag("Effect")->getComponent<EffectController>();
    // One row of the table: a tag and a kind of shuriken, with the message, effect and outcome
    // they must give. The effect is a pointer to member, so the rows can name an emitter before
    // any controller is at hand.
    struct Case {
        const char* tag;
        bool golden;
        const char* heard;  // "" for no message
        ParticleEmitter* EffectController::*effect;
        bool atStruck;      // the effect shows at the struck object, not at the hit point
        bool stops;
    };
    // The two kinds differ in more than the message name. The golden one flies on through Enemy,
    // Metal, Wood, Su, Trap and Ong but stops at Wall, ThungGo, PL and Rock. ThungGo hears Hit
    // from the ordinary shuriken and nothing from the golden one, and the effect changes with it.
    const Case cases[] = {
        {"Wall", false, "Hit", &EffectController::DatDa, false, true},
        {"Enemy", false, "Hit", &EffectController::MauFiteu, false, true},
        {"Metal", false, "Hit", &EffectController::TiaLua, false, true},
        {"Wood", false, "Hit", &EffectController::ManhGo, false, true},
        {"ThungGo", false, "Hit", &EffectController::ManhThungGo, true, true},
        {"Su", false, "Hit", &EffectController::ManhSu, false, true},
        {"Trap", false, "Hit", &EffectController::TiaLua, false, true},
        {"Ong", false, "Hit", &EffectController::MauXanh, false, true},
        {"PL", false, "", &EffectController::DatDa, false, true},
        {"Rock", false, "", &EffectController::DatDa, false, true},
        {"Wall", true, "Hit2", &EffectController::DatDa, false, true},
        {"Enemy", true, "Hit2", &EffectController::MauFiteu, false, false},
        {"Metal", true, "Hit2", &EffectController::TiaLua, false, false},
        {"Wood", true, "Hit2", &EffectController::ManhGo, false, false},
        {"ThungGo", true, "", &EffectController::DatDa, false, true},
        {"Su", true, "Hit2", &EffectController::ManhSu, false, false},
        {"Trap", true, "Hit2", &EffectController::TiaLua, false, false},
        {"Ong", true, "Hit2", &EffectController::MauXanh, false, false},
        {"PL", true, "", &EffectController::DatDa, false, true},
        {"Rock", true, "", &EffectController::DatDa, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.golden ? "golden, " : "ordinary, ") + c.tag);
        Object& target = wallAt(8.0f, 3.0f, c.tag);
        auto& log = target.addComponent<HitLog>();
        ParticleEmitter* effect = fx->*c.effect;
        // Parks the emitter far away first. Several rows share one emitter and expect the same
        // point, so a position left by an earlier row could otherwise pass for a new effect.
        effect->transform().setPosition({-100, -100, 0});
        Object& thrown = world.make("Shuriken");
        thrown.transform().setPosition({7.6f, 3.0f, 0});  // within one step of the face at 7.75
        // The two arms have different types. Casting one to the base class gives the conditional a
        // common type, so the rest of the loop handles both kinds alike.
        game::FiTieuBase& shuriken = c.golden ? static_cast<game::FiTieuBase&>(thrown.addComponent<game::FiTieuGolden>())
                                              : thrown.addComponent<game::FiTieu>();
        shuriken.layer = LayerMask::all();
        world.step();

        // An empty string in the table becomes an empty list, so the comparison also fails when a
        // target that should hear nothing gets a message, or when one is sent twice.
        const std::vector<std::string> heard = *c.heard ? std::vector<std::string>{c.heard} : std::vector<std::string>{};
        EXPECT_EQ(log.heard, heard);
        // The flight is level at y = 3, so the hit point is the near face, (7.75, 3). It lies 0.25
        // from the target's centre, far more than the 0.001 tolerance, so the check tells the two
        // places apart.
        const glm::vec2 hitPoint{8.0f - 0.25f, 3.0f};
        const glm::vec2 expectedAt = c.atStruck ? glm::vec2(8.0f, 3.0f) : hitPoint;
        EXPECT_NEAR(effect->transform().position().x, expectedAt.x, 1e-3f);
        EXPECT_NEAR(effect->transform().position().y, expectedAt.y, 1e-3f);
        EXPECT_EQ(thrown.activeSelf(), !c.stops);
        // The next row puts its target and shuriken in the same places. Both objects go, and a
        // step passes, before that happens, so that a row meets only its own target.
        world.scene().destroy(target);
        world.scene().destroy(thrown);
        world.step();
    }
}

TEST_F(NinjaAbilitiesTest, AKilledBeeNeitherStingsNorStopsAShuriken) {
    classRegistry().add<HitLog>("NinjaAbilitiesTestHitLog");
    const glm::vec3 hand = ninja->FiPos->position();
    // The bee hangs 2.5 units in front of the hand and the wooden target 6 units, both at hand
    // height. An ordinary shuriken stops at an enemy, so the wood can only hear it if the dead bee
    // lets it through.
    Object* beeObject = world.scene().instantiate(world.engine().loader().loadTemplate("OngDan"), hand + glm::vec3(2.5f, 0, 0));
    ASSERT_NE(beeObject, nullptr);
    Ref<game::OngDan> bee(beeObject->getComponent<game::OngDan>());
    auto& log = wallAt(hand.x + 6.0f, hand.y, "Wood").addComponent<HitLog>();
    world.step();
    bee->Hit({});
    ASSERT_TRUE(bee->EnemyDead);
    world.step();

    ninja->Button_Fi_press();
    world.run(0.5f);
    EXPECT_EQ(log.heard, std::vector<std::string>{"Hit"}) << "the shuriken flies through the dead bee";

    // With the shield on, surviving the touch would say nothing about the bee.
    ASSERT_FALSE(ninja->BVed);
    ninja->transform().setPosition(beeObject->transform().position() - glm::vec3(0, 0.5f, 0));
    // Takes away any remaining speed, so that the ninja starts the three steps beside the body
    // instead of being carried off.
    body->setVelocity({0, 0});
    world.step(3);
    EXPECT_TRUE(bee) << "its body lies there a while";
    EXPECT_FALSE(ninja->isDieing) << "a dead bee does not sting";
}

TEST_F(NinjaAbilitiesTest, TheDashCooldownRunsFromThePressAndAWallWithinOneUnitBlocksIt) {
    ninja->Button_Dash_press();
    EXPECT_TRUE(ninja->dashing);
    const float start = ninja->transform().position().x;
    // A dash lasts about 0.4 s, so 0.42 s is just past its end. The distance is compared with
    // dashSpeed * 0.4, with one unit of tolerance.
    world.run(0.42f);
    EXPECT_FALSE(ninja->dashing);
    EXPECT_NEAR(ninja->transform().position().x - start, ninja->dashSpeed * 0.4f, 1.0f);
    EXPECT_FLOAT_EQ(body->velocity().x, 0.0f) << "a dash ends with vx = 0";
    ninja->Button_Dash_press();
    EXPECT_FALSE(ninja->dashing) << "still cooling down";
    // Together with the 0.42 s already run this comes to DashCoolDown + 0.04 s after the first
    // press. A cooldown counted from the end of the dash would still be running.
    world.run(ninja->DashCoolDown - 0.42f + 0.04f);
    ninja->transform().setPosition({3, 2, 0});
    world.step();
    // The centre is 0.9 ahead and half the width is 0.25, so the face is 0.65 from the ninja's
    // position, within the one unit that blocks a dash. The dash still starts; it just covers no
    // ground.
    wallAt(ninja->transform().position().x + 0.9f, 3);
    world.step();
    ninja->Button_Dash_press();
    ASSERT_TRUE(ninja->dashing) << "ready again DashCoolDown after the first press";
    const float blockedAt = ninja->transform().position().x;
    world.run(0.4f);
    EXPECT_NEAR(ninja->transform().position().x, blockedAt, 0.05f);
}

TEST_F(NinjaAbilitiesTest, TransformingPushesUpOnTheGroundAndEndsWithItsCooldown) {
    ASSERT_TRUE(ninja->IsGrounded);
    ninja->Button_Trans_press();
    EXPECT_TRUE(ninja->isTransing);
    EXPECT_EQ(ninja->object().layer(), world.engine().service<engine::PhysicsConfig>().layer(NinjaMovementScript::kTransformedLayer));
    world.step();
    EXPECT_GT(body->velocity().y, 0.0f) << "forceUp on the ground";
    world.run(0.5f);
    ninja->Button_Trans_press();  // ending early
    EXPECT_FALSE(ninja->isTransing);
    EXPECT_EQ(ninja->object().layer(), world.engine().service<engine::PhysicsConfig>().layer(NinjaMovementScript::kNinjaLayer));
    // timeToTrans holds the moment from which the disguise may be used again. Ending early brings
    // no discount: the cooldown is counted in full from this press.
    EXPECT_NEAR(ninja->timeToTrans, ninja->now() + ninja->TransCoolDown, 1e-4f) << "the full cooldown";
    ninja->Button_Trans_press();
    EXPECT_FALSE(ninja->isTransing);

    // The duration runs out by itself.
    ninja->timeToTrans = ninja->now();
    ninja->Button_Trans_press();
    world.run(ninja->timeTrans + 0.05f);
    EXPECT_FALSE(ninja->isTransing);
}

TEST_F(NinjaAbilitiesTest, ASecondShieldRestartsTheDuration) {
    ninja->AnBV();
    world.run(2.0f);
    ninja->AnBV();
    // The first shield alone would have ended at timeBV. This check falls at timeBV + 1.9 s after
    // it, and the next one at timeBV + 2.1 s, on either side of the restarted end at timeBV + 2.
    world.run(ninja->timeBV - 0.1f);
    EXPECT_TRUE(ninja->BVed);
    world.run(0.2f);
    EXPECT_FALSE(ninja->BVed);
}

TEST_F(NinjaAbilitiesTest, DeathGuards) {
    auto* controller = world.scene().findComponent<game::MainEventsLog>();
    const int lives = controller->Life;
    // Set directly rather than by a press, so that the guard is tested without the movement and
    // cooldown of a real dash.
    ninja->dashing = true;
    ninja->NinjaBiXien();
    ninja->NinjaBiBan();
    EXPECT_FALSE(ninja->isDieing) << "a dash protects from blades and bullets";
    ninja->dashing = false;
    ninja->AnBV();
    world.step();
    ninja->NinjaBiXien();
    ninja->NinjaBiDinhDoc();
    EXPECT_FALSE(ninja->isDieing) << "so does the shield";
    ninja->NinjaDiesKillZone();
    EXPECT_TRUE(ninja->isDieing) << "a kill zone kills through the shield";
    ninja->NinjaBiTrapDam();  // a second lethal hit in the same step
    EXPECT_EQ(controller->Life, lives - 1) << "one death";
}

TEST_F(NinjaAbilitiesTest, WithLivesLeftTheNinjaIsBackAtTheCheckpoint) {
    auto* controller = world.scene().findComponent<game::MainEventsLog>();
    controller->Life = 2;
    ninja->EnterCheckPoint({5, 2.5f, 0});
    ninja->NinjaBiXien();
    // The rebirth is expected about 3 s after the death: at 2.9 s the ninja is still dying, at 3.1
    // s it is back.
    world.run(2.9f);
    EXPECT_TRUE(ninja->isDieing);
    world.run(0.2f);
    EXPECT_FALSE(ninja->isDieing);
    EXPECT_EQ(controller->Life, 1);
    EXPECT_NEAR(ninja->transform().position().x, 5.0f, 0.05f);
    EXPECT_LT(ninja->transform().position().y, 4.0f);
    EXPECT_TRUE(ninja->BVed) << "protected until 5 s after the death";
}

TEST_F(NinjaAbilitiesTest, TheLastLifeLeadsToTheOutOfLivesPath) {
    auto* controller = world.scene().findComponent<game::MainEventsLog>();
    controller->Life = 1;
    ninja->NinjaBiBan();
    EXPECT_EQ(controller->Life, 0);
    // The death schedules one of two delayed calls. With no life left it is iHetMang, and iReborn
    // must not be waiting beside it.
    EXPECT_TRUE(ninja->isInvoking("iHetMang"));
    EXPECT_FALSE(ninja->isInvoking("iReborn"));
    // Longer than the roughly 3 s after which a ninja with lives left would be back.
    world.run(3.5f);
    EXPECT_TRUE(ninja->isDieing) << "no revival without the controller's offer";
}

}  // namespace

namespace {

TEST_F(NinjaAbilitiesTest, ADashReportsItsKillsWhenItEndsAndNothingWithoutKills) {
    auto* controller = world.scene().findComponent<game::MainEventsLog>();
    ASSERT_NE(controller->AudioSource_DashOk, nullptr);
    ninja->Button_Dash_press();
    world.run(0.45f);
    EXPECT_FALSE(controller->AudioSource_DashOk->isPlaying()) << "no kills, no report";

    // Clears the cooldown of the first dash, so that a second one can start right away.
    ninja->timeToDash = ninja->now();
    ninja->Button_Dash_press();
    // Reported while the dash is on, so both count towards it. The first dash had no kills, which
    // is why the total is exactly 2.
    ninja->NinjaKilledEnemyNoRw({6, 3});
    ninja->NinjaKilledEnemyNoRw({7, 3});
    EXPECT_EQ(ninja->dashOk, 2);
    world.run(0.3f);
    EXPECT_FALSE(controller->AudioSource_DashOk->isPlaying()) << "reported when the dash ends";
    // 0.45 s after the press, just past the end of the dash; the check before it, at 0.3 s, fell
    // inside.
    world.run(0.15f);
    EXPECT_TRUE(controller->AudioSource_DashOk->isPlaying()) << "playerDashOk(2) speaks";
}

TEST_F(NinjaAbilitiesTest, TransformingOnAWallPushesAwayFromIt) {
    // The face of this wall is 0.35 to the left of the ninja's position (0.6 less half the width),
    // and the wall spans y = 4 to 7, so the ninja placed at y = 5 meets it in the air.
    Object& wall = wallAt(ninja->transform().position().x - 0.6f, 5.5f);
    wall.transform().setLocalScale({1, 1, 1});
    ninja->transform().setParent(nullptr);
    ninja->transform().setPosition({ninja->transform().position().x, 5.0f, 0});
    ninja->Button_Left_press();
    // Steps only until contact is made, because how many steps that takes depends on the movement.
    // The limit of 100 keeps a missed wall from looping forever, and the assertion below then
    // reports it.
    for (int i = 0; i < 100 && !ninja->WallTouch; ++i) world.step();
    ninja->Button_Left_release();
    ASSERT_TRUE(ninja->WallTouch);
    ASSERT_TRUE(ninja->PlayerLooksRight) << "facing away from the wall on its left";
    ninja->Button_Trans_press();
    world.step();
    EXPECT_GT(body->velocity().x, 5.0f) << "1000 units of force away from the wall";
}

TEST_F(NinjaAbilitiesTest, LettingGoOfTheCheckButtonEarlySetsNoCheckpointAndCostsNothing) {
    auto* controller = world.scene().findComponent<game::MainEventsLog>();
    controller->coin = controller->checkCoin + 100;
    controller->dM = controller->checkDm + 5;
    // enoughToCheck does not follow the amounts by itself here; the controller has to compare them
    // again after they are set directly.
    controller->CheckEnough();
    ASSERT_TRUE(controller->enoughToCheck);
    const glm::vec3 before = ninja->ActiveCheckpoint;
    const int coins = controller->coin;
    ninja->Button_Check_press();
    EXPECT_TRUE(ninja->Checking);
    // Half the required time, so the release cancels the checking before anything is set or paid.
    world.run(ninja->timeForChecking * 0.5f);
    ninja->Button_Check_release();
    EXPECT_FALSE(ninja->Checking);
    EXPECT_EQ(ninja->ActiveCheckpoint, before);
    EXPECT_EQ(controller->coin, coins);

    // The ninja must have moved before it buys, or the new checkpoint could equal the old one and
    // the comparison below would prove nothing.
    ninja->Button_Right_press();  // somewhere new
    world.run(0.3f);
    ninja->Button_Right_release();
    world.step();
    ninja->Button_Check_press();
    world.run(ninja->timeForChecking + 0.1f);
    EXPECT_FALSE(ninja->Checking) << "completed";
    EXPECT_NE(ninja->ActiveCheckpoint, before) << "a checkpoint where the ninja knelt";
    EXPECT_EQ(controller->coin, coins - controller->checkCoin) << "and its price paid";
}

}  // namespace

namespace {

TEST_F(NinjaAbilitiesTest, AbilityPressesWhileDyingDoNothing) {
    auto* controller = world.scene().findComponent<game::MainEventsLog>();
    // Enough of both currencies for a checkpoint, so a refused press is due to the dying state and
    // not to an empty purse.
    controller->coin = 5000, controller->dM = 50;
    controller->CheckEnough();
    ninja->NinjaDiesKillZone();
    world.step();
    const int flyingBefore = flying();
    ninja->Button_Fi_press();
    ninja->Button_Dash_press();
    ninja->Button_Trans_press();
    ninja->Button_Check_press();
    EXPECT_EQ(flying(), flyingBefore) << "no shuriken";
    EXPECT_TRUE(ninja->canFi);
    EXPECT_FALSE(ninja->dashing);
    // A dash that had started would have moved timeToDash into the future.
    EXPECT_LE(ninja->timeToDash, ninja->now()) << "no dash cooldown started";
    EXPECT_FALSE(ninja->isTransing);
    EXPECT_FALSE(ninja->Checking);
    EXPECT_FALSE(controller->fiGing);
    EXPECT_FALSE(controller->isFiFill || controller->isDashFill || controller->isTrans2Fill);
}

// A disguise still on when the ninja is reborn (begun while it lay dead) ends
// with the rebirth, display and all, and every ability is ready as after any death.
TEST_F(NinjaAbilitiesTest, TheRebirthEndsADisguiseStillOnAndReadiesEveryAbility) {
    auto* controller = world.scene().findComponent<game::MainEventsLog>();
    ninja->NinjaDiesKillZone();
    world.run(0.5f);
    // Called directly because Button_Trans_press does nothing while the ninja is dying.
    ninja->bienhinhxuoi();
    ASSERT_TRUE(ninja->isTransing);
    // 3.1 s after the death in total, just past the rebirth.
    world.run(2.6f);
    ASSERT_FALSE(ninja->isDieing);
    EXPECT_FALSE(ninja->isTransing);
    EXPECT_EQ(ninja->object().layer(), world.engine().service<engine::PhysicsConfig>().layer(NinjaMovementScript::kNinjaLayer));
    EXPECT_TRUE(controller->PlaySkillsCanvas->activeInHierarchy()) << "the skill buttons are back";
    EXPECT_FALSE(controller->Trans2CoolDown->object().activeInHierarchy()) << "the disguise timer is gone";
    EXPECT_LE(ninja->timeToDash, ninja->now());
    EXPECT_LE(ninja->timeToTrans, ninja->now());
    ninja->Button_Trans_press();
    EXPECT_TRUE(ninja->isTransing) << "the disguise is ready again";
}

TEST_F(NinjaAbilitiesTest, TheLatestCheckpointWinsWhetherTouchedOrPaid) {
    auto* controller = world.scene().findComponent<game::MainEventsLog>();
    // Has to cover two purchases, as buyHere is called twice below.
    controller->coin = 5000, controller->dM = 50;
    controller->CheckEnough();
    // Buys a checkpoint by holding the button past timeForChecking and returns where the ninja
    // was, for comparison with ActiveCheckpoint.
    auto buyHere = [&] {
        ninja->Button_Check_press();
        world.run(ninja->timeForChecking + 0.1f);
        EXPECT_FALSE(ninja->Checking) << "bought";
        return ninja->transform().position();
    };
    auto respawnNear = [&](glm::vec3 p) { return glm::distance(ninja->ActiveCheckpoint, p) < 0.05f; };
    const glm::vec3 paid = buyHere();
    EXPECT_TRUE(respawnNear(paid));
    const glm::vec3 touched{8.0f, 2.5f, 0.0f};
    ninja->EnterCheckPoint(touched);
    EXPECT_EQ(ninja->ActiveCheckpoint, touched) << "a touched checkpoint after a paid one";
    // Four units from the touched point, so the second purchase cannot be mistaken for it. The
    // half second that follows lets the ninja settle before it kneels.
    ninja->transform().setPosition({4.0f, 2.5f, 0.0f});
    world.run(0.5f);
    const glm::vec3 paidAgain = buyHere();
    EXPECT_TRUE(respawnNear(paidAgain)) << "a paid checkpoint after a touched one";
    EXPECT_GT(glm::distance(paidAgain, touched), 1.0f);

    ninja->NinjaDiesKillZone();
    world.run(3.1f);
    EXPECT_NEAR(ninja->transform().position().x, paidAgain.x, 0.05f) << "the respawn is the latest";
}

TEST_F(NinjaAbilitiesTest, AboutOneKillInThreeDropsADiamondAndAPlainKillReportNone) {
    constexpr int kSeeds = 600;
    const auto diamonds = [&] { return world.scene().findAllWithTag("DM").size(); };
    const glm::vec2 farAway{200.0f, 50.0f};  // out of the ninja's reach
    const std::size_t before = diamonds();
    for (int seed = 1; seed <= kSeeds; ++seed) {
        // A fixed seed for each kill makes the outcome the same on every run, so the share below
        // cannot fail by chance.
        world.engine().random().seed(std::uint64_t(seed));
        ninja->NinjaKilledEnemyNoRw(farAway);
    }
    // Compared with the earlier count rather than with zero, since the level may hold diamonds of
    // its own.
    EXPECT_EQ(diamonds(), before) << "NinjaKilledEnemyNoRw never drops one";
    for (int seed = 1; seed <= kSeeds; ++seed) {
        world.engine().random().seed(std::uint64_t(seed));
        ninja->NinjaKilledEnemy(farAway);
    }
    const double share = double(diamonds() - before) / kSeeds;
    // One third of 600 kills is 200 diamonds; the tolerance of 0.06 allows 36 either way, so 164
    // to 236 pass.
    EXPECT_NEAR(share, 33.0 / 99.0, 0.06) << "a diamond from " << share * 100 << " % of the kills";
    // Both loops add to the same counter, 600 each, and no dash ends in between to report it: 1200
    // in all.
    EXPECT_EQ(ninja->dashOk, 2 * kSeeds) << "every report counts a kill";
}

TEST_F(NinjaAbilitiesTest, ATrapHoldsTheNinjaForExactlyItsTime) {
    auto* controller = world.scene().findComponent<game::MainEventsLog>();
    struct Case {
        float seconds;
        const std::vector<AudioClip>* voices;
    };
    // The two holding times come with different sets of voice clips, so a row also checks that the
    // duration selects the right set.
    for (Case c : {Case{3.0f, &controller->AudioClip_DinhBayGau}, Case{3.5f, &controller->AudioClip_DinhBayLong}}) {
        SCOPED_TRACE(std::to_string(c.seconds) + " s");
        ninja->TrapHold(c.seconds);
        EXPECT_TRUE(ninja->Freezz);
        const AudioClip& voice = controller->AudioSource_DashOk->clip();
        EXPECT_NE(std::find(c.voices->begin(), c.voices->end(), voice), c.voices->end());
        // For 3 s this runs to 2.96 s, still held; the two steps that follow reach 3.00 s, when
        // the ninja must be free.
        world.run(c.seconds - 0.04f);
        EXPECT_TRUE(ninja->Freezz) << "still held a step before the end";
        world.step(2);
        EXPECT_FALSE(ninja->Freezz) << "released on time";
    }
}

}  // namespace
