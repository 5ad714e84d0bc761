#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/store/Store.h"
#include "game/GameScenes.h"
#include "game/bosses/OrochiBoss.h"
#include "game/play/MainEventsLog.h"
#include "support/TestWorld.h"
#include <gtest/gtest.h>

namespace {

struct Lair {
    testing_support::TestWorld world;
    game::MainEventsLog* level = nullptr;
    game::OrochiBoss* boss = nullptr;

    Lair() {
        game::registerGameScenes(world.engine());
        EXPECT_TRUE(world.engine().scenes().loadNow("Boss1")) << world.engine().scenes().lastError();
        level = world.scene().findComponent<game::MainEventsLog>();
        boss = world.scene().findComponent<game::OrochiBoss>();
        world.run(2.0f);  // the fade in and the hand-over of control
    }
};

// The lair ends at the serpent's death, not at a finish point: the death keeps the
// run's scrolls and money and opens the ending, and the ending story follows.
TEST(Boss1Level, TheSerpentsDeathSavesTheRunAndTheEndingStoryFollows) {
    Lair lair;
    ASSERT_TRUE(lair.level && lair.boss);
    for (int i = 0; i < 3; ++i) lair.level->AnScroll();
    lair.level->coin += 40;
    lair.boss->ChienLuon();
    lair.boss->hp = 1;
    lair.boss->object().sendMessage("Hit", glm::vec2(0, 1));
    ASSERT_TRUE(lair.boss->EnemyDead);

    auto& store = lair.world.engine().store();
    EXPECT_TRUE(lair.level->finished()) << "the kill ends the run";
    EXPECT_EQ(store.getInt("Boss1Scroll"), 3) << "the lair's scrolls are kept";
    EXPECT_EQ(store.getInt("cotend"), 1) << "the ending is open";
    EXPECT_EQ(store.getInt("Coin"), lair.level->coin) << "the run's coins are kept";
    EXPECT_TRUE(lair.world.stepUntil([&] { return lair.world.engine().scenes().activeName() == "cotend"; },
                                     int(6.0f / engine::Time::kFixedStep)))
        << "the ending story 5 s after the kill";
}

// The arena's floor is at height 0, two units lower than the other worlds' ground:
// the view comes down with it, so the ninja's feet are not on the screen's edge.
TEST(Boss1Level, TheViewShowsTwoUnitsOfGroundBelowTheArenaFloor) {
    Lair lair;
    const engine::Camera* camera = engine::Camera::main(lair.world.scene());
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->transform().position().y - camera->viewHeight() * 0.5f, -2.0f);
}

}  // namespace
