/*
 * Lays out interface elements for several screen sizes and compares their screen rectangles with
 * values worked out by hand. Elements are described in reference pixels with y up, from anchors,
 * pivot, position and size; the resulting rectangles are in screen pixels with the origin at the
 * top left and y down. A frame is computed for whatever screen size is passed in, so one set of
 * elements serves many screens.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "support/TestWorld.h"
#include <gtest/gtest.h>

using namespace engine;
using testing_support::TestWorld;

namespace {

class UiLayout : public ::testing::Test {
protected:
    void SetUp() override { canvas = &world.make("Canvas").addComponent<Canvas>(); }
    UiRect& element(const std::string& name, Transform* parent, glm::vec2 anchorMin, glm::vec2 anchorMax,
                    glm::vec2 pivot, glm::vec2 position, glm::vec2 size) {
        // A null parent puts the element directly under the canvas.
        auto& r = world.make(name, parent ? parent : &canvas->transform()).addComponent<UiRect>();
        r.setAnchors(anchorMin, anchorMax);
        r.setPivot(pivot);
        r.setPosition(position);
        r.setSize(size);
        return r;
    }
    static void expectRect(const ScreenRect& r, glm::vec2 origin, glm::vec2 size, const std::string& what) {
        // The small tolerance absorbs float error from scales such as 2/3.
        EXPECT_NEAR(r.origin.x, origin.x, 0.01f) << what;
        EXPECT_NEAR(r.origin.y, origin.y, 0.01f) << what;
        EXPECT_NEAR(r.size.x, size.x, 0.01f) << what;
        EXPECT_NEAR(r.size.y, size.y, 0.01f) << what;
    }
    TestWorld world;
    Canvas* canvas = nullptr;
};

TEST_F(UiLayout, CornerAnchoredElementsStayInTheirCornersOnEveryAspectRatio) {
    // A skill button 60 reference px in from the bottom-right corner, a coin
    // panel 30 px in from the top-left one, a bar centred at the top.
    auto& button = element("Fire", nullptr, {1, 0}, {1, 0}, {1, 0}, {-60, 60}, {200, 200});
    auto& coins = element("Coins", nullptr, {0, 1}, {0, 1}, {0, 1}, {30, -30}, {360, 90});
    auto& bar = element("Bar", nullptr, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -40}, {600, 40});
    struct Screen {
        glm::vec2 size;
        float scale;  // match height: the height is always 1080 reference px
    };
    for (Screen s : {Screen{{1920, 1080}, 1.0f}, Screen{{2520, 1080}, 1.0f}, Screen{{1440, 1080}, 1.0f},
                     Screen{{2400, 1080}, 1.0f}, Screen{{1280, 720}, 2.0f / 3.0f}}) {
        const std::string what = std::to_string(int(s.size.x)) + "x" + std::to_string(int(s.size.y));
        const float k = s.scale;
        // The offset of 60 plus the size of 200 puts the far edges 260 reference px from the
        // corner. At 1280x720 that is 173.3 px, so the origin is (1106.7, 546.7) and the side
        // 133.3.
        expectRect(button.frame(s.size).screenBounds(), {s.size.x - 260 * k, s.size.y - 260 * k}, {200 * k, 200 * k},
                   "button " + what);
        expectRect(coins.frame(s.size).screenBounds(), {30 * k, 30 * k}, {360 * k, 90 * k}, "coins " + what);
        expectRect(bar.frame(s.size).screenBounds(), {s.size.x / 2 - 300 * k, 40 * k}, {600 * k, 40 * k}, "bar " + what);
    }
}

TEST_F(UiLayout, StretchedPanelsFollowTheirParentAndChildrenLayOutInsideThem) {
    // A panel stretched over the canvas less a 100 px margin, a child filling
    // its lower half, and a grandchild centred in that.
    auto& panel = element("Panel", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-200, -200});
    // With the anchors apart, size is added to the span between them: the panel's -200 leaves 1080
    // - 200 = 880 px of height, and 0 here fills exactly half of that, 440 px.
    auto& lower = element("Lower", &panel.transform(), {0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& dot = element("Dot", &lower.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 0}, {20, 20});
    for (glm::vec2 screen : {glm::vec2(1920, 1080), glm::vec2(2520, 1080)}) {
        const std::string what = std::to_string(int(screen.x));
        expectRect(panel.frame(screen).screenBounds(), {100, 100}, {screen.x - 200, 880}, "panel " + what);
        expectRect(lower.frame(screen).screenBounds(), {100, 540}, {screen.x - 200, 440}, "lower " + what);
        // The lower half runs from y = 540 to 980, so its centre is at 760. The dot's offset of 10
        // to the right and its half size of 10 cancel out in x.
        expectRect(dot.frame(screen).screenBounds(), {screen.x / 2 + 10 - 10, 760 - 10}, {20, 20}, "dot " + what);
    }
}

TEST_F(UiLayout, ScreensOutsideTheAspectRangeKeepTheInterfaceInTheView) {
    // With no offset the button touches the view's own corner. At 3840 px wide, the bars are (3840
    // - 2520) / 2 = 660 px each.
    auto& button = element("Fire", nullptr, {1, 0}, {1, 0}, {1, 0}, {0, 0}, {100, 100});
    // 32:9: the view is 21:9 (2520 px) in the middle.
    expectRect(button.frame({3840, 1080}).screenBounds(), {660 + 2520 - 100, 980}, {100, 100}, "pillarboxed");
    // Expand takes the smaller ratio: 1440 / 1920 = 0.75 against 1080 / 1080 = 1, so 100 reference
    // px become 75.
    canvas->setScaleMode(CanvasScale::Expand);
    expectRect(button.frame({1440, 1080}).screenBounds(), {1440 - 75, 1080 - 75}, {75, 75}, "expand fits the width");
}

TEST_F(UiLayout, RotatedAndScaledElementsTurnAroundTheirPivot) {
    auto& r = element("Spinner", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});
    r.transform().setLocalRotation(90);
    const UiFrame f = r.frame({1920, 1080});
    expectRect(f.screenBounds(), {960 - 50, 540 - 100}, {100, 200}, "turned a quarter");
    // Before the turn these two answers would be swapped, as the element reached 100 px sideways
    // and 50 px up. The hit test thus uses the turned shape.
    EXPECT_TRUE(f.contains({960, 540 - 90}));
    EXPECT_FALSE(f.contains({960 + 90, 540}));
    // The frame is asked for again below, because f was made before the scale changed.
    r.transform().setLocalScale({0, 0, 1});
    EXPECT_FALSE(r.frame({1920, 1080}).contains({960, 540})) << "scaled to nothing, it covers nothing";
}

}  // namespace
