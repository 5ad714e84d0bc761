#include "engine/core/SceneManager.h"
#include "engine/render/Renderer.h"
#include "game/GameScenes.h"
#include "support/TestWorld.h"
#include <SDL.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::vector<std::string> sceneNames() {
    testing_support::TestWorld world;
    game::registerGameScenes(world.engine());
    std::vector<std::string> names;
    for (int i = 0; i < world.engine().scenes().count(); ++i) names.push_back(world.engine().scenes().nameAt(i));
    return names;
}

// Every scene draws for a few seconds on SDL's software renderer at the
// default window size, every frame, without crashing.
class SoftwareRenderer : public ::testing::TestWithParam<std::string> {};

TEST_P(SoftwareRenderer, DrawsTheSceneForSeconds) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    testing_support::TestWorld world(7);
    game::registerGameScenes(world.engine());
    auto& renderer = world.engine().service<engine::Renderer>();
    ASSERT_TRUE(renderer.open()) << SDL_GetError();
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer.sdlRenderer(), &info);
    ASSERT_STREQ(info.name, "software");
    ASSERT_TRUE(world.engine().scenes().loadNow(GetParam())) << world.engine().scenes().lastError();
    float screens = 0.0f;
    for (int frame = 0; frame < 150; ++frame) {
        world.step();
        renderer.drawFrame(world.engine().scene());
        renderer.present();
        screens += renderer.lastFrame().screens;
    }
    EXPECT_GT(screens, 0.0f) << "nothing was drawn in " << GetParam();
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
}

INSTANTIATE_TEST_SUITE_P(EveryScene, SoftwareRenderer, ::testing::ValuesIn(sceneNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
