#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "game/GameScenes.h"
#include "support/TestWorld.h"
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// A scripted run pauses the level, taps the pause board's Resume button while
// the game is stopped, and plays on.
TEST(ScriptedPause, AScriptResumesThePausedLevelAndPlaysOn) {
    testing_support::TestWorld world(7);
    game::registerGameScenes(world.engine());
    ASSERT_TRUE(world.engine().scenes().loadNow("Truc1")) << world.engine().scenes().lastError();
    world.engine().service<engine::Input>().play(engine::ScriptedInput::parse(
        "2.0 pause press\n2.1 pause release\n"
        "2.5 touch 444 372 press\n2.6 touch 444 372 release\n"  // Resume, at 1280x720
        "3.0 right press\n",
        "pause.input"));
    world.run(2.4f);
    const double stoppedAt = world.engine().time().nowPrecise();
    EXPECT_LT(stoppedAt, 2.1) << "paused";
    world.run(1.6f);  // frames of real time: 4.0 s in all
    EXPECT_GT(world.engine().time().nowPrecise(), stoppedAt + 0.5) << "resumed";
    EXPECT_TRUE(world.engine().service<engine::Input>().control("right"));
}

}  // namespace
