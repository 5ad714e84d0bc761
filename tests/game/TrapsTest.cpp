/*
 * Runs the traps, containers and pickups of the TrapYard scene against the real ninja and level
 * controller. SetUp loads the scene and lets it run for two seconds; a test then moves the ninja
 * to a trap's place in the map, or places an object from a template, and steps the world. The
 * outcome is read from the public fields of the trap and the ninja, and the manner of death from
 * the corpse's effects. The coordinates in the tests are positions in that map, so moving
 * something there means changing them here.
 */
#include "engine/anim/Animator.h"
#include "engine/core/SceneManager.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/GameScenes.h"
#include "game/level/CaiLo.h"
#include "game/level/DatTut.h"
#include "game/level/NinjaCollectible.h"
#include "game/level/Trap2Childrent.h"
#include "game/level/Trap7.h"
#include "game/level/TrapBayGau.h"
#include "game/level/TrapLong.h"
#include "game/level/TrapMay.h"
#include "game/level/TrapSet.h"
#include "game/play/MainEventsLog.h"
#include "game/player/NinjaMovementScript.h"
#include "game/player/Ragdoll.h"
#include "game/player/XacChetChay.h"
#include "support/TestWorld.h"
#include <gtest/gtest.h>
#include <map>

using namespace engine;
using game::NinjaMovementScript;

namespace {

// The trap sandbox with the real ninja, level controller and effects.
class TrapsTest : public ::testing::Test {
protected:
    testing_support::TestWorld world;
    NinjaMovementScript* ninja = nullptr;
    game::MainEventsLog* level = nullptr;

    // The order matters: scenes are registered before loadNow can find one by name, and the
    // components are looked up only once the scene exists. The final run gives the ninja time to
    // settle before a test moves it.
    void SetUp() override {
        game::registerGameScenes(world.engine());
        ASSERT_TRUE(world.engine().scenes().loadNow("TrapYard")) << world.engine().scenes().lastError();
        ninja = world.scene().findComponent<NinjaMovementScript>();
        level = world.scene().findComponent<game::MainEventsLog>();
        ASSERT_NE(ninja, nullptr);
        world.run(2.0f);
    }
    Object& place(const std::string& templ, glm::vec2 at) {
        Object* o = world.scene().instantiate(world.engine().loader().loadTemplate(templ), {at, 0});
        // Throws because gtest's fatal assertions can only be used in functions that return void,
        // and this one returns a reference.
        if (!o) throw std::runtime_error("no template " + templ);
        return *o;
    }
    void moveNinja(glm::vec2 to) {
        // Detached first, since a ninja still parented to a moving object would go on being
        // carried by it. The velocity is cleared below so that an earlier fall does not continue
        // at the new place.
        ninja->transform().setParent(nullptr);
        ninja->transform().setPosition({to, 0});
        ninja->object().getComponent<Rigidbody2D>()->setVelocity({0, 0});
    }
    template <class T>
    T* nearest(float x) {
        // Distance is measured along x only, and the first found wins a tie. The result is null
        // when the scene holds no such component.
        T* best = nullptr;
        for (T* t : world.scene().findComponents<T>())
            if (!best || std::abs(t->transform().position().x - x) < std::abs(best->transform().position().x - x)) best = t;
        return best;
    }
    // A map object by its name in the map (the loader adds "#<id>"), active or not.
    Object* named(const std::string& name) {
        // Matches a prefix that includes the "#", so asking for "Jar" does not return
        // "JarBigBag#3". The first match wins.
        for (auto& o : world.scene().objects())
            if (o->name().rfind(name + "#", 0) == 0) return o.get();
        return nullptr;
    }
    // How the ninja died, read from its corpse or its ragdoll.
    std::string deathKind() {
        // The first matching sign decides. An emitter counts while it plays or while its particles
        // are still alive, so a short burst is recognised after it has stopped. The "?" stands for
        // a death with none of these signs, which then shows up in the failed comparison.
        if (!ninja->isDieing) return "alive";
        game::XacChetChay* corpse = ninja->caiXac;
        if (corpse->startRun) return "Chay";
        if (corpse->SetGiat->isPlaying() || corpse->SetGiat->particleCount() > 0) return "Giat";
        if (corpse->MauXanh->isPlaying() || corpse->MauXanh->particleCount() > 0) return "Doc";
        if (corpse->MauDo->isPlaying() || corpse->MauDo->particleCount() > 0) return "Xien";
        if (world.scene().findComponent<game::Ragdoll>()) return "ragdoll";
        return "?";
    }
    // Steps until the ninja dies or the time runs out.
    void runUntilDead(float seconds) {
        // Counts in steps of 0.02 s, so 6 seconds are 300 steps. Stopping at the step of death
        // keeps the corpse's effects fresh for deathKind.
        for (int i = 0; i < int(seconds / 0.02f) && !ninja->isDieing; ++i) world.step();
    }
};

// The trap's name only labels the test; what picks the trap is the place where the ninja stands.
// The kind must be one of the strings deathKind returns.
struct DeadlyCase {
    const char* trap;
    glm::vec2 stand;
    const char* kind;
};

// TrapsTest already derives from gtest's Test, so the parameter comes in through
// WithParamInterface, not TestWithParam, which would bring in a second Test base.
class DeadlyTrapTest : public TrapsTest, public ::testing::WithParamInterface<DeadlyCase> {};

TEST_P(DeadlyTrapTest, KillsTheNinjaStandingInItsWayWithItsOwnDeath) {
    moveNinja(GetParam().stand);
    runUntilDead(6.0f);
    EXPECT_EQ(deathKind(), GetParam().kind);
}

// The last argument names each test after its trap. Such names must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    TrapYard, DeadlyTrapTest,
    ::testing::Values(DeadlyCase{"SpringSpikes", {10, 2.1f}, "ragdoll"}, DeadlyCase{"Saw", {33, 3.2f}, "ragdoll"},
                      DeadlyCase{"FlameJet", {44, 2.1f}, "Chay"}, DeadlyCase{"TwinFlameJet", {55.4f, 2.1f}, "Chay"},
                      DeadlyCase{"LightningBeam", {70, 2.1f}, "Giat"}, DeadlyCase{"StormCloud", {84, 2.1f}, "Giat"},
                      DeadlyCase{"CageSpearman", {110, 2.1f}, "Xien"},
                      DeadlyCase{"PoisonPillar", {122.7f, 1.6f}, "Doc"}, DeadlyCase{"PoisonSpout", {134, 2.1f}, "Doc"}),
    [](const auto& info) { return std::string(info.param.trap); });

TEST_F(TrapsTest, ABearTrapHoldsTheNinjaForItsHoldTimeFollowingItThenBreaks) {
    auto* trap = nearest<game::TrapBayGau>(95);
    moveNinja({95, 2.1f});
    world.step(5);
    ASSERT_TRUE(trap->actived);
    EXPECT_TRUE(ninja->Freezz);
    ninja->transform().setPosition({95.3f, 2.1f, 0});
    world.step(2);
    EXPECT_NEAR(trap->transform().position().x, ninja->transform().position().x, 0.05f) << "it follows the ninja";
    // Seven steps, 0.14 s, have passed since the ninja arrived, so this ends at most 0.06 s before
    // the hold time is up. The run of 0.3 s further down then carries the test past it.
    world.run(trap->timeHold - 0.2f);
    EXPECT_TRUE(ninja->Freezz);
    EXPECT_FALSE(trap->br);
    world.run(0.3f);
    EXPECT_FALSE(ninja->Freezz) << "released on time";
    EXPECT_TRUE(trap->br);
    EXPECT_FALSE(ninja->isDieing);
    // The handle turns false once the object is destroyed, where the plain trap pointer would be
    // left dangling.
    Ref<Object> gone(&trap->object());
    world.run(3.1f);
    EXPECT_FALSE(gone) << "gone 3 s after breaking";
}

TEST_F(TrapsTest, AShieldedNinjaSnapsABearTrapAndACageAndIsNotHeld) {
    for (float x : {95.0f, 110.0f}) {
        SCOPED_TRACE(x);
        // Shielded anew for each trap, so the cage's result does not depend on what the bear trap
        // left of the shield.
        ninja->AnBV();
        moveNinja({x, 2.1f});
        world.step(5);
        EXPECT_FALSE(ninja->Freezz);
        world.run(0.5f);
    }
    // Little more than a second has passed, and a broken bear trap stays for 3 s, so it is still
    // there to be read.
    EXPECT_TRUE(nearest<game::TrapBayGau>(95)->br);
    EXPECT_TRUE(nearest<game::TrapLong>(110)->br);
    EXPECT_FALSE(ninja->isDieing);
}

TEST_F(TrapsTest, ACageSpringsOnlyOnce) {
    auto* cage = nearest<game::TrapLong>(110);
    moveNinja({110, 2.1f});
    world.step(5);
    ASSERT_TRUE(cage->used);
    EXPECT_FALSE(cage->object().getComponent<Collider>()->enabled());
    // Calls the handler directly, since the disabled collider no longer reports an entry by
    // itself.
    cage->onTriggerEnter(*ninja->object().getComponent<Collider>());  // a second entry
    EXPECT_EQ(world.scene().findAllWithTag("Player").size(), 1u);
    runUntilDead(4.0f);
    EXPECT_EQ(deathKind(), "Xien") << "the spearman runs the held ninja through";
    world.run(4.0f);
    // Only the addresses are compared, because by now cage may point to a destroyed component and
    // must not be dereferenced.
    EXPECT_FALSE(world.scene().findComponent<game::TrapLong>() == cage) << "broken and gone after the death";
}

TEST_F(TrapsTest, FlameJetsAndCloudsActWithinTwentyUnitsBothEndsIncludedAndTheBeamWithinTwentyThree) {
    moveNinja({40, 2.1f});
    world.run(0.5f);
    const float y = ninja->transform().position().y;
    // The distances tested are exact, and physics can shift the ninja a little in a step, so it is
    // put back at x = 40 before each decision.
    auto holdNinjaAt40 = [&] { ninja->transform().setPosition({40.0f, y, 0}); };
    // 60 and 20 are exactly 20 from the ninja and 60.05 is just beyond. The traps hang at height
    // 40, some 38 above it, so acting at all shows that only the distance along x counts.
    for (float x : {60.0f, 20.0f, 60.05f}) {
        SCOPED_TRACE(x);
        const bool acts = x != 60.05f;
        auto* jet = place("FlameJet", {x, 40}).getComponent<game::Trap7>();
        auto* cloud = place("StormCloud", {x, 40}).getComponent<game::TrapMay>();
        world.step();
        holdNinjaAt40();
        jet->Trap7PlaySound();
        EXPECT_EQ(jet->TiaLua->isPlaying(), acts);
        cloud->Giat();
        EXPECT_EQ(cloud->danger, acts);
    }
    // The beam's reach is 23, again inclusive: 40 + 23 = 63 acts and 63.05 does not.
    for (float x : {63.0f, 63.05f}) {
        SCOPED_TRACE(x);
        auto* beam = place("LightningBeam", {x, 40}).getComponent<game::TrapSet>();
        holdNinjaAt40();
        world.step();
        holdNinjaAt40();
        // Called by hand straight after the ninja is put back, so the decision uses the exact
        // distance.
        beam->update();
        EXPECT_EQ(beam->active, x == 63.0f);
        EXPECT_EQ(beam->anim->enabled(), x == 63.0f) << "frozen out of reach";
    }
}

TEST_F(TrapsTest, TheBeamStrikesOnlyWhatItsLineMeetsFirst) {
    moveNinja({70, 2.1f});
    world.step(2);
    auto* beam = nearest<game::TrapSet>(70);
    Object& wall = world.make("Shelter");
    wall.setLayer(10);
    wall.addComponent<engine::CircleCollider2D>().setRadius(0.3f);
    wall.transform().setPosition({68.5f, 3.1f, 0});
    world.step();
    // Set by hand so the test need not wait for the beam's own cycle. The post is already in place
    // by then, and once it is destroyed the same beam kills, which shows that the post alone kept
    // the ninja alive.
    beam->danger = true;
    world.step(3);
    EXPECT_FALSE(ninja->isDieing) << "the post on the line shields it";
    world.scene().destroy(wall);
    world.step(3);
    EXPECT_EQ(deathKind(), "Giat");
}

TEST_F(TrapsTest, SinkingGroundCarriesTheNinjaDownAndStaysDownUntilTheNinjaIsBackAtItsCheckpoint) {
    auto* ground = nearest<game::DatTut>(148);
    const float top = ground->transform().position().y;
    // The checkpoint lies off the sinking ground, so the ninja does not come back onto it and set
    // it off again.
    ninja->EnterCheckPoint({143.5f, 2.5f, 0});
    moveNinja({148, 2.3f});
    world.run(0.4f);
    EXPECT_TRUE(ground->tg);
    EXPECT_FLOAT_EQ(ground->transform().position().y, top) << "it waits TimeToFall first";
    // Together with the 0.4 s already run, this ends 0.3 s after the waiting time, when the ground
    // must be visibly lower.
    world.run(ground->TimeToFall - 0.4f + 0.3f);
    EXPECT_TRUE(ground->falling);
    EXPECT_LT(ground->transform().position().y, top - 0.3f);
    EXPECT_LT(ninja->transform().position().y, 2.0f - 0.3f) << "the ninja rides it down";
    EXPECT_FALSE(ninja->isDieing);
    moveNinja({143.5f, 2.3f});
    world.run(5.0f);
    EXPECT_FLOAT_EQ(ground->transform().position().y, ground->EndPos->position().y) << "sunk while the ninja lives";

    // With two lives, one death leaves a life to return with.
    level->Life = 2;
    ninja->NinjaBiXien();
    world.run(2.5f);
    EXPECT_FLOAT_EQ(ground->transform().position().y, ground->EndPos->position().y) << "still down while it is dead";
    // The ninja is still dead after 2.5 s and returns about half a second later. The rest is the
    // ground's way up, its distance divided by its speed, plus 0.2 s to spare.
    world.run(0.6f + (top - ground->EndPos->position().y) / ground->speed + 0.2f);
    ASSERT_FALSE(ninja->isDieing);
    EXPECT_FLOAT_EQ(ground->transform().position().y, top) << "back up once the ninja is back at its checkpoint";
    EXPECT_FALSE(ground->tg);

    moveNinja({148, 2.3f});
    world.run(ground->TimeToFall + 0.3f);
    EXPECT_LT(ground->transform().position().y, top - 0.3f) << "and it sinks again under the next step";
}

TEST_F(TrapsTest, TheDroppedBlockFallsThroughTheKillZoneAndIsGone) {
    moveNinja({21.3f, 2.1f});
    world.step(3);
    Object* drop = named("DropTrap");
    ASSERT_NE(drop, nullptr);
    Object* block = nullptr;
    for (Transform* child : drop->transform().children())
        if (child->object().name() == "Block") block = &child->object();
    ASSERT_NE(block, nullptr);
    EXPECT_TRUE(block->activeInHierarchy());
    // Taken while the block surely exists, so its removal can be seen later without touching a
    // dead pointer.
    Ref<Object> handle(block);
    // The ninja steps aside, so the block falls past it and neither can affect the other's fate.
    moveNinja({14, 2.1f});
    world.run(2.5f);
    EXPECT_FALSE(handle) << "sunk in the pit's kill zone";
    EXPECT_FALSE(ninja->isDieing);
}

// ---- containers and pickups

TEST_F(TrapsTest, EachLootKindDropsItsOneThingPushedUpward) {
    struct Case {
        const char* jar;
        const char* tag;
        bool pushed;
    };
    const Case cases[] = {{"JarSmallBag", "Money", true}, {"JarBigBag", "TienTo", true},
                          {"JarShuriken", "TienTo", true}, {"BarrelScroll", "Scroll", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.jar);
        Object* jar = named(c.jar);
        ASSERT_NE(jar, nullptr);
        // Copied before the hit, because the container may not outlive it.
        const glm::vec3 at = jar->transform().position();
        jar->sendMessage("Hit", glm::vec2(at));
        // Looked for before the next step, while the drop still lies within 0.01 of the container.
        // That distance also excludes things with the same tag elsewhere in the yard.
        Object* dropped = nullptr;
        for (Object* o : world.scene().findAllWithTag(c.tag))
            if (glm::length(glm::vec2(o->transform().position() - at)) < 0.01f) dropped = o;
        ASSERT_NE(dropped, nullptr) << "dropped where the container stood";
        world.step();
        auto* body = dropped->getComponent<Rigidbody2D>();
        // A drop without a rigid body counts as not pushed, which is the scroll's case if it has
        // none.
        EXPECT_EQ(body != nullptr && body->velocity().y > 0.5f, c.pushed);
    }
}

TEST_F(TrapsTest, AnEnemyJarPicksEachOfItsEnemiesAboutAThirdOfTheTimeEachAtItsOwnTilt) {
    std::map<std::string, int> picks;
    std::map<int, int> tilts;
    const int jars = 300;
    for (int i = 0; i < jars; ++i) {
        Object& jar = place("Jar", {190, 30});
        auto* c = jar.getComponent<game::CaiLo>();
        c->loai = game::LoaiChum::Enemy;
        for (const char* t : {"Coin", "DiamondLoose", "Scroll"}) c->enemy.push_back(world.engine().loader().loadTemplate(t));
        // New objects join the end of the scene's list, so those from this index on came from the
        // hit. The one without a parent is the drop itself; the others are its children.
        const std::size_t before = world.scene().objects().size();
        jar.sendMessage("Hit", glm::vec2(190, 30));
        Object* drop = nullptr;
        for (std::size_t k = before; k < world.scene().objects().size(); ++k)
            if (!world.scene().objects()[k]->parent()) drop = world.scene().objects()[k].get();
        ASSERT_NE(drop, nullptr);
        Object& made = *drop;
        picks[made.tag()] += 1;
        // Brings the angle into 0 to 359 before taking its quarter, because % keeps the sign: -90
        // becomes 270 and falls in quarter 3.
        tilts[((int(std::lround(made.transform().rotation())) % 360 + 360) % 360) / 90] += 1;
        world.scene().destroy(made);
        world.step();
    }
    // About 100 of each are expected, give or take 37. That is over four standard deviations, so a
    // fair pick stays inside it.
    for (const char* tag : {"Money", "DM", "Scroll"}) EXPECT_NEAR(picks[tag], jars / 3, jars / 8) << tag;
    EXPECT_EQ(tilts.size(), 4u) << "tilted all the way round";
}

TEST_F(TrapsTest, ASoulGivesExactlyOneLifeAndItsPropBurstsOnce) {
    Object* prop = nullptr;
    for (auto* c : world.scene().findComponents<game::NinjaCollectible>()) prop = &c->object();
    ASSERT_NE(prop, nullptr);
    auto* soul = prop->getComponent<game::NinjaCollectible>();
    const int lives = level->Life;
    moveNinja(glm::vec2(prop->transform().position()) - glm::vec2(0, 0.6f));
    world.step(3);
    EXPECT_EQ(level->Life, lives + 1);
    EXPECT_TRUE(soul->collected);
    EXPECT_FALSE(soul->SoulSprites->activeSelf());
    const int burst = soul->SoulParticles->particleCount();
    EXPECT_EQ(burst, 10);
    // Repeats the entry by hand; the collected flag is already set, so neither the burst nor the
    // life may come twice.
    soul->onTriggerEnter(*ninja->object().getComponent<Collider>());
    EXPECT_EQ(soul->SoulParticles->particleCount(), burst) << "once, however long the ninja stays";
    world.run(0.5f);
    EXPECT_EQ(level->Life, lives + 1);
}

TEST_F(TrapsTest, APickupIsCollectedOnceEvenWhenTwoOfItsCollidersArriveInOneStep) {
    moveNinja({160, 2.1f});
    world.run(0.5f);
    // Equal bounds take the chance out of the coin's worth, so one pickup adds exactly 5 and a
    // double one would show as 10.
    level->minCoinNho = level->maxCoinNho = 5;
    const int coins = level->coin;
    Object& coin = place("Coin", glm::vec2(ninja->transform().position()) + glm::vec2(0, 0.7f));
    // The second collider overlaps the coin's own, so both can report the ninja in the same step.
    // It is the last in the list, which is how the next line finds it to make it a trigger.
    coin.addComponent<engine::CircleCollider2D>().setRadius(0.3f);
    coin.getComponents<Collider>().back()->setTrigger(true);
    Ref<Object> handle(&coin);
    world.step(3);
    EXPECT_EQ(level->coin - coins, 5) << "one small coin amount, not two";
    EXPECT_FALSE(handle);
}

}  // namespace
