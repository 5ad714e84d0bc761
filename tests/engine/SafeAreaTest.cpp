/*
 * Checks how screen insets are parsed, how they shrink the usable rectangle, and how a canvas
 * keeps its elements inside it. The tests set insets through the SafeArea service's simulate(), so
 * no device with a notch is needed, and then compare rectangles in screen pixels.
 */
#include "engine/render/SafeArea.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "support/TestWorld.h"
#include <gtest/gtest.h>

using namespace engine;
using testing_support::TestWorld;

namespace {

TEST(SafeInsets, ParsesFourPixelCounts) {
    struct Case {
        const char* text;
        std::optional<SafeInsets> insets;
    };
    // The order is left, top, right, bottom. Spaces and fractions are accepted, but a wrong count,
    // a negative or a word rejects the whole text instead of giving partial insets.
    const Case cases[] = {
        {"0,0,0,0", SafeInsets{}},
        {"88,0,0,40", SafeInsets{88, 0, 0, 40}},
        {" 12.5, 3 ,4,5 ", SafeInsets{12.5f, 3, 4, 5}},
        {"88,0,0", std::nullopt},
        {"88,0,0,40,1", std::nullopt},
        {"-1,0,0,0", std::nullopt},
        {"a,b,c,d", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(SafeInsets::parse(c.text), c.insets) << "'" << c.text << "'";
}

TEST(SafeAreaRect, TheInsetsCutIntoTheViewAndTheBarsStayOutside) {
    TestWorld world;
    auto& safe = world.engine().service<SafeArea>();
    EXPECT_EQ(safe.rect({2400, 1080}), (ScreenRect{{0, 0}, {2400, 1080}})) << "a desktop has no insets";
    safe.simulate(SafeInsets{120, 0, 0, 50});
    // 2400 - 120 = 2280 wide and 1080 - 50 = 1030 high. The screen is narrower than 21:9, so no
    // bars come into it.
    EXPECT_EQ(safe.rect({2400, 1080}), (ScreenRect{{120, 0}, {2280, 1030}}));
    // 32:9 keeps 21:9 with bars at the sides: a notch inside the bar costs nothing.
    const ScreenRect view = Camera::viewportFor({3840, 1080});
    // The bars are (3840 - 2520) / 2 = 660 pixels wide, more than the inset of 120, so the left
    // edge stays where it was. The bottom inset still takes its 50.
    EXPECT_EQ(safe.rect({3840, 1080}), (ScreenRect{view.origin, {view.size.x, 1030}}));
    safe.simulate(std::nullopt);
    EXPECT_EQ(safe.rect({2400, 1080}), (ScreenRect{{0, 0}, {2400, 1080}}));
}

TEST(SafeAreaCanvas, ElementsPinnedToCornersStayInsideAtTheSameSize) {
    TestWorld world;
    world.engine().service<SafeArea>().simulate(SafeInsets{120, 30, 60, 50});
    auto& canvas = world.make("Hud").addComponent<Canvas>();
    auto& backdrop = world.make("Backdrop").addComponent<Canvas>();
    canvas.setSafeArea(true);
    // Using one value for both anchors and the pivot puts the element's own corner on the same
    // corner of the canvas. Anchor y = 1 is the top, while screen bounds count y down from the
    // top.
    auto pinned = [&](Canvas& on, const char* name, glm::vec2 anchor) -> UiRect& {
        auto& r = world.make(name, &on.transform()).addComponent<UiRect>();
        r.setAnchors(anchor, anchor);
        r.setPivot(anchor);
        r.setSize({100, 100});
        return r;
    };
    UiRect& topLeft = pinned(canvas, "TopLeft", {0, 1});
    UiRect& bottomRight = pinned(canvas, "BottomRight", {1, 0});
    UiRect& fullTopLeft = pinned(backdrop, "FullTopLeft", {0, 1});
    const glm::vec2 screen{2400, 1080};  // one screen pixel per reference pixel
    EXPECT_EQ(topLeft.frame(screen).screenBounds(), (ScreenRect{{120, 30}, {100, 100}}));
    // The right and bottom insets push it inwards to (2240, 930) without changing its size.
    EXPECT_EQ(bottomRight.frame(screen).screenBounds(), (ScreenRect{{2400 - 60 - 100, 1080 - 50 - 100}, {100, 100}}));
    EXPECT_EQ(fullTopLeft.frame(screen).screenBounds(), (ScreenRect{{0, 0}, {100, 100}})) << "a canvas without it covers the notch";
}

}  // namespace
