/*
 * Draws whole frames with SDL and compares single pixels with the expected colours. The fixture
 * opens a small renderer and a camera, sprite() adds coloured squares, and pixelAt() draws the
 * scene and reads back the pixel under a world point. Every check through pixelAt() therefore sees
 * the scene as it stands at that call. The last test also puts interface over the world and saves
 * the frame as a PNG.
 */
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "support/TestWorld.h"
#include <SDL.h>
#include <SDL_image.h>
#include <filesystem>
#include <gtest/gtest.h>

using namespace engine;
using testing_support::TestWorld;

namespace {

// A sprite of plain colour, its left half `left` and right half `right`, one world unit square.
Sprite colourSprite(SDL_Color left, SDL_Color right) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    // The halves are 8 pixels wide each, and at 16 pixels a unit the 16x16 surface becomes one
    // unit square.
    SDL_Rect l{0, 0, 8, 16}, r{8, 0, 8, 16};
    SDL_FillRect(s, &l, SDL_MapRGBA(s->format, left.r, left.g, left.b, left.a));
    SDL_FillRect(s, &r, SDL_MapRGBA(s->format, right.r, right.g, right.b, right.a));
    // SDL_FreeSurface is the pointer's deleter, so the surface is freed when its last owner lets
    // go and must not be freed by hand.
    return Sprite::fromPixels("colour", std::shared_ptr<SDL_Surface>(s, SDL_FreeSurface), 16.0f);
}

constexpr SDL_Color kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255};

// Draws frames in the test's video driver (the dummy one: software) at 240x180
// (4:3: the view is 16 x 12 world units, 15 pixels each).
class RenderFrame : public ::testing::Test {
protected:
    void SetUp() override {
        RendererSettings settings;
        settings.width = 240;
        settings.height = 180;
        // A skip in SetUp also keeps the test body from running, so no test meets the null camera.
        if (!renderer().open(settings)) GTEST_SKIP() << "no video driver can draw here";
        Object& cam = world.make("Cam");
        camera = &cam.addComponent<Camera>();
        camera->setBackgroundColor({0, 0, 0, 1});
    }
    Renderer& renderer() { return world.engine().service<Renderer>(); }
    SpriteRenderer& sprite(Sprite s, glm::vec2 at, int order = 0) {
        Object& o = world.make("S");
        o.transform().setPosition({at, 0});
        auto& r = o.addComponent<SpriteRenderer>();
        r.setSprite(std::move(s));
        r.setOrder(order);
        return r;
    }
    // The pixel at a world point after drawing a frame.
    SDL_Color pixelAt(glm::vec2 world) {
        // The parameter hides the member of the same name, hence this->world.
        renderer().drawFrame(this->world.scene());
        // The camera sits at the origin, so world (0, 0) lands on pixel (120, 90) and each unit
        // moves it by 15. The point must lie inside the view for the read to find a pixel.
        const glm::vec2 p = camera->worldToScreen(world);
        SDL_Rect one{int(p.x), int(p.y), 1, 1};
        Uint8 rgba[4] = {};
        // Has to come before present(): SDL does not promise what the back buffer holds
        // afterwards. The pitch of 4 is one RGBA pixel.
        SDL_RenderReadPixels(renderer().sdlRenderer(), &one, SDL_PIXELFORMAT_RGBA32, rgba, 4);
        renderer().present();
        return {rgba[0], rgba[1], rgba[2], rgba[3]};
    }
    // Leaves alpha out, since only the visible colour matters here.
    static bool same(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

    TestWorld world;
    Camera* camera = nullptr;
};

TEST_F(RenderFrame, HigherOrderDrawsOnTopAndTheBackgroundShowsElsewhere) {
    camera->setBackgroundColor({0, 1, 0, 1});
    auto& red = sprite(colourSprite(kRed, kRed), {0, 0}, 1);
    auto& blue = sprite(colourSprite(kBlue, kBlue), {0, 0}, 0);
    EXPECT_TRUE(same(pixelAt({0, 0}), kRed));
    // The sprites reach only half a unit from the origin, so (5, 5) shows the background.
    EXPECT_TRUE(same(pixelAt({5, 5}), kGreen));
    red.setOrder(-1);
    EXPECT_TRUE(same(pixelAt({0, 0}), kBlue));
    // Red now has order -1 and blue order 0, so red can win only because blue's layer is lower.
    blue.setSortingLayer(-1);
    EXPECT_TRUE(same(pixelAt({0, 0}), kRed)) << "the sorting layer comes before the order";
}

TEST_F(RenderFrame, NegativeScaleMirrorsAndRotationTurnsAroundThePivot) {
    auto& s = sprite(colourSprite(kRed, kBlue), {0, 0});
    // At four units wide the sprite spans -2 to 2, so x = -1 and x = 1 fall in the middle of its
    // halves, well away from the colour seam.
    s.transform().setLocalScale({4, 4, 1});
    EXPECT_TRUE(same(pixelAt({-1, 0}), kRed));
    EXPECT_TRUE(same(pixelAt({1, 0}), kBlue));
    s.transform().setLocalScale({-4, 4, 1});
    EXPECT_TRUE(same(pixelAt({-1, 0}), kBlue));
    EXPECT_TRUE(same(pixelAt({1, 0}), kRed));
    s.transform().setLocalScale({4, 4, 1});
    // (Not a quarter turn: SDL's software renderer draws those with the image mirrored.)
    s.transform().setRotation(60);  // the left half now points down and to the left
    // Turning (-1, 0) by 60 degrees gives (-0.5, -0.866), and (1, 0) gives (0.5, 0.866): the same
    // two spots as before, carried round by the rotation.
    const SDL_Color back = pixelAt({-0.5f, -0.866f}), front = pixelAt({0.5f, 0.866f});
    EXPECT_TRUE(same(back, kRed)) << int(back.r) << "," << int(back.g) << "," << int(back.b);
    EXPECT_TRUE(same(front, kBlue)) << int(front.r) << "," << int(front.g) << "," << int(front.b);
}

TEST_F(RenderFrame, AMissingSpriteDrawsTheCheckerAndTheFrameGoesOn) {
    auto& s = sprite(world.engine().service<SpriteCache>().get("no/such/sprite"), {0, 0});
    s.transform().setLocalScale({4, 4, 1});
    // Either colour will do here, because the test does not fix which square covers this point.
    // The second point, one unit to the left, must then show the other one.
    const SDL_Color c = pixelAt({0.3f, 0.3f});
    const bool magenta = c.r == 255 && c.g == 0 && c.b == 255, black = c.r == 0 && c.g == 0 && c.b == 0;
    EXPECT_TRUE(magenta || black) << int(c.r) << "," << int(c.g) << "," << int(c.b);
    // Both colours of the checker show.
    const SDL_Color other = pixelAt({-0.7f, 0.3f});
    EXPECT_FALSE(same(c, other));
}

TEST_F(RenderFrame, InterfaceDrawsOverTheWorldAndScreenshotsArePngsOfTheFrame) {
    // 20x20 units cover the whole 16x12 view, so a pixel that is not red must come from the
    // interface.
    sprite(colourSprite(kRed, kRed), {0, 0}).transform().setLocalScale({20, 20, 1});
    Object& canvas = world.make("Canvas");
    canvas.addComponent<Canvas>();
    Object& panel = world.make("Panel", &canvas.transform());
    auto& rect = panel.addComponent<UiRect>();
    rect.setAnchors({0, 0}, {0.5f, 1});  // the left half of the screen
    // With the anchors stretched apart, a size of zero adds nothing to the area between them. The
    // panel covers pixels 0 to 120 across: world x = -4 is pixel 60, and x = 4 is pixel 180,
    // outside it.
    rect.setSize({0, 0});
    panel.addComponent<UiImage>().setColor({0, 0, 1, 1});
    EXPECT_TRUE(same(pixelAt({-4, 0}), kBlue));
    EXPECT_TRUE(same(pixelAt({4, 0}), kRed));

    // pixelAt() has already presented its frame, so a new one is drawn and saved before present()
    // gives it up.
    renderer().drawFrame(world.scene());
    const auto dir = testing_support::makeTempDir("shot");
    // The test does not make the folder "sub", so saving has to create it.
    const std::string path = (dir / "sub" / "frame.png").string();
    ASSERT_TRUE(renderer().saveScreenshot(path));
    renderer().present();
    SDL_Surface* png = IMG_Load(path.c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 240);
    EXPECT_EQ(png->h, 180);
    SDL_FreeSurface(png);
    std::filesystem::remove_all(dir);
}

}  // namespace
