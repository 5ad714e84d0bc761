#pragma once
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/render/ViewAnchor.h"
#include "engine/store/Store.h"
#include "game/GameScenes.h"
#include "game/play/MainEventsLog.h"
#include "game/player/NinjaMovementScript.h"
#include "game/player/Touch_BTN_Arrows.h"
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
    game::NinjaMovementScript& ninja() const { return *dynamic_cast<game::NinjaMovementScript*>(level->NinjaMovScript); }
    engine::Input& input() { return world.engine().service<engine::Input>(); }
    // Scripted input from now on; its times are game seconds since the level began.
    void script(const std::string& text) { input().play(engine::ScriptedInput::parse(text, "test script")); }
    // The screen point `dx` units right of the pad's centre, where the pad sits
    // (or will sit once shown) on the screen.
    glm::vec2 onThePad(float dx) {
        game::Touch_BTN_Arrows* pad = nullptr;
        for (auto& o : world.scene().objects())
            if (auto* p = o->getComponent<game::Touch_BTN_Arrows>()) pad = p;
        if (auto* anchor = pad->object().getComponent<engine::ViewAnchor>()) anchor->place();
        auto* camera = engine::Camera::main(world.scene());
        return camera->worldToScreen(glm::vec2(pad->transform().position()) + glm::vec2(dx, 0.0f));
    }
    // Runs until the fade in has handed control over; false if it never does.
    bool runUntilHandOver() {
        for (int i = 0; i < 200; ++i) {
            if (!shown(level->BlackScene)) return true;
            world.step();
        }
        return false;
    }
    static bool shown(const engine::Object* o) { return o && o->activeInHierarchy(); }
    template <class C>
    static bool shown(const C* c) { return c && c->object().activeInHierarchy(); }
};

}  // namespace play_test
