/*
 * Checks how the camera fits its view to a screen, converts points between world and screen, and
 * is picked as a scene's main camera. Each test makes its own world, and the conversions depend on
 * the screen size and the transform set just before them.
 */
#include "engine/render/Camera.h"
#include "support/TestWorld.h"
#include <gtest/gtest.h>

using namespace engine;
using testing_support::TestWorld;

namespace {

struct ViewCase {
    glm::vec2 screen;
    float width;         // world units across
    ScreenRect viewport;
};

// The height stays at 12 units, so 1440x1080 shows 12 x 4/3 = 16 across. Beyond 21:9 the width
// stops at 1080 x 21/9 = 2520 pixels, and the spare 920 of 3440 split into bars of 460. A square
// screen is cut to 1080 x 3/4 = 810 pixels high, with bars of 135.
TEST(RenderCamera, ViewKeepsItsHeightAndShowsWidthByAspectWithBarsOutsideTheRange) {
    const ViewCase cases[] = {
        {{1440, 1080}, 16.0f, {{0, 0}, {1440, 1080}}},          // 4:3
        {{1920, 1080}, 21.3333f, {{0, 0}, {1920, 1080}}},       // 16:9
        {{2520, 1080}, 28.0f, {{0, 0}, {2520, 1080}}},          // 21:9
        {{3440, 1080}, 28.0f, {{460, 0}, {2520, 1080}}},        // wider: bars at the sides
        {{1080, 1080}, 16.0f, {{0, 135}, {1080, 810}}},         // narrower: bars above and below
    };
    TestWorld world;
    auto& camera = world.make("Cam").addComponent<Camera>();
    for (const ViewCase& c : cases) {
        camera.setScreenSize(c.screen);
        EXPECT_NEAR(camera.viewWidth(), c.width, 1e-3f) << c.screen.x << "x" << c.screen.y;
        EXPECT_EQ(camera.viewport(), c.viewport) << c.screen.x << "x" << c.screen.y;
        EXPECT_FLOAT_EQ(camera.viewHeight(), 12.0f);
    }
}

TEST(RenderCamera, WorldAndScreenPointsRoundTripThroughAMovedAndTurnedCamera) {
    TestWorld world;
    Object& cam = world.make("Cam");
    auto& camera = cam.addComponent<Camera>();
    camera.setScreenSize(glm::vec2(1920, 1080));
    cam.transform().setPosition({5.0f, 3.0f, -10.0f});

    // Unturned: the camera's position is the view's centre, half the height up is the top edge.
    EXPECT_NEAR(camera.worldToScreen(glm::vec2(5, 3)).x, 960.0f, 1e-3f);
    EXPECT_NEAR(camera.worldToScreen(glm::vec2(5, 3)).y, 540.0f, 1e-3f);
    // Screen y runs downwards: six units above the centre, half of 12, is row 0.
    EXPECT_NEAR(camera.worldToScreen(glm::vec2(5, 9)).y, 0.0f, 1e-3f);
    // 32/3 is half of the 21.3333 units a 16:9 screen shows, so this point lies on the left edge.
    EXPECT_NEAR(camera.worldToScreen(glm::vec2(5 - 32.0f / 3.0f, 3)).x, 0.0f, 1e-3f);

    cam.transform().setRotation(15.0f);
    for (glm::vec2 p : {glm::vec2(5, 3), glm::vec2(-2, 7.5f), glm::vec2(14, -1)}) {
        const glm::vec2 back = camera.screenToWorld(camera.worldToScreen(p));
        EXPECT_NEAR(back.x, p.x, 1e-3f);
        EXPECT_NEAR(back.y, p.y, 1e-3f);
    }
    // A turned camera sees a point straight above it up and to the right of the centre.
    const glm::vec2 above = camera.worldToScreen(glm::vec2(5, 6));
    // At 90 pixels a unit, three units up become about 70 pixels right (3 x sin 15° x 90) and 261
    // up (3 x cos 15° x 90), near (1030, 279).
    EXPECT_GT(above.x, 960.0f);
    EXPECT_LT(above.y, 540.0f);
}

TEST(RenderCamera, TheMainCameraIsTheFirstActiveOne) {
    TestWorld world;
    Object& first = world.make("First");
    first.addComponent<Camera>();
    Object& second = world.make("Second");
    auto& secondCamera = second.addComponent<Camera>();
    EXPECT_EQ(&Camera::main(world.scene())->object(), &first);
    first.setActive(false);
    EXPECT_EQ(Camera::main(world.scene()), &secondCamera);
    // The first camera's object is still inactive, so once the second is gone no candidate is left
    // and the result is null.
    world.scene().destroy(second);
    world.step();
    EXPECT_EQ(Camera::main(world.scene()), nullptr);
}

}  // namespace
