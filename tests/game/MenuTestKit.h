/*
 * Gives the menu tests a running game with finders by path and simulated input, and a fixture with
 * a save folder of its own. Input helpers work out where an element is on the screen, inject
 * events there and step the world, so the game has handled the input when they return. The
 * fixture's folder outlives the single launches, which lets a test start the game again on the
 * same save.
 */
#pragma once
#include "GameLaunch.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/store/Store.h"
#include "engine/ui/UiRect.h"
#include "game/GameScenes.h"
#include "engine/ui/ShownPanel.h"
#include "support/TestWorld.h"
#include <SDL.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace menu_test {

// One launch of the game with the menu's ways of looking and touching.
class Launch : public testing_support::GameLaunch {
public:
    using GameLaunch::GameLaunch;
    engine::Input& input() { return engine().service<engine::Input>(); }
    // Shown or hidden, below an active root.
    engine::Object* find(const std::string& path) {
        // The first part of the path names a root in the scene, and the rest is searched below it.
        // A path without a slash returns the root itself.
        const size_t slash = path.find('/');
        engine::Object* root = engine().scene().find(path.substr(0, slash));
        if (!root || slash == std::string::npos) return root;
        engine::Transform* t = root->transform().find(path.substr(slash + 1));
        return t ? &t->object() : nullptr;
    }
    template <class T>
    T* get(const std::string& path) {
        engine::Object* o = find(path);
        // A missing object is recorded as a failure and gives null. A missing component gives null
        // without a message.
        EXPECT_NE(o, nullptr) << path;
        return o ? o->getComponent<T>() : nullptr;
    }
    std::string panel() { return engine::shownPanelName(engine().scene()); }

    void open(const std::string& scene) {
        ASSERT_TRUE(engine().scenes().loadNow(scene)) << engine().scenes().lastError();
        // One step, so the new scene's objects have run once before the test looks at them.
        world().step();
    }

    // The middle of an interface element on the screen.
    glm::vec2 centreOf(const std::string& path) {
        engine::Object* o = find(path);
        EXPECT_NE(o, nullptr) << path;
        // Without the element the result is (0, 0), after the failure above has been recorded.
        if (!o) return {};
        const auto frame = engine::UiRect::frameOf(*o, engine::Renderer::screenSizeOf(engine()));
        return frame.screenPoint((frame.min + frame.max) * 0.5f);
    }
    // A finger's tap: down one frame, up the next.
    void tap(const std::string& path, int finger = 0) {
        const glm::vec2 p = centreOf(path);
        input().injectTouch(finger, p.x, p.y, engine::TouchPhase::Began);
        world().step();
        input().injectTouch(finger, p.x, p.y, engine::TouchPhase::Ended);
        // The second step lets what the release set off take effect before the test looks.
        world().step(2);
    }
    // A click of the left mouse button, through the events SDL would send.
    void click(const std::string& path) {
        const glm::vec2 p = centreOf(path);
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = int(p.x), e.motion.y = int(p.y);
        // The pointer is moved there first, as a real mouse would be, before the button goes down.
        input().handleEvent(e);
        for (Uint32 type : {Uint32(SDL_MOUSEBUTTONDOWN), Uint32(SDL_MOUSEBUTTONUP)}) {
            SDL_Event b{};
            b.type = type;
            b.button.button = SDL_BUTTON_LEFT;
            b.button.x = int(p.x), b.button.y = int(p.y);
            input().handleEvent(b);
            world().step();
        }
        world().step();
    }
    // Held for one step and released for the next, so two presses in a row are seen as two.
    void press(const std::string& control) {
        input().injectControl(control, true);
        world().step();
        input().injectControl(control, false);
        world().step();
    }
};

class MenuTest : public ::testing::Test {
protected:
    // A new folder for each test, since the framework builds a new fixture for each one.
    std::filesystem::path saves = testing_support::makeTempDir("inkblade-menu");
    void TearDown() override { std::filesystem::remove_all(saves); }
    // Opens the save file itself, so it sees what was committed and not what the running game
    // merely holds. A missing key gives -1.
    int committedInt(const std::string& key) { return engine::Store((saves / "save.db").string()).getInt(key, -1); }
};

}  // namespace menu_test
