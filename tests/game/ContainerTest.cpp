/*
 * Loads the Dojo scene afresh for each test, places jars, barrels or a loose money bag in it from
 * templates, and breaks them by message or lets physics bring them together. Results are read as
 * changes in the number of tagged objects, as handles that empty once an object is gone, and as
 * particles. The world is stepped before each look, so that spawning and removal have taken place.
 */
#include "engine/core/SceneManager.h"
#include "game/GameScenes.h"
#include "game/level/CaiLo.h"
#include "game/level/ThungGo.h"
#include "game/play/EffectController.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/TestWorld.h"
#include <gtest/gtest.h>

using namespace engine;

namespace {

class ContainerTest : public ::testing::Test {
protected:
    testing_support::TestWorld world;
    void SetUp() override {
        game::registerGameScenes(world.engine());
        ASSERT_TRUE(world.engine().scenes().loadNow("Dojo")) << world.engine().scenes().lastError();
        world.step();
    }
    Object& place(const std::string& templ, glm::vec2 at) {
        return *world.scene().instantiate(world.engine().loader().loadTemplate(templ), {at, 0});
    }
    int count(const std::string& tag) { return int(world.scene().findAllWithTag(tag).size()); }
    // Found through the object tagged Effect each time, so the loaded scene must hold one with an
    // EffectController.
    ParticleEmitter* splinters() {
        return world.scene().findWithTag("Effect")->getComponent<game::EffectController>()->ManhThungGo;
    }
};

TEST_F(ContainerTest, ABrokenJarDropsItsBagAndIsGone) {
    Object& jar = place("Jar", {-20, 2});
    Ref<Object> handle(&jar);
    // The scene may hold bags of its own, so the check is on a gain of one, not on a total.
    const int bags = count("Money");
    jar.sendMessage("Hit", glm::vec2(-20, 2.5f));
    world.step();
    EXPECT_FALSE(handle) << "the jar is gone";
    EXPECT_EQ(count("Money"), bags + 1);
}

// Loot flying out of a jar is picked up in passing: it never stops a jump,
// or a bag's bounce would decide whether the next ledge is reached.
TEST_F(ContainerTest, LootMetInTheAirIsPickedUpWithoutCuttingTheJump) {
    Object* ninja = world.scene().findWithTag("Player");
    ASSERT_NE(ninja, nullptr);
    world.run(1.5f);  // faded in, in the player's hands
    auto* body = ninja->getComponent<Rigidbody2D>();
    auto& input = world.engine().service<Input>();
    input.injectControl("jump", true);
    world.step(3);
    input.injectControl("jump", false);
    // Puts the bag 2.4 units above the ninja's origin, falling at 6 while the ninja rises, so the
    // two meet in mid-air.
    const glm::vec2 head = glm::vec2(ninja->transform().position()) + glm::vec2(0.0f, 2.4f);
    Object& bagObject = place("MoneyBagDrop", head);
    bagObject.getComponent<Rigidbody2D>()->setVelocity({0.0f, -6.0f});
    Ref<Object> bag(&bagObject);
    ASSERT_GT(body->velocity().y, 2.0f) << "rising";
    float vy = 0.0f;
    // Stops at the step in which the bag goes, so vy is the speed right at the pick-up; 20 steps
    // cap the wait.
    for (int step = 0; step < 20 && bag; ++step) {
        world.step();
        vy = body->velocity().y;
    }
    EXPECT_FALSE(bag) << "the bag was picked up";
    EXPECT_GT(vy, 1.0f) << "the ninja still rises as it takes the bag";
}

TEST_F(ContainerTest, ABigBagJarWithoutItsBigBagDropsNothing) {
    Object& jar = place("Jar", {-20, 2});
    auto* c = jar.getComponent<game::CaiLo>();
    c->tienTo = true;
    c->tuiTienTo = {};
    // Both tags are counted, so an ordinary bag dropped in place of the big one would show too.
    const int money = count("Money") + count("TienTo");
    jar.sendMessage("Hit2", glm::vec2(-20, 2.5f));
    world.step();
    EXPECT_EQ(count("Money") + count("TienTo"), money);
}

TEST_F(ContainerTest, ADashShowsTheBarrelsSplintersAndAShurikenLeavesThatToItself) {
    Object& a = place("Barrel", {-20, 2});
    splinters()->clear();
    a.sendMessage("Hit", glm::vec2(-20, 2.5f));
    world.step();
    EXPECT_EQ(splinters()->particleCount(), 0) << "the shuriken plays its own hit effect";

    // The second barrel stands four units away, so the -24 checked below cannot come from the
    // first one at -20.
    Object& b = place("Barrel", {-24, 2});
    b.sendMessage("DashOver");
    world.step();
    EXPECT_GT(splinters()->particleCount(), 0);
    EXPECT_NEAR(splinters()->transform().position().x, -24.0f, 1e-3f) << "from the barrel itself";
}

}  // namespace
