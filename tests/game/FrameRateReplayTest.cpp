#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "game/GameScenes.h"
#include "support/TestWorld.h"
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// The Truc1 replay, recorded at one physics step per frame, finishes the same
// on a slow display and on a fast one: scripted input, updates, timed calls and
// animation events meet the physics steps as they do at 50 frames a second.
class FrameRateReplay : public ::testing::TestWithParam<int> {};

TEST_P(FrameRateReplay, Truc1FinishesWithAllThreeScrolls) {
    const int hz = GetParam();
    testing_support::TestWorld world(7);
    game::registerGameScenes(world.engine());
    ASSERT_TRUE(world.engine().scenes().loadNow("Truc1")) << world.engine().scenes().lastError();
    world.engine().service<engine::Input>().play(
        engine::ScriptedInput::load(std::string(INKBLADE_TEST_DIR) + "/replays/Truc1.input"));
    const int frames = 34 * hz;
    for (int i = 0; i < frames; ++i) world.engine().frame(1.0f / float(hz));

    nlohmann::json figures;
    game::addRunFigures(world.engine(), figures);
    EXPECT_EQ(figures.value("finished", false), true) << hz << " Hz: " << figures.dump();
    EXPECT_EQ(figures.value("newScroll", 0), 3) << hz << " Hz";
    EXPECT_EQ(figures.value("deaths", -1), 0) << hz << " Hz";
}

INSTANTIATE_TEST_SUITE_P(DisplayRates, FrameRateReplay, ::testing::Values(30, 50, 60, 120, 144),
                         [](const auto& info) { return std::to_string(info.param) + "Hz"; });

}  // namespace
