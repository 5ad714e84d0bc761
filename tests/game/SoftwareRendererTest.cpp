#include "engine/core/SceneManager.h"
#include "engine/render/Renderer.h"
#include "engine/data/Files.h"
#include "game/GameScenes.h"
#include "game/level/LevelList.h"
#include "support/TestWorld.h"
#include <SDL.h>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

// Every scene that draws something of its own: the levels still playing the
// stand-in map draw the same as each other but for their world's art, so one
// of those per world stands for the rest.
std::vector<std::string> sceneNames() {
    testing_support::TestWorld world;
    game::registerGameScenes(world.engine());
    const game::LevelList& levels = game::LevelList::game();
    std::set<std::string> standInWorlds;
    std::vector<std::string> names;
    for (int i = 0; i < world.engine().scenes().count(); ++i) {
        const std::string name = world.engine().scenes().nameAt(i);
        const game::LevelList::Level* level = levels.find(name);
        const bool standIn = level && !engine::files::exists(engine::files::assetPath(game::LevelList::mapOf(name)));
        if (standIn && !standInWorlds.insert(level->world).second) continue;
        names.push_back(name);
    }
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
