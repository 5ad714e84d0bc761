#pragma once
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/store/Store.h"
#include "engine/ui/UiRect.h"
#include "game/GameScenes.h"
#include "game/meta/MenuBack.h"
#include "support/TestWorld.h"
#include <SDL.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace menu_test {

// One launch of the game on a save folder kept between launches.
class Launch {
public:
    explicit Launch(const std::filesystem::path& saves, std::uint64_t seed = 1)
        : world_(std::make_unique<testing_support::TestWorld>(seed, saves.string())) {
        game::registerGameScenes(engine());
    }
    engine::Engine& engine() { return world_->engine(); }
    engine::Store& store() { return engine().store(); }
    testing_support::TestWorld& world() { return *world_; }
    engine::Input& input() { return engine().service<engine::Input>(); }
    const std::string& scene() { return engine().scenes().activeName(); }
    // Shown or hidden, below an active root.
    engine::Object* find(const std::string& path) {
        const size_t slash = path.find('/');
        engine::Object* root = engine().scene().find(path.substr(0, slash));
        if (!root || slash == std::string::npos) return root;
        engine::Transform* t = root->transform().find(path.substr(slash + 1));
        return t ? &t->object() : nullptr;
    }
    template <class T>
    T* get(const std::string& path) {
        engine::Object* o = find(path);
        EXPECT_NE(o, nullptr) << path;
        return o ? o->getComponent<T>() : nullptr;
    }
    std::string panel() { return game::MenuBack::panelOnTop(engine().scene()); }

    void open(const std::string& scene) {
        ASSERT_TRUE(engine().scenes().loadNow(scene)) << engine().scenes().lastError();
        world_->step();
    }
    void run(float seconds) { world_->run(seconds); }

    // The middle of an interface element on the screen.
    glm::vec2 centreOf(const std::string& path) {
        engine::Object* o = find(path);
        EXPECT_NE(o, nullptr) << path;
        if (!o) return {};
        const auto frame = engine::UiRect::frameOf(*o, engine::Renderer::screenSizeOf(engine()));
        return frame.screenPoint((frame.min + frame.max) * 0.5f);
    }
    // A finger's tap: down one frame, up the next.
    void tap(const std::string& path, int finger = 0) {
        const glm::vec2 p = centreOf(path);
        input().injectTouch(finger, p.x, p.y, engine::TouchPhase::Began);
        world_->step();
        input().injectTouch(finger, p.x, p.y, engine::TouchPhase::Ended);
        world_->step(2);
    }
    // A click of the left mouse button, through the events SDL would send.
    void click(const std::string& path) {
        const glm::vec2 p = centreOf(path);
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = int(p.x), e.motion.y = int(p.y);
        input().handleEvent(e);
        for (Uint32 type : {Uint32(SDL_MOUSEBUTTONDOWN), Uint32(SDL_MOUSEBUTTONUP)}) {
            SDL_Event b{};
            b.type = type;
            b.button.button = SDL_BUTTON_LEFT;
            b.button.x = int(p.x), b.button.y = int(p.y);
            input().handleEvent(b);
            world_->step();
        }
        world_->step();
    }
    void press(const std::string& control) {
        input().injectControl(control, true);
        world_->step();
        input().injectControl(control, false);
        world_->step();
    }

private:
    std::unique_ptr<testing_support::TestWorld> world_;
};

class MenuTest : public ::testing::Test {
protected:
    std::filesystem::path saves = testing_support::makeTempDir("inkblade-menu");
    void TearDown() override { std::filesystem::remove_all(saves); }
    int committedInt(const std::string& key) { return engine::Store((saves / "save.db").string()).getInt(key, -1); }
};

}  // namespace menu_test
