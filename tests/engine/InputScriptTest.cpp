#include "engine/data/DataError.h"
#include "engine/input/Input.h"
#include "support/TestWorld.h"
#include <gtest/gtest.h>

using namespace engine;
using testing_support::TestWorld;

namespace {

using Kind = ScriptedEvent::Kind;
using Action = ScriptedEvent::Action;

TEST(ScriptedInputTest, ParsesAPersonsScript) {
    const auto script = ScriptedInput::parse(
        "# walk right, jump, then tap the screen\n"
        "0.50 right press\n"
        "\n"
        "2.00 right release\n"
        "   1.00 key space press\n"
        "1.00 key Left Shift release\n"
        "3.10 touch 640 360 press\n"
        "3.20 touch 700.5 360 move\n",
        "walk.txt");
    const auto& e = script.events();
    ASSERT_EQ(e.size(), 6u);
    // In time order; the two at 1.00 keep the order they were written in.
    EXPECT_EQ(e[0].time, 0.5);
    EXPECT_EQ(e[0].kind, Kind::Control);
    EXPECT_EQ(e[0].name, "right");
    EXPECT_EQ(e[0].line, 2);
    EXPECT_EQ(e[1].key, SDLK_SPACE);
    EXPECT_EQ(e[1].action, Action::Press);
    EXPECT_EQ(e[2].key, SDLK_LSHIFT);
    EXPECT_EQ(e[2].action, Action::Release);
    EXPECT_EQ(e[3].name, "right");
    EXPECT_EQ(e[3].action, Action::Release);
    EXPECT_EQ(e[5].kind, Kind::Touch);
    EXPECT_EQ(e[5].action, Action::Move);
    EXPECT_EQ(e[5].position, glm::vec2(700.5f, 360.0f));
}

TEST(ScriptedInputTest, MalformedLineNamesFileAndLine) {
    const char* bad[] = {
        "soon right press",
        "1.0 right presss",
        "1.0 right",
        "1.0 key spacebar press",
        "1.0 touch 640 press",
        "1.0 right move",
        "-1 right press",
        "1e300 right press",
        "1.0 touch 1e39 360 press",
        "1.0 touch 640 -2e5 press",
    };
    for (const char* line : bad) {
        try {
            ScriptedInput::parse("# fine\n0.1 jump press\n" + std::string(line) + "\n", "bad.txt");
            ADD_FAILURE() << "accepted: " << line;
        } catch (const DataError& e) {
            EXPECT_EQ(std::string(e.what()).rfind("bad.txt:3: ", 0), 0u) << e.what();
        }
    }
}

class ScriptPlaybackTest : public ::testing::Test {
protected:
    TestWorld world;
    Input& input = world.engine().service<Input>();
};

TEST_F(ScriptPlaybackTest, EventsArriveWithTheFirstFrameAtTheirTime) {
    input.play(ScriptedInput::parse("0.50 right press\n"
                                    "0.60 right release\n"
                                    "0.60 key j press\n"
                                    "0.20 touch 640 360 press\n"
                                    "0.22 touch 650 360 move\n"
                                    "0.24 touch 650 360 release\n",
                                    "run.txt"));
    // Frames of 0.02 s: the eleventh frame starts at 0.20 s.
    world.step(10);
    EXPECT_EQ(input.touchCount(), 0);
    world.step();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.touch(0).position, glm::vec2(640, 360));
    world.step();
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Moved);
    world.step();
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Ended);

    world.step(12);  // 25 frames run: the next one starts at 0.50 s
    EXPECT_FALSE(input.control("right"));
    world.step();
    EXPECT_TRUE(input.controlDown("right"));
    EXPECT_FALSE(input.scriptFinished());
    world.step(4);
    EXPECT_TRUE(input.control("right"));
    EXPECT_FALSE(input.controlDown("throw"));
    world.step();  // starts at 0.60 s
    EXPECT_TRUE(input.controlUp("right"));
    EXPECT_TRUE(input.keyDown("j"));
    EXPECT_TRUE(input.controlDown("throw")) << "a scripted key acts like the real key";
    EXPECT_TRUE(input.scriptFinished());
}

// While the game is paused or frozen (time scale 0) the script keeps time with
// the real clock, so a script can pause, resume and close a freeze; while the
// game runs, scaled or not, it keeps game time.
TEST_F(ScriptPlaybackTest, TheScriptKeepsRealTimeWhileTheGameIsStopped) {
    input.play(ScriptedInput::parse("0.10 right press\n"
                                    "0.30 right release\n"
                                    "0.50 jump press\n",
                                    "pause.txt"));
    world.step(6);  // 0.12 s
    ASSERT_TRUE(input.control("right"));
    world.engine().time().setTimeScale(0.0f);
    const double stopped = world.engine().time().nowPrecise();
    world.step(8);  // the script clock at 0.28 s, the game's still at 0.12 s
    EXPECT_EQ(world.engine().time().nowPrecise(), stopped);
    EXPECT_TRUE(input.control("right"));
    world.step();  // the script clock reaches 0.30 s
    EXPECT_FALSE(input.control("right")) << "the release arrives while the game is stopped";

    world.engine().time().setTimeScale(0.5f);
    world.step(18);  // half speed: 0.01 s a frame from 0.32 s, the last one starting at 0.49 s
    EXPECT_FALSE(input.control("jump")) << "at half speed the script follows game time";
    world.step(4);  // events land on frames that run a physics step: every other one at half speed
    EXPECT_TRUE(input.control("jump"));
    EXPECT_TRUE(input.scriptFinished());
}

TEST_F(ScriptPlaybackTest, UnknownControlIsRefusedWithItsLine) {
    try {
        input.play(ScriptedInput::parse("0.1 jump press\n0.2 jmup press\n", "typo.txt"));
        FAIL() << "accepted an unknown control";
    } catch (const DataError& e) {
        EXPECT_EQ(std::string(e.what()), "typo.txt:2: unknown control 'jmup'");
    }
    EXPECT_TRUE(input.scriptFinished());
}

}  // namespace

namespace {

// A script can close what stopped the game: while the time scale is 0 its
// clock runs on in real time, and game time picks up where it stood.
TEST(ScriptedInputTest, TheScriptClockRunsOnWhileTheGameStandsStill) {
    TestWorld world;
    auto& input = world.engine().service<Input>();
    input.play(ScriptedInput::parse("0.50 jump press\n1.50 jump release\n2.00 right press\n", "still.txt"));
    world.run(0.4f);
    world.engine().time().setTimeScale(0.0f);
    world.run(0.2f);
    EXPECT_TRUE(input.control("jump")) << "at script time 0.5, game time 0.4";
    world.step(50);  // one real second more
    EXPECT_FALSE(input.control("jump")) << "released at script time 1.5 with the game still stopped";
    EXPECT_NEAR(world.engine().time().now(), 0.4f, 1e-4f);
    world.engine().time().setTimeScale(1.0f);
    world.run(0.3f);
    EXPECT_FALSE(input.control("right")) << "2.0 on the script's clock, after 1.2 s stood still, is 0.8 of game time";
    world.run(0.12f);
    EXPECT_TRUE(input.control("right"));
    EXPECT_NEAR(input.scriptTime(), 2.0, 0.03);
}

}  // namespace
