#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "game/GameScenes.h"
#include "support/TestWorld.h"
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// The committed replay crosses the trap yard past every trap by its safe way, breaks
// every container and takes every pickup, whatever the seed draws from the loot.
class TrapYardReplay : public ::testing::TestWithParam<unsigned> {};

TEST_P(TrapYardReplay, CrossesTheYardToTheFinishWithoutDyingAndTakesEveryScroll) {
    testing_support::TestWorld world(GetParam());
    game::registerGameScenes(world.engine());
    ASSERT_TRUE(world.engine().scenes().loadNow("TrapYard")) << world.engine().scenes().lastError();
    world.engine().service<engine::Input>().play(
        engine::ScriptedInput::load(std::string(INKBLADE_TEST_DIR) + "/replays/TrapYard.input"));
    world.run(37.0f);

    nlohmann::json figures;
    game::addRunFigures(world.engine(), figures);
    EXPECT_EQ(figures.value("deaths", -1), 0) << figures.dump();
    EXPECT_EQ(figures.value("finished", false), true) << figures.dump();
    EXPECT_EQ(figures.value("newScroll", 0), 3) << "two loose scrolls and the barrel's";
    EXPECT_GE(figures.value("dm", 0), 1) << "the loose diamond";
    EXPECT_GT(figures.value("coin", 0), 0);
    // One life each: the loose soul, the soul prop and the health drop, and the barrel's soul when it draws one.
    EXPECT_GE(figures.value("lives", 0), 3 + 3) << figures.dump();
    EXPECT_LE(figures.value("lives", 0), 3 + 4) << figures.dump();
}

INSTANTIATE_TEST_SUITE_P(Seeds, TrapYardReplay, ::testing::Values(1u, 2u, 3u));

}  // namespace
