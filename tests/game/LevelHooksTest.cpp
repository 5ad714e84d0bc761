#include "game/play/LevelHooks.h"
#include "engine/core/Object.h"
#include "game/play/MainEventsLog.h"
#include "game/player/NinjaMovementScript.h"
#include "PlayTestKit.h"

namespace {

class LevelHooksTest : public play_test::LevelTest {};

// An enemy sees the level's ninja and controller through the narrow calls, and
// what it does through them reaches the real ones.
TEST_F(LevelHooksTest, TheLevelsNinjaAndControllerAreFoundAndAnswer) {
    play();
    game::NinjaHooks* ninjaHooks = game::findNinja(world.scene());
    game::LevelPlayHooks* levelHooks = game::findLevelPlay(world.scene());
    ASSERT_NE(ninjaHooks, nullptr);
    ASSERT_NE(levelHooks, nullptr);
    auto* ninja = world.scene().findComponent<game::NinjaMovementScript>();
    EXPECT_EQ(&ninjaHooks->ninjaObject(), &ninja->object());
    EXPECT_EQ(levelHooks->crit, level->crit);

    ninjaHooks->NinjaBiXien();
    EXPECT_TRUE(ninja->isDieing);
    world.step();
    EXPECT_EQ(level->chet, 1) << "the death was booked with the controller";
}

TEST_F(LevelHooksTest, ASceneWithoutALevelHasNeither) {
    engine::Scene& empty = world.scene();
    EXPECT_EQ(game::findNinja(empty), nullptr);
    EXPECT_EQ(game::findLevelPlay(empty), nullptr);
}

}  // namespace
