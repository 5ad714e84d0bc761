#include "engine/core/SceneManager.h"
#include "engine/data/TiledMap.h"
#include "engine/render/Camera.h"
#include "game/GameScenes.h"
#include "game/level/LevelLoader.h"
#include "game/play/CameraFollowTarget.h"
#include "game/player/NinjaMovementScript.h"
#include "support/TestWorld.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>

namespace {

// Truc1 is closed by a wall at each end; the view stops there on every screen
// shape the game supports, and the background layers still fill it.
struct ScreenShape {
    const char* name;
    glm::vec2 size;
    friend void PrintTo(const ScreenShape& s, std::ostream* out) { *out << s.size.x << "x" << s.size.y; }
};

class CameraBoundsTest : public ::testing::TestWithParam<ScreenShape> {
protected:
    testing_support::TestWorld world;
    game::NinjaMovementScript* ninja = nullptr;
    engine::Camera* camera = nullptr;
    game::CameraFollowTarget* follower = nullptr;
    float mapLeft = 0, mapRight = 0;

    void SetUp() override {
        // The world's edges as the map draws them: its outermost terrain.
        const engine::TiledMap map = engine::TiledMap::load("levels/Truc1.tmj");
        mapLeft = 1e9f, mapRight = -1e9f;
        for (auto& o : map.objects)
            if (o.layer == game::LevelLoader::kTerrainLayer) {
                mapLeft = std::min(mapLeft, o.position.x);
                mapRight = std::max(mapRight, o.position.x + o.size.x);
            }

        game::registerGameScenes(world.engine());
        ASSERT_TRUE(world.engine().scenes().loadNow("Truc1")) << world.engine().scenes().lastError();
        camera = engine::Camera::main(world.scene());
        follower = world.scene().findComponent<game::CameraFollowTarget>();
        ninja = world.scene().findComponent<game::NinjaMovementScript>();
        ASSERT_TRUE(camera && follower && ninja);
        camera->setScreenSize(GetParam().size);
        world.run(2.0f);  // the ninja walks in while the level fades in, then control is handed over
    }

    float viewLeft() const { return camera->transform().position().x - camera->viewWidth() * 0.5f; }
    float viewRight() const { return camera->transform().position().x + camera->viewWidth() * 0.5f; }

    // Runs one way for a while; the view never leaves the map at any step.
    void runAgainstTheEdge(bool right) {
        right ? ninja->Button_Right_press() : ninja->Button_Left_press();
        for (int i = 0; i < 200; ++i) {
            world.step();
            ASSERT_GE(viewLeft(), mapLeft - 1e-3f) << "step " << i;
            ASSERT_LE(viewRight(), mapRight + 1e-3f) << "step " << i;
        }
        right ? ninja->Button_Right_release() : ninja->Button_Left_release();
    }

    // Every background layer's strip of tiles covers the whole view.
    void expectBackgroundsFillTheView() {
        for (std::size_t i = 0; i < follower->BackgroundROOTS.size(); ++i) {
            float from = 1e9f, to = -1e9f;
            for (engine::Transform* tile : follower->BackgroundROOTS[i]->transform().children()) {
                from = std::min(from, tile->position().x - kBackgroundTileWidth / 2);
                to = std::max(to, tile->position().x + kBackgroundTileWidth / 2);
            }
            EXPECT_LE(from, viewLeft()) << "layer " << i;
            EXPECT_GE(to, viewRight()) << "layer " << i;
        }
    }

    static constexpr float kBackgroundTileWidth = 24.0f;
};

TEST_P(CameraBoundsTest, TheViewStopsAtTheLevelsEdgesAndTheBackgroundsStillFillIt) {
    runAgainstTheEdge(false);
    if (HasFatalFailure()) return;
    EXPECT_NEAR(viewLeft(), mapLeft, 0.05f) << "the camera comes to rest on the left edge";
    expectBackgroundsFillTheView();

    // While the camera rests at the edge the backgrounds rest with it.
    std::vector<float> resting;
    for (engine::Object* root : follower->BackgroundROOTS) resting.push_back(root->transform().position().x);
    ninja->Button_Left_press();
    world.run(0.5f);
    ninja->Button_Left_release();
    for (std::size_t i = 0; i < resting.size(); ++i)
        EXPECT_FLOAT_EQ(follower->BackgroundROOTS[i]->transform().position().x, resting[i]) << "layer " << i;

    // Past the finish, against the right wall.
    ninja->transform().setParent(nullptr);
    ninja->transform().setPosition({mapRight - 10.0f, 2.1f, 0.0f});
    runAgainstTheEdge(true);
    if (HasFatalFailure()) return;
    EXPECT_NEAR(viewRight(), mapRight, 0.05f) << "the camera comes to rest on the right edge";
    expectBackgroundsFillTheView();
}

INSTANTIATE_TEST_SUITE_P(ScreenShapes, CameraBoundsTest,
                         ::testing::Values(ScreenShape{"FourByThree", {1024, 768}},
                                           ScreenShape{"SixteenByNine", {1280, 720}},
                                           ScreenShape{"TwentyOneByNine", {2520, 1080}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
