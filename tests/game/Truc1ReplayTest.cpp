/*
 * Plays a recorded input script through a whole level on a headless engine, then checks the
 * outcome twice: in the run's figures and in the save store. The scene must be loaded before the
 * script starts, and all the frames are stepped before anything is read.
 */
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/store/Store.h"
#include "game/GameScenes.h"
#include "game/play/MainEventsLog.h"
#include "support/TestWorld.h"
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// The committed replay plays Truc1 from its start to the finish gate.
TEST(Truc1Replay, ReachesTheFinishWithAllThreeScrollsAndSavesTheResult) {
    // The fixed seed gives the engine the same random start on each run, as a recorded input
    // needs.
    testing_support::TestWorld world(7);
    game::registerGameScenes(world.engine());
    ASSERT_TRUE(world.engine().scenes().loadNow("Truc1")) << world.engine().scenes().lastError();
    world.engine().service<engine::Input>().play(
        engine::ScriptedInput::load(std::string(INKBLADE_TEST_DIR) + "/replays/Truc1.input"));
    // At 0.02 s a step this is 1800 frames.
    world.run(36.0f);  // the level's run, and the jump card's 1.7 s with the game stood still
    EXPECT_EQ(world.engine().store().getInt("GuideJump"), 1) << "the jump card was shown and closed";

    nlohmann::json figures;
    game::addRunFigures(world.engine(), figures);
    // The fallbacks here differ from the expected values, so a missing figure fails too.
    EXPECT_EQ(figures.value("finished", false), true) << figures.dump();
    EXPECT_EQ(figures.value("newScroll", 0), 3);
    EXPECT_EQ(figures.value("deaths", -1), 0);

    auto& store = world.engine().store();
    EXPECT_EQ(store.getInt("Truc2"), 1) << "the next level is unlocked";
    EXPECT_EQ(store.getInt("Truc1Scroll"), 3);
    EXPECT_EQ(store.getInt("Coin"), figures.value("coin", -1)) << "the run's coins are saved";
    EXPECT_GT(store.getInt("Coin"), 0);
}

}  // namespace
