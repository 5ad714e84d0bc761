/*
 * Plays a boss fight in simulated time and checks the boss, its spirit, the ninja and the level
 * against fixed timings and distances. Each test, or each pass of a two-case loop, builds its own
 * Arena, so no fight state passes between cases. The fight begins through Active() or the fight()
 * shortcut; after that the tests write fields such as canSeePlayer and attackStyle by hand, step
 * the world and read the result. Damage arrives as messages sent to the object, with no real
 * shuriken or dash. Positions have to be set before a step, because bodies follow their transforms
 * only then.
 */
#include "BossTestKit.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneManager.h"
#include "engine/store/Store.h"
#include "engine/ui/UiImage.h"
#include "game/GameScenes.h"
#include "game/enemies/LinhGacKG.h"
#include <cmath>

namespace {

using boss_test::Arena;

// A null part counts as hidden, so a "not shown" check proves little until the same part is also
// seen shown, as the tests below do.
bool shown(const engine::Transform* t) { return t && t->object().activeInHierarchy(); }

TEST(OrochiActivation, FirstVisitPlaysTheDialogueWithTheControlsTakenAway) {
    Arena a;
    // Pressed beforehand, so that finding it false later proves Active() released it.
    a.ninja->Btn_Right_bool = true;
    a.boss->Active();
    EXPECT_EQ(a.world.engine().store().getInt("S1"), 1) << "the dialogue is remembered at once";
    EXPECT_EQ(a.level->removed, 1);
    EXPECT_FALSE(a.ninja->Btn_Right_bool) << "the ninja stops walking";
    EXPECT_TRUE(a.boss->storyAnimationUI->object().activeInHierarchy());
    EXPECT_FALSE(shown(a.boss->HpImage.front())) << "the bar waits for the fight";
    a.world.run(7.0f);
    // EnemyDead is also true before the fight: it holds the living boss idle until the dialogue or
    // the delay is over.
    EXPECT_TRUE(a.boss->EnemyDead) << "still talking";
    EXPECT_TRUE(a.world.stepUntil([&] { return !a.boss->EnemyDead; }, 100)) << "the dialogue's end starts the fight";
    EXPECT_EQ(a.level->given, 1);
    EXPECT_TRUE(shown(a.boss->HpImage.front()));
}

TEST(OrochiActivation, ALaterVisitSkipsTheDialogueAndFightsOneSecondAfterTheTrigger) {
    Arena a;
    // The same value the first visit leaves behind, so the boss takes this arena for one already
    // visited.
    a.world.engine().store().setInt("S1", 1);
    a.boss->Active();
    for (auto* part : a.boss->HpImage) EXPECT_TRUE(shown(part)) << "the bar is shown at once";
    EXPECT_EQ(a.level->removed, 0);
    EXPECT_FALSE(a.boss->storyAnimationUI->object().activeInHierarchy());
    // The two runs bracket the one-second delay: still idle at 0.96 s, fighting by 1.02 s.
    a.world.run(0.96f);
    EXPECT_TRUE(a.boss->EnemyDead);
    a.world.run(0.06f);
    EXPECT_FALSE(a.boss->EnemyDead);
    EXPECT_EQ(a.level->given, 1);
    EXPECT_TRUE(a.boss->attacking) << "the fight opens with the summon";
}

TEST(OrochiStyles, AfterTimeWaitOutOfReachTheNextAttackIsATeleportBesideTheNinja) {
    Arena a;
    a.fight();
    // Out of the thrust's reach but within the teleport's trigger ray.
    a.place({a.bossX() + 7.0f, 0});
    a.world.step();  // the ninja's body follows its transform
    a.boss->canSeePlayer = true;
    a.boss->startTrans = true;
    // Backdates the wait so that it ran out 0.1 s ago. With now at 5 and timeWait at 2 this gives
    // 2.9, and 5 - 2.9 = 2.1 is just past the 2 s wait.
    a.boss->maxTimeWait = a.world.engine().time().now() - a.boss->timeWait - 0.1f;
    a.world.step();
    EXPECT_EQ(a.boss->attackStyle, game::OrochiBoss::Teleport);
    EXPECT_TRUE(a.boss->attacking);
    const float nx = a.ninja->transform().position().x;
    // The side is drawn, so the distance is compared without its sign: 2.5 to the left or to the
    // right both pass.
    EXPECT_NEAR(std::abs(a.boss->newpos.x - nx), 2.5f, 1e-3f);
    a.world.run(0.25f);
    EXPECT_GT(a.boss->transform().position().y, 20.0f) << "out of view between the two flashes";
    a.world.run(0.2f);
    // By 0.45 s the boss has to be down again at the spot chosen when the teleport began.
    EXPECT_NEAR(a.bossX(), a.boss->newpos.x, 1e-3f);
    EXPECT_LT(a.boss->transform().position().y, 1.0f);
}

TEST(OrochiStyles, ATeleportDestinationOutsideThePursuitStretchFallsBackToTheNinjasX) {
    Arena a;
    a.fight();
    const float nx = a.bossX() + 5.0f;
    a.place({nx, 0});
    a.boss->boderOutL->setPosition({a.bossX() - 1.0f, 0, 0});
    // Taking the boss's x as 0, the ninja stands at 5 and the stretch runs from -1 to 7. The left
    // draw, 2.5, is inside; the right draw, 7.5, is outside and becomes 5.
    a.boss->boderOutR->setPosition({nx + 2.0f, 0, 0});
    a.world.step();
    a.boss->canSeePlayer = true;
    a.boss->attackStyle = game::OrochiBoss::Teleport;
    a.world.step();
    ASSERT_TRUE(a.boss->attacking);
    // Left of the ninja is still on the stretch, right is not: only the right draw falls back.
    const float x = a.boss->newpos.x;
    EXPECT_TRUE(std::abs(x - nx) < 1e-3f || std::abs(x - (nx - 2.5f)) < 1e-3f) << x;
    // Moves the left end to 4 in the same numbers, so 2.5 is now outside as well and both draws
    // have to give the ninja's x.
    a.boss->boderOutL->setPosition({nx - 1.0f, 0, 0});
    for (int i = 0; i < 8; ++i) {  // bounded: each draw is checked
        // Lets the previous teleport play out, so that its later moves cannot disturb the
        // positions set below.
        a.world.run(2.0f);
        a.boss->attacking = false;
        a.boss->attackStyle = game::OrochiBoss::Teleport;
        a.boss->canSeePlayer = true;
        a.place({nx, 0});
        a.boss->transform().setPosition({nx - 0.5f, 0, 0});
        a.world.step();
        // The step above is there for the bodies and may change the style or the sight, so both
        // are written again right before the step that is judged.
        a.boss->attackStyle = game::OrochiBoss::Teleport;
        a.boss->canSeePlayer = true;
        a.world.step();
        ASSERT_TRUE(a.boss->attacking) << "draw " << i;
        EXPECT_NEAR(a.boss->newpos.x, nx, 1e-3f) << "draw " << i << ": both sides are off the stretch";
    }
}

TEST(OrochiStyles, TheDarkOrbStrikesUnderTheNinjaThenRestsTenSeconds) {
    Arena a(3);
    a.fight();
    a.ninja->BVed = true;  // the stand-in survives the whole fight
    const float nx = a.bossX() + 6.0f;
    a.place({nx, 0});
    a.world.step();
    a.boss->canSeePlayer = true;
    a.boss->attackStyle = game::OrochiBoss::DarkOrb;
    a.world.step();
    ASSERT_TRUE(a.boss->attacking);
    // The boss waits far above the arena during the strike; only the effect and its colliders act
    // on the ground.
    EXPECT_GT(a.boss->transform().position().y, 90.0f);
    EXPECT_EQ(a.boss->targetPosition, glm::vec3(nx, 0, 0));
    EXPECT_TRUE(a.boss->skillEff->activeInHierarchy());
    // The strike comes in two stages, counted from the cast: golemCol is off at 1.3 s and on by
    // 1.5 s, while rockCol is still off at 1.5 s and on by 2.8 s.
    a.world.run(1.3f);
    EXPECT_FALSE(shown(a.boss->golemCol));
    a.world.run(0.2f);
    EXPECT_TRUE(shown(a.boss->golemCol));
    EXPECT_FALSE(shown(a.boss->rockCol));
    a.world.run(1.3f);
    EXPECT_TRUE(shown(a.boss->rockCol));
    // The cool-down ends: the boss comes back above the struck point.
    ASSERT_TRUE(a.world.stepUntil([&] { return !a.boss->attacking; }, 300));
    EXPECT_NEAR(a.bossX(), nx, 1e-3f);
    const float back = a.world.engine().time().now();
    // timeSkill3 is a point in time, not a duration: a boss back at 20 s may not use the orb
    // before 30 s. The tolerance covers the step in which the return is noticed.
    EXPECT_NEAR(a.boss->timeSkill3, back + 10.0f, 0.03f);
    EXPECT_EQ(a.boss->attackStyle, game::OrochiBoss::Thrust);
    a.world.run(1.5f);
    EXPECT_FALSE(shown(a.boss->golemCol));
    EXPECT_FALSE(shown(a.boss->rockCol));
    // Keep the fight going at close range for ten seconds: no dark orb.
    int styles[4] = {};
    // Stops 0.05 s short of the limit, since an orb chosen right at the limit would be allowed and
    // would fail the check wrongly.
    for (int i = 0; a.world.engine().time().now() < a.boss->timeSkill3 - 0.05f; ++i) {
        ASSERT_LT(i, 2000) << "the ten seconds never ran out";
        // Placing the ninja 1.5 units ahead, on the side the boss faces, before every step keeps
        // it close however the boss moves.
        a.place({a.bossX() + 1.5f * a.boss->dir.x, 0});
        a.boss->canSeePlayer = true;
        a.world.step();
        // The clamp keeps an unexpected style from writing outside the four counters.
        ++styles[std::clamp(a.boss->attackStyle, 0, 3)];
        EXPECT_NE(a.boss->attackStyle, game::OrochiBoss::DarkOrb);
    }
    // Shows that the loop really ran and saw attacks; an empty loop would otherwise pass as "no
    // dark orb".
    EXPECT_GT(styles[0], 0);
}

TEST(OrochiStyles, TheLandingBlastKillsSoldiersAndBurnsAnUnshieldedNinja) {
    // A new arena for each case starts chay at zero, so the count belongs to this blast alone.
    for (bool shield : {false, true}) {
        Arena a;
        a.fight();
        auto* o = a.world.scene().instantiate(a.world.engine().loader().loadTemplate("LinhGacKG"), {a.bossX() + 2.0f, 0, 0});
        auto* soldier = o->getComponent<game::LinhGacKG>();
        soldier->PlayerScript = a.ninja;
        auto* far = a.world.scene().instantiate(a.world.engine().loader().loadTemplate("LinhGacKG"), {a.bossX() - 8.0f, 0, 0});
        auto* farSoldier = far->getComponent<game::LinhGacKG>();
        farSoldier->PlayerScript = a.ninja;
        a.place({a.bossX() - 1.5f, 0});
        a.ninja->BVed = shield;
        // The blast is called directly, without a teleport, so the bodies need this step first to
        // reach the places just given to them.
        a.world.step();
        a.boss->RoiXuong();
        EXPECT_TRUE(soldier->EnemyDead) << "shield " << shield;
        EXPECT_FALSE(farSoldier->EnemyDead) << "out of the blast";
        EXPECT_EQ(a.ninja->chay, shield ? 0 : 1) << "shield " << shield;
        EXPECT_EQ(a.boss->hp, a.boss->maxHP) << "its own blast leaves the boss whole";
    }
}

TEST(OrochiDamage, ADashCostsFiveHitPointsOncePerSecond) {
    Arena a;
    a.fight();
    const int before = a.boss->hp;
    for (int i = 0; i < 20; ++i) {  // every step of one dash overlaps the boss
        a.boss->object().sendMessage("DashOver");
        a.world.step();
    }
    EXPECT_EQ(a.boss->hp, before - 5);
    // The twenty steps above have used up part of the second; 0.7 s more carries the clock past
    // it.
    a.world.run(0.7f);
    a.boss->object().sendMessage("DashOver");
    EXPECT_EQ(a.boss->hp, before - 10) << "a second later a new dash counts";
}

TEST(OrochiDamage, ABossOnThreeSurvivesADashBelowZeroAndDiesOnTheNextShuriken) {
    Arena a;
    // The ending scene has to be registered before the kill, or the change to it five seconds
    // later would find nothing to load.
    game::registerGameScenes(a.world.engine());
    a.fight();
    a.boss->hp = 3;
    a.boss->object().sendMessage("DashOver");
    // A dash subtracts its 5 without testing for death: 3 - 5 = -2 and the boss fights on. The
    // next "Hit" does test, kills it and sets the hit points to 0.
    EXPECT_EQ(a.boss->hp, -2);
    EXPECT_FALSE(a.boss->EnemyDead);
    a.boss->object().sendMessage("Hit", glm::vec2(0, 1));
    EXPECT_TRUE(a.boss->EnemyDead);
    EXPECT_EQ(a.boss->hp, 0);
    EXPECT_EQ(a.ninja->kills, 0) << "the boss's death is not counted as a kill";
    EXPECT_TRUE(a.soul->EnemyDead) << "the spirit dies with it";
    EXPECT_EQ(a.level->defeated, 1) << "the level saves its run at the kill";
    // Brackets the five-second delay: the old scene at 4.9 s, the ending by 5.2 s.
    a.world.run(4.9f);
    EXPECT_NE(a.world.scene().name(), "cotend");
    a.world.run(0.3f);
    EXPECT_EQ(a.world.scene().name(), "cotend") << "the ending story 5 s after the kill";
}

TEST(OrochiDamage, GoldenShurikensAndExplosionsDoNotHurtTheBoss) {
    Arena a;
    a.fight();
    const int before = a.boss->hp;
    a.boss->object().sendMessage("Hit2", glm::vec2(0, 1));
    a.boss->object().sendMessage("Exp");
    EXPECT_EQ(a.boss->hp, before);
    // The control case: an ordinary shuriken still costs one point, so the two messages above were
    // ignored and the boss was not simply beyond harm.
    a.boss->object().sendMessage("Hit", glm::vec2(0, 1));
    EXPECT_EQ(a.boss->hp, before - 1);
}

TEST(OrochiDamage, TheBarFollowsTheHitPointsInAThirdOfASecond) {
    Arena a;
    a.fight();
    EXPECT_FLOAT_EQ(a.boss->hpOrochiFill->fillAmount(), 1.0f);
    const int maxHp = a.boss->maxHP;
    for (int i = 0; i < 10; ++i) a.boss->object().sendMessage("Hit", glm::vec2(0, 1));
    EXPECT_EQ(a.boss->hpcu, maxHp - 10);
    a.world.run(0.1f);
    const float mid = a.boss->hpOrochiFill->fillAmount();
    EXPECT_LT(mid, 1.0f);
    // With 100 hit points the bar has to be between 0.9 and 1.0 here, on its way and not jumping.
    // The cast comes before the division, which would otherwise give 0 in whole numbers.
    EXPECT_GT(mid, float(maxHp - 10) / maxHp);
    a.world.run(0.3f);
    EXPECT_NEAR(a.boss->hpOrochiFill->fillAmount(), float(maxHp - 10) / maxHp, 1e-4f);
}

TEST(OrochiSpirit, TenShurikensOrOneDashKillItAndTheBossSummonsItAgain) {
    Arena a;
    a.fight();
    ASSERT_FALSE(a.soul->EnemyDead) << "summoned when the fight starts";
    // Both fields are set, since the spirit comes back with maxHp and the check after its return
    // expects 10.
    a.soul->hp = a.soul->maxHp = 10;  // the rule, whatever the lair's own spirit is given
    for (int i = 0; i < 9; ++i) a.soul->object().sendMessage("Hit", glm::vec2(0, 1));
    EXPECT_FALSE(a.soul->EnemyDead);
    a.soul->object().sendMessage("Hit", glm::vec2(0, 1));
    EXPECT_TRUE(a.soul->EnemyDead) << "the tenth shuriken";
    // A dead spirit is parked far outside the arena until it is summoned again.
    EXPECT_EQ(a.soul->transform().position(), glm::vec3(100, 100, 0));
    // Back after timeToRespaw and the summon animation.
    a.world.run(a.soul->timeToRespaw + 2.5f);
    ASSERT_FALSE(a.soul->EnemyDead);
    EXPECT_EQ(a.soul->hp, 10) << "back with its full hit points";
    a.soul->object().sendMessage("DashOver");
    EXPECT_TRUE(a.soul->EnemyDead) << "a dash kills it at once";
}

// The spirit, the orb and the ground strike live in the level, not on the boss:
// the boss walking, or vanishing upward to teleport, does not carry them along.
TEST(OrochiSpirit, TheSpiritAndTheGroundStrikeStayPutWhenTheBossMoves) {
    Arena a;
    a.fight();
    a.soul->EnemyAwake = false;
    a.soul->WakeTest();  // the ninja is far: the spirit waits where it was summoned
    ASSERT_FALSE(a.soul->EnemyAwake);
    const glm::vec3 spirit = a.soul->transform().position();
    const glm::vec3 strike = a.boss->skillEff->transform().position();
    // Moves the boss sideways and upward at once. A child object would shift by the same offset,
    // so the exact comparisons below catch any parenting to the boss.
    a.boss->transform().setPosition(a.boss->transform().position() + glm::vec3(4.0f, 30.0f, 0.0f));
    a.world.step();
    EXPECT_EQ(a.soul->transform().position(), spirit);
    EXPECT_EQ(a.boss->skillEff->transform().position(), strike);
}

TEST(OrochiSpirit, ItStingsTheNinjaUnlessTheNinjaIsDashing) {
    for (bool dashing : {true, false}) {
        Arena a;
        a.fight();
        a.ninja->dashing = dashing;
        // Two kinematic bodies never touch: the real ninja is a dynamic body.
        auto* body = a.ninja->object().getComponent<engine::Rigidbody2D>();
        body->setBodyType(engine::BodyType::Dynamic);
        // A dynamic body would otherwise fall during the three seconds, away from the spirit's
        // path.
        body->setGravityScale(0.0f);
        a.place({a.bossX() - 10.0f, 0.0f});
        a.soul->transform().setPosition({a.bossX() - 7.0f, 0.75f, 0.0f});
        a.world.run(3.0f);  // time to fly the three units
        // Proves that the spirit did reach the dashing ninja, so the missing sting comes from the
        // dash and not from a spirit that never arrived.
        if (dashing) EXPECT_LT(glm::distance(glm::vec2(a.soul->transform().position()), glm::vec2(a.ninja->transform().position())), 1.0f);
        EXPECT_EQ(a.ninja->muoiDot, dashing ? 0 : 1) << "dashing " << dashing;
    }
}

}  // namespace
