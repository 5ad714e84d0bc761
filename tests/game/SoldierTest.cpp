#include "SoldierTestKit.h"
#include "game/enemies/LinhCamKiem.h"
#include "game/enemies/LinhDash.h"
#include "game/enemies/LinhGacKG.h"
#include "game/enemies/LinhGacKK.h"
#include "game/enemies/LinhGacSung.h"
#include "game/enemies/LinhGai.h"
#include "game/enemies/LinhNemBom.h"
#include "game/enemies/Boom.h"
#include <cmath>
#include <functional>

using soldier_test::Yard;

namespace {

// Null when the soldier has no Animator. The figure is the object the Animator sits on, and
// sleeping switches that object off.
engine::Object* figureOf(game::LinhBo& s) { return s.anim ? &s.anim->object() : nullptr; }

TEST(Soldier, SleepsMoreThan35UnitsFromTheNinjaAndCastsNoRaysAsleep) {
    struct Case {
        float offset;  // ninja x minus soldier x
        bool awake;
    };
    // The limit is inclusive on both sides: 35 and -35 keep the soldier awake, 35.25 and -35.25 do
    // not. Quarter units are exact in a float, so no rounding blurs the boundary.
    const Case cases[] = {{35.0f, true}, {-35.0f, true}, {35.25f, false}, {-35.25f, false}, {0.5f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        Yard yard;
        auto& s = yard.soldier<game::LinhGacKG>("LinhGacKG", {0, 0});
        s.speed = 0;  // stays exactly where it stands
        yard.world.step();
        // A pursuit stretch wide enough that an awake soldier looks for the ninja.
        s.boderOutL->setPosition({-40, 0, 0});
        s.boderOutR->setPosition({40, 0, 0});
        yard.place({c.offset, 0});
        yard.world.step(3);
        EXPECT_EQ(s.active, c.awake);
        EXPECT_EQ(figureOf(s)->activeSelf(), c.awake);
        EXPECT_EQ(s.anim->enabled(), c.awake);
        // A kinematic body ignores gravity and pushes, so a sleeping soldier holds its place.
        EXPECT_EQ(s.object().getComponent<engine::Rigidbody2D>()->isKinematic(), !c.awake);
        // The counter only makes sense as a difference: rays cast before the soldier fell asleep
        // are already in it, so it is sampled once the state has settled.
        const auto rays = s.raysCast();
        yard.world.step(20);
        if (c.awake) EXPECT_GT(s.raysCast(), rays);
        else EXPECT_EQ(s.raysCast(), rays) << "an asleep soldier casts no rays";
    }
}

// The ninja goes to 60, well past the 35-unit limit, and comes back. Waking has to restore both
// the field and the Animator's parameter, since restoring up alone would leave the figure with its
// shield lowered.
TEST(Soldier, TheShieldBearerWakesWithItsShieldUp) {
    Yard yard;
    auto& s = yard.soldier<game::LinhGai>("LinhGai", {0, 0});
    yard.place({6, 0});
    yard.world.step(2);
    s.HaKhien();
    ASSERT_FALSE(s.up);
    EXPECT_FALSE(s.anim->getBool("Up"));
    yard.place({60, 0});
    yard.world.step(2);
    ASSERT_FALSE(s.active);
    yard.place({6, 0});
    yard.world.step(2);
    EXPECT_TRUE(s.active);
    EXPECT_TRUE(s.up);
    EXPECT_TRUE(s.anim->getBool("Up")) << "the figure shows the shield raised again";
}

TEST(Soldier, ANinjaAtHeight30IsNeverNoticedAndOneClimbingThereIsGivenUp) {
    Yard yard;
    auto& s = yard.soldier<game::LinhCamKiem>("LinhCamKiem", {0, 0});
    s.speed = 0;
    yard.place({-3, 30.0f});
    yard.world.step(100);
    EXPECT_FALSE(s.canSeePlayer) << "at 30 the ninja is out of notice";
    yard.place({-3, 29.9f});
    yard.world.step(2);
    ASSERT_TRUE(s.canSeePlayer) << "just below it, the sight ray finds it";
    yard.place({-3, 30.0f});
    // A single step must end the pursuit and clear Follow with it, although the ninja has moved up
    // by only 0.1.
    yard.world.step(1);
    EXPECT_FALSE(s.canSeePlayer);
    EXPECT_FALSE(s.anim->getBool("Follow"));
}

TEST(Soldier, TheDisguiseEndsEveryPursuitInTheSameStepButTheSilentSwordsmans) {
    struct Case {
        const char* kind;
        std::function<game::LinhBo&(Yard&)> make;
        bool keepsPursuing;
    };
    // The tag argument only carries the type, which decltype recovers; the temporary soldier is
    // thrown away. The returned function spawns the real one in the yard it is given, so each case
    // gets its own.
    auto of = [](auto tag, const char* name) {
        using T = decltype(tag);
        return [name](Yard& y) -> game::LinhBo& { return y.soldier<T>(name, {0, 0}); };
    };
    const Case cases[] = {{"LinhGai", of(game::LinhGai{}, "LinhGai"), false},
                          {"LinhGacKK", of(game::LinhGacKK{}, "LinhGacKK"), false},
                          {"LinhGacKG", of(game::LinhGacKG{}, "LinhGacKG"), false},
                          {"LinhCamKiem", of(game::LinhCamKiem{}, "LinhCamKiem"), false},
                          {"LinhGacSung", of(game::LinhGacSung{}, "LinhGacSung"), false},
                          {"LinhDash", of(game::LinhDash{}, "LinhDash"), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Yard yard;
        game::LinhBo& s = c.make(yard);
        yard.place({-5.5f, 0});
        yard.ninja->BVed = true;  // the chargers' spears do nothing to it
        int steps = 0;
        // The kinds may take different times to notice the ninja, so this steps until it happens.
        // The cap of 50 makes a soldier that never notices fail the assertion below instead of
        // looping forever.
        for (; !s.canSeePlayer && steps < 50; ++steps) yard.world.step();
        ASSERT_TRUE(s.canSeePlayer) << "never noticed the ninja in front of it";
        // Set between two steps, so exactly one step separates the disguise from the check.
        yard.ninja->isTransing = true;
        yard.world.step(1);
        EXPECT_EQ(s.canSeePlayer, c.keepsPursuing);
    }
}

TEST(Soldier, AnAttackLeavesTheSoldierStandingForTheAttackTime) {
    for (const char* kind : {"LinhCamKiem", "LinhGacSung"}) {
        SCOPED_TRACE(kind);
        Yard yard;
        // The cast gives both arms of the conditional one common type, LinhBo&, to which the
        // second arm then converts.
        game::LinhBo& s = std::string(kind) == "LinhGacSung"
                              ? static_cast<game::LinhBo&>(yard.soldier<game::LinhGacSung>(kind, {0, 0}))
                              : yard.soldier<game::LinhCamKiem>(kind, {0, 0});
        yard.place({-1.0f, 0});
        int steps = 0;
        for (; !s.attacking && steps < 100; ++steps) yard.world.step();
        ASSERT_TRUE(s.attacking) << "never attacked a ninja within its reach";
        // With its target gone from reach, a soldier that was free to move would show it as a
        // change in x.
        yard.place({-12.0f, 0});  // the ninja leaves the stretch
        const float x = s.transform().position().x;
        // The two runs bracket the attack time: still attacking after 1.9 s, finished after 2.1 s.
        yard.world.run(1.9f);
        EXPECT_TRUE(s.attacking);
        EXPECT_FLOAT_EQ(s.transform().position().x, x) << "it stands still through the cool-down";
        yard.world.run(0.2f);
        EXPECT_FALSE(s.attacking);
    }
}

TEST(Soldier, ARaisedShieldTurnsSlashesAndShotsIntoSparksAndTheSpearIntoNothing) {
    Yard yard;
    auto& sword = yard.soldier<game::LinhCamKiem>("LinhCamKiem", {0, 0});
    auto& gun = yard.soldier<game::LinhGacSung>("LinhGacSung", {0.2f, 0});
    auto& guard = yard.soldier<game::LinhGacKG>("LinhGacKG", {0.4f, 0});
    yard.place({-1.0f, 0});
    yard.world.step(2);  // all three face the ninja
    yard.ninja->BVed = true;
    // An effect is shown by moving its object to the spot, so a changed position is the evidence
    // that it was played.
    const glm::vec3 before = yard.sparks->transform().position();
    sword.Chem();
    EXPECT_NE(yard.sparks->transform().position(), before) << "sparks where the blade met the shield";
    gun.Ban();
    guard.Xien();
    EXPECT_EQ(yard.ninja->xien + yard.ninja->ban, 0);
    EXPECT_EQ(yard.level->chemK, 1) << "the slash is heard, hit or not";
    EXPECT_GE(yard.level->chem, 1);
    // The same soldier fires again with only the shield flag changed, which shows that the flag
    // alone stopped the first shot.
    yard.ninja->BVed = false;
    gun.Ban();
    EXPECT_EQ(yard.ninja->ban, 1);

    // A second yard keeps the counters and effect positions of the first half out of the charge's
    // result.
    Yard open;
    auto& charger = open.soldier<game::LinhGacKK>("LinhGacKK", {0, 0});
    open.ninja->BVed = true;
    open.place({-1.0f, 0});
    const glm::vec3 blood = open.blood->transform().position(), sparks = open.sparks->transform().position();
    // Forty steps are time enough to notice and charge. The canSeePlayer check below rules out a
    // pass that comes merely from the soldier never having seen the ninja.
    open.world.step(40);
    EXPECT_TRUE(charger.canSeePlayer);
    EXPECT_EQ(open.ninja->xien, 0);
    EXPECT_EQ(open.blood->transform().position(), blood);
    EXPECT_EQ(open.sparks->transform().position(), sparks) << "a charge into a shield makes nothing at all";
    open.ninja->BVed = false;
    open.world.step(2);
    EXPECT_EQ(open.ninja->xien, 1) << "the spear goes home once the shield is down";
}

// The chance that one shuriken kills outright, pooled over several seeds.
TEST(Soldier, CriticalKillsAtTheControllersCritExtremes) {
    struct Case {
        bool shieldBearer;
        int controllerCrit;
        int chanceIn99;
    };
    // The guard's chance is the controller's crit plus 1, so 6 gives 7 in 99. The shield bearer's
    // is crit minus 29 and never below 0: 35 gives 6, 30 gives 1 and 6 gives none.
    const Case cases[] = {{false, 6, 7}, {false, 35, 36}, {true, 6, 0}, {true, 30, 1}, {true, 35, 6}};
    constexpr int kSeeds = 6, kShots = 990;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.shieldBearer ? "LinhGai" : "LinhGacKG") << " crit " << c.controllerCrit);
        int criticals = 0;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            Yard yard(std::uint64_t(seed) * 7919u, c.controllerCrit);
            game::LinhBo& s = c.shieldBearer ? static_cast<game::LinhBo&>(yard.soldier<game::LinhGai>("LinhGai", {0, 0}))
                                             : yard.soldier<game::LinhGacKG>("LinhGacKG", {0, 0});
            yard.world.step();
            for (int shot = 0; shot < kShots; ++shot) {
                // Both fields are reset before each shot. A soldier left dead would be counted
                // again for the shots after it, and with 1000 hp ordinary damage cannot kill, so a
                // death here is a critical one.
                s.EnemyDead = false;
                s.hp = 1000;
                s.Hit({0, 0});
                criticals += s.EnemyDead ? 1 : 0;
            }
        }
        // The tolerance is four standard deviations of the pooled rate plus a small margin. For 7
        // in 99 over 5940 shots that is about 0.0707 plus or minus 0.014.
        const double rate = double(criticals) / double(kSeeds * kShots), expected = c.chanceIn99 / 99.0;
        // A zero chance is compared exactly, because the margin of 0.001 alone would let 5
        // criticals in 5940 shots pass.
        if (c.chanceIn99 == 0) EXPECT_EQ(criticals, 0);
        else EXPECT_NEAR(rate, expected, 4.0 * std::sqrt(expected * (1 - expected) / (kSeeds * kShots)) + 1e-3);
    }
}

TEST(Soldier, TheSilentSwordsmanNeverDiesCritically) {
    // By the guard's rule in the test above, a crit of 98 would mean 99 chances in 99, so an
    // ordinary guard would die at the first shuriken. This one must use up its 3 hp.
    Yard yard(3, 98);
    auto& s = yard.soldier<game::LinhDash>("LinhDash", {0, 0});
    s.hp = 3;
    yard.world.step();
    s.Hit({0, 0});
    s.Hit({0, 0});
    EXPECT_FALSE(s.EnemyDead);
    s.Hit({0, 0});
    EXPECT_TRUE(s.EnemyDead) << "the third shuriken";
    EXPECT_EQ(yard.level->critHud, 0);
}

TEST(Soldier, OneKillReportWhateverMixOfHitsLandsInOneStep) {
    using Hits = std::function<void(game::LinhBo&)>;
    // Each mix goes on hitting after a blow that can already kill, so the later hits land on a
    // dead soldier. The last one also sends Exp as a message, the way in for callers that hold
    // only the object.
    const std::pair<const char*, Hits> mixes[] = {
        {"shurikens", [](game::LinhBo& s) { for (int i = 0; i < 5; ++i) s.Hit({0, 0}); }},
        {"dash and blast", [](game::LinhBo& s) { s.DashOver(); s.Exp(); s.DashOver(); }},
        {"golden then all", [](game::LinhBo& s) { s.Hit2({0, 0}); s.Hit({0, 0}); s.Exp(); s.DashOver(); s.Hit2({0, 0}); }},
        {"shuriken then blasts", [](game::LinhBo& s) { s.Hit({0, 0}); s.Exp(); s.object().sendMessage("Exp"); }},
    };
    for (auto& [name, hits] : mixes) {
        SCOPED_TRACE(name);
        Yard yard;
        auto& s = yard.soldier<game::LinhCamKiem>("LinhCamKiem", {0, 0});
        s.hp = 1;
        yard.world.step();
        hits(s);
        yard.world.step();
        // A kill is counted in one of two counters depending on the reward. Their sum must be 1,
        // which catches a missed report as well as a doubled one.
        EXPECT_EQ(yard.ninja->kills + yard.ninja->killsNoReward, 1);
    }
}

TEST(Soldier, TheShieldBearerNeverGivesADiamondAndItsCorpseStays) {
    Yard yard;
    auto& gai = yard.soldier<game::LinhGai>("LinhGai", {0, 0});
    auto& guard = yard.soldier<game::LinhGacKG>("LinhGacKG", {3, 0});
    yard.world.step();
    gai.Exp();
    guard.Exp();
    EXPECT_EQ(yard.ninja->killsNoReward, 1) << "the shield bearer's kill: no reward";
    EXPECT_EQ(yard.ninja->kills, 1) << "the guard's: with the diamond chance";
    yard.world.run(3.2f);
    EXPECT_FALSE(gai.object().isDestroyed()) << "the corpse stays";
    EXPECT_FALSE(gai.anim->enabled()) << "frozen in its last pose";
    EXPECT_EQ(gai.object().transform().find("Shield"), nullptr) << "the shield is taken away";
}

// Each test gets a fresh yard with one bomb thrower, and probes where it throws and how hard.
class BombThrower : public ::testing::Test {
protected:
    Yard yard;
    game::LinhNemBom& thrower(bool facesLeft) {
        auto& t = yard.soldier<game::LinhNemBom>("LinhNemBom", {0, 0});
        t.nhinTrai = facesLeft;
        // The far limit has to lie on the side the thrower faces, so it moves to the right for
        // that case. Facing and limit are both set before the first step, so the thrower never
        // updates with only one of them changed.
        if (!facesLeft) t.outL->setLocalPosition({14, 0, 0});
        yard.world.step();
        return t;
    }
    // Whether it starts a throw at a ninja standing at x.
    bool throwsAt(game::LinhNemBom& t, float x) {
        // Puts the last throw far in the past, so no cool-down from an earlier case can hold this
        // one back. A new value after the step is the sign that a throw has begun.
        t.nemTime = -1000.0f;
        yard.place({x, 0});
        const float before = t.nemTime;
        yard.world.step();
        return t.nemTime != before;
    }
};

TEST_F(BombThrower, ThrowsOnlyBetweenItsHandLessOneAndItsFarLimit) {
    auto& left = thrower(true);
    const float hand = left.startPoint->position().x;
    struct Case {
        float x;
        bool throws;
    };
    // Facing left, the ninja must be strictly between xMax and one unit left of the hand. Both
    // ends are excluded: hand - 1 gives no throw, hand - 1.05 does.
    const Case cases[] = {{hand - 1.0f, false}, {hand - 1.05f, true}, {left.xMax + 0.05f, true}, {left.xMax, false},
                          {hand + 2.0f, false}};
    for (const Case& c : cases) EXPECT_EQ(throwsAt(left, c.x), c.throws) << "ninja at " << c.x - hand << " from the hand";
}

TEST_F(BombThrower, FacingRightItThrowsEvenAtANinjaJustBehindItsHand) {
    auto& right = thrower(false);
    const float hand = right.startPoint->position().x;
    ASSERT_GT(hand, 0.0f) << "the hand is on the side it faces";
    ASSERT_GT(right.xMax, hand) << "its far limit is ahead";
    struct Case {
        float x;
        bool throws;
    };
    // The bound is hand - 1 here too, but facing right it is the near end of the range. A ninja
    // 0.95 behind the hand is therefore still thrown at, and one exactly 1 behind is not.
    const Case cases[] = {{hand - 0.95f, true}, {hand - 1.0f, false}, {right.xMax - 0.05f, true}, {right.xMax, false}};
    for (const Case& c : cases) EXPECT_EQ(throwsAt(right, c.x), c.throws) << "ninja at " << c.x - hand << " from the hand";
    EXPECT_EQ(right.aim(hand - 0.5f), 0.0f) << "behind the hand: the bomb is dropped";
}

TEST_F(BombThrower, TheAimGrowsUntilTheLobReachesTheNinjaAndDropsABombBehindTheHand) {
    auto& left = thrower(true);
    const float hand = left.startPoint->position().x;
    const float near = left.aim(hand - 3.0f), far = left.aim(hand - 9.0f);
    EXPECT_GT(near, 0.0f);
    EXPECT_GT(far, near);
    EXPECT_LE(far, game::LinhNemBom::kMaxForce);
    EXPECT_EQ(left.aim(hand + 0.5f), 0.0f);

    // Behind the hand the aim is 0, so the bomb leaves with almost no sideways speed and simply
    // falls.
    yard.place({hand + 0.5f, 0});
    left.Nem();
    yard.world.step();
    auto bombs = yard.world.scene().findComponents<game::Boom>();
    ASSERT_EQ(bombs.size(), 1u);
    EXPECT_NEAR(bombs[0]->object().getComponent<engine::Rigidbody2D>()->velocity().x, 0.0f, 0.05f);

    yard.place({hand - 5.0f, 0});
    left.Nem();
    // The force is a positive amount even when throwing left; the direction shows up only in the
    // sign of the bomb's velocity.
    ASSERT_GT(left.force, 0.0f);
    yard.world.step();
    bombs = yard.world.scene().findComponents<game::Boom>();
    // The first bomb is still in the scene, so the new one is the second in the list.
    ASSERT_EQ(bombs.size(), 2u);
    EXPECT_LT(bombs[1]->object().getComponent<engine::Rigidbody2D>()->velocity().x, -0.5f) << "thrown toward the ninja";
}

}  // namespace
