#pragma once
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/store/Store.h"
#include "game/GameScenes.h"
#include "game/play/MainEventsLog.h"
#include "support/TestWorld.h"
#include <functional>
#include <gtest/gtest.h>

namespace play_test {

// The sandbox level with its real HUD and ninja, on a private save store that
// a test may fill before the level starts.
class LevelTest : public ::testing::Test {
protected:
    testing_support::TestWorld world;
    game::MainEventsLog* level = nullptr;

    engine::Store& store() { return world.engine().store(); }

    void load(const std::function<void(engine::Store&)>& saved = {}) {
        if (saved) {
            saved(store());
            store().commit();
        }
        if (!world.engine().scenes().indexOf("Dojo")) game::registerGameScenes(world.engine());
        ASSERT_TRUE(world.engine().scenes().loadNow("Dojo")) << world.engine().scenes().lastError();
        world.step();  // first-frame set-up
        level = world.scene().findComponent<game::MainEventsLog>();
        ASSERT_NE(level, nullptr);
    }
    // The level after its fade in, in the player's hands.
    void play(const std::function<void(engine::Store&)>& saved = {}) {
        load(saved);
        world.run(1.5f);
    }
    static bool shown(const engine::Object* o) { return o && o->activeInHierarchy(); }
    template <class C>
    static bool shown(const C* c) { return c && c->object().activeInHierarchy(); }
};

}  // namespace play_test
