/*
 * Checks the level list: which number stands for which level, which sprite a saved value gives,
 * and what a touch on a number does. The store holds one value per number under the number itself
 * as key, and a test seeds it before opening "LevelSelect", because the buttons take their look
 * from it when the scene starts. Touches go through the input service, so layout, button and scene
 * change are tested together.
 */
#include "MenuTestKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/UiImage.h"
#include "game/meta/LevelSelectButton.h"

using namespace engine;
using menu_test::Launch;

namespace {

class LevelSelectTest : public menu_test::MenuTest {};

// The buttons in the scene are named by their plain number, so button(16) is
// "Canvas/LevelList/16".
std::string button(int number) { return "Canvas/LevelList/" + std::to_string(number); }

TEST_F(LevelSelectTest, NumbersStandForTheLevelsInPlayOrder) {
    struct Case {
        int number;
        const char* level;
    };
    // The cases sit at the edges of the groups: 15 is the last "Truc" and 16 the first "Rung", 31
    // and 45 are the ends of "Nui". 0 and 47 lie just outside the list and give an empty name.
    for (Case c : {Case{1, "Truc1"}, Case{15, "Truc15"}, Case{16, "Rung1"}, Case{31, "Nui1"}, Case{45, "Nui15"},
                   Case{46, "Boss1"}, Case{0, ""}, Case{47, ""}})
        EXPECT_EQ(game::LevelSelectButton::levelOf(c.number), c.level) << c.number;
}

TEST_F(LevelSelectTest, AFreshListOpensOnlyTheFirstNumberAndShowsEachValuesSprite) {
    Launch game(saves);
    game.store().setInt("3", 4);
    game.store().setInt("4", 9);
    game.open("LevelSelect");
    EXPECT_EQ(committedInt("1"), 1);
    EXPECT_EQ(committedInt("2"), 0);
    EXPECT_EQ(committedInt("46"), 0);
    auto sprite = [&](int n) { return game.get<UiImage>(button(n))->sprite().name(); };
    EXPECT_EQ(sprite(1), "ui/level_open");
    EXPECT_EQ(sprite(2), "ui/level_locked");
    EXPECT_EQ(sprite(3), "ui/level_star3");
    EXPECT_EQ(sprite(4), "ui/level_locked") << "an unknown value leaves the sprite as it was";
    EXPECT_EQ(game.panel(), "LevelList");
}

TEST_F(LevelSelectTest, AnOpenNumberLoadsItsLevelAndALockedOneOnlyClicks) {
    struct Case {
        int number;
        int value;  // -1: as a fresh list leaves it
        const char* scene;
    };
    for (Case c : {Case{1, -1, "Truc1"}, Case{16, 2, "Rung1"}, Case{31, 1, "Nui1"}, Case{46, 4, "Boss1"},
                   Case{5, -1, "LevelSelect"}, Case{20, 0, "LevelSelect"}}) {
        Launch game(saves);
        // The cases share one save location, so values left by the previous case must go before
        // this one sets its own.
        game.store().deleteAll();
        if (c.value >= 0) game.store().setInt(std::to_string(c.number), c.value);
        game.open("LevelSelect");
        const glm::vec2 p = game.centreOf(button(c.number));
        game.input().injectTouch(0, p.x, p.y, TouchPhase::Began);
        // Press and release need separate steps. The click is checked between them, while the list
        // is still the active scene; the level opens after the release.
        game.world().step();
        EXPECT_TRUE(game.get<AudioSource>("Canvas/Sounds/Click")->isPlaying()) << c.number << " clicks";
        game.input().injectTouch(0, p.x, p.y, TouchPhase::Ended);
        game.world().step(2);
        EXPECT_EQ(game.scene(), c.scene) << "number " << c.number;
    }
}

}  // namespace
