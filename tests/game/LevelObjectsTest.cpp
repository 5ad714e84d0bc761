/*
 * Loads the "Dojo" level and puts level objects into it, then checks what a contact with the ninja
 * does and what a contact with something else leaves alone. The fixture runs the level past its
 * fade-in, so a test starts with control already handed over. From there a test moves the ninja or
 * drops a crate, runs the world so that physics delivers the contacts, and reads the result from
 * the public state of the components. The ninja and controller found by the fixture are shared by
 * the tests' helpers and checks.
 */
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/GameScenes.h"
#include "game/level/Checkpoint.h"
#include "game/level/Finish.h"
#include "game/level/KillZone.h"
#include "game/level/TriggerActive.h"
#include "game/play/MainEventsLog.h"
#include "game/player/NinjaMovementScript.h"
#include "support/TestWorld.h"
#include <gtest/gtest.h>

using namespace engine;
using game::NinjaMovementScript;

namespace {

// Level objects placed into the sandbox level from their templates.
class LevelObjectsTest : public ::testing::Test {
protected:
    testing_support::TestWorld world;
    // Null until SetUp has loaded the level. Both pointers belong to that scene, so a test that
    // loads another one must look them up again.
    NinjaMovementScript* ninja = nullptr;
    game::MainEventsLog* controller = nullptr;

    void SetUp() override {
        game::registerGameScenes(world.engine());
        ASSERT_TRUE(world.engine().scenes().loadNow("Dojo")) << world.engine().scenes().lastError();
        ninja = world.scene().findComponent<NinjaMovementScript>();
        controller = world.scene().findComponent<game::MainEventsLog>();
        world.run(2.0f);  // the ninja walks in while the level fades in, then control is handed over
    }
    Object& place(const std::string& templ, glm::vec2 at) {
        return *world.scene().instantiate(world.engine().loader().loadTemplate(templ), {at, 0});
    }
    // Without a parent, the local and the world position are the same, so the target is in level
    // coordinates whatever the ninja was attached to.
    void moveNinja(glm::vec2 to) {
        ninja->transform().setParent(nullptr);
        ninja->transform().setPosition({to, 0});
    }
    // Has a body and a collider like the ninja but no NinjaMovementScript, which makes it the
    // counterexample for contacts that must not count.
    Object& crate(glm::vec2 at) {
        Object& o = world.make("Crate");
        o.addComponent<Rigidbody2D>();
        o.addComponent<BoxCollider2D>().setSize({0.8f, 0.8f});
        o.transform().setPosition({at, 0});
        return o;
    }
};

TEST_F(LevelObjectsTest, ACheckpointMovesTheRespawnToItsOwnPositionOnceAndOnlyForTheNinja) {
    Object& first = place("Checkpoint", {8, 2});
    Object& second = place("Checkpoint", {14, 2});
    crate({8, 3});  // something other than the ninja passing through
    world.run(0.5f);
    EXPECT_FALSE(first.getComponent<game::Checkpoint>()->action);

    // Stands 0.3 beside the checkpoint, so a respawn copied from the ninja would read 7.7 instead
    // of 8 and fail.
    moveNinja({7.7f, 2});
    world.run(0.2f);
    EXPECT_TRUE(first.getComponent<game::Checkpoint>()->action);
    EXPECT_EQ(ninja->ActiveCheckpoint, glm::vec3(8, 2, 0)) << "its own position, not the ninja's";

    moveNinja({14.2f, 2});
    world.run(0.2f);
    EXPECT_EQ(ninja->ActiveCheckpoint, glm::vec3(14, 2, 0)) << "the last one touched wins";
    moveNinja({8.1f, 2});
    world.run(0.2f);
    EXPECT_EQ(ninja->ActiveCheckpoint, glm::vec3(14, 2, 0)) << "a spent checkpoint never moves it again";
    (void)second;
}

TEST_F(LevelObjectsTest, TheFinishCountsOnceAndOnlyForTheNinja) {
    Object& finish = place("Finish", {9, 2});
    crate({9, 6});
    world.run(0.6f);
    EXPECT_FALSE(finish.getComponent<game::Finish>()->tg);
    // The button stays pressed, so the ninja keeps running right through the whole second and
    // reaches the finish at x = 9 by itself.
    ninja->Button_Right_press();
    world.run(1.0f);
    EXPECT_TRUE(finish.getComponent<game::Finish>()->tg);
    const int kind = controller->kieucong;
    // A second contact does nothing more.
    Collision again;
    again.otherObject = &ninja->object();
    // Calls the handler directly, which gives a second contact without having to lead the ninja
    // out and back in.
    finish.getComponent<game::Finish>()->onCollisionEnter(again);
    EXPECT_EQ(controller->kieucong, kind);
}

TEST_F(LevelObjectsTest, AKillZoneDuringADeathDoesNotStartASecondOne) {
    place("KillZone", {10, 2.5f});
    // Read before the move, because the fall into the zone takes one life.
    const int lives = controller->Life;
    moveNinja({10, 4});
    world.run(0.5f);
    EXPECT_TRUE(ninja->isDieing);
    EXPECT_EQ(controller->Life, lives - 1);
    // The first death is still running here. With 3 lives at the start the count is 2 and must
    // stay 2.
    ninja->NinjaDiesKillZone();
    EXPECT_EQ(controller->Life, lives - 1);
}

TEST_F(LevelObjectsTest, AWakeUpTriggerSendsActiveToObjectsWithoutAReceiverAndSpendsItself) {
    Object& trigger = world.make("Wake");
    trigger.setLayer(16);
    auto& box = trigger.addComponent<BoxCollider2D>();
    box.setSize({1, 3});
    box.setTrigger(true);
    auto& wake = trigger.addComponent<game::TriggerActive>();
    Object& plain = world.make("Plain");  // nothing on it answers "Active"
    wake.activeOBJ = {&plain.transform()};
    trigger.transform().setPosition({8, 3, 0});
    moveNinja({7.8f, 2});
    world.run(0.2f);
    // The trigger switches off its own collider when it fires, so the box also serves as the
    // record that it did.
    EXPECT_FALSE(box.enabled()) << "acts once";
}

}  // namespace
