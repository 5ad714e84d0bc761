#include "LevelChain.h"
#include "MenuTestKit.h"
#include "engine/ui/UiText.h"
#include "game/meta/MainSlideLevels.h"
#include <string>

using namespace engine;
using testing_support::LevelChain;

namespace {

struct World {
    const char* prefix;  // its levels' name prefix, and its panel on the level-select screen
    const char* next;    // the first level of the world after it
};
constexpr World kWorlds[] = {{"Truc", "Rung1"}, {"Rung", "Nui1"}, {"Nui", "Boss1"}};

bool isIn(const std::string& level, const World& world) { return level.rfind(world.prefix, 0) == 0; }

int levelsWithReplays(const World& world) {
    int count = 0;
    for (const auto& level : LevelChain::playOrder()) count += isIn(level.name, world) && LevelChain::hasReplay(level.name);
    return count;
}

class WorldChainTest : public menu_test::MenuTest {};

// A player from a fresh save plays every level in order, each where the result
// board of the one before leads, and every world whose fifteen levels are built
// ends fully collected, with the next world open and its total shown on the
// level-select screen.
TEST_F(WorldChainTest, EveryBuiltWorldPlayedInOrderFromAFreshSaveIsCollectedAndOpensTheNext) {
    ASSERT_EQ(levelsWithReplays(kWorlds[0]), 15) << "the bamboo world has a replay for each of its levels";
    const auto played = LevelChain(saves).playFromTheStart();
    menu_test::Launch game(saves);
    ASSERT_FALSE(played.empty());
    for (size_t i = 0; i < played.size(); ++i) {
        const auto& run = played[i];
        ASSERT_TRUE(run.finished) << run.level << " never reached its finish: " << run.figures.dump();
        EXPECT_EQ(run.figures.value("newScroll", 0), 3) << run.level << ": " << run.figures.dump();
        EXPECT_EQ(game.store().getInt(run.level + "Scroll"), 3) << run.level;
        if (i + 1 < played.size()) EXPECT_EQ(run.boardLeadsTo, played[i + 1].level) << "the board after " << run.level;
    }

    if (played.back().level == "Boss1") {
        // The serpent's death tells the end of the story; its button leads back
        // to the level-select screen with the whole game open.
        EXPECT_EQ(played.back().sceneAfter, "cotend");
        game.open("cotend");
        ASSERT_TRUE(game.world().stepUntil([&] { return game.find("Story/UI/Buttons")->activeInHierarchy(); },
                                           int(120.0f / Time::kFixedStep)))
            << "the story ends with its buttons";
        game.tap("Story/UI/Buttons/BackToMain");
        game.world().run(1.0f);
        EXPECT_EQ(game.scene(), "Select");
        int scrolls = 0;
        const auto levels = LevelChain::playOrder();
        for (size_t i = 0; i < levels.size(); ++i) {
            if (i > 0) EXPECT_EQ(game.store().getInt(levels[i].name), 1) << levels[i].name << " is open";  // the first always is
            scrolls += game.store().getInt(levels[i].name + "Scroll");
        }
        EXPECT_EQ(scrolls, 138);
    }

    // The level-select screen opens on the world after the last one finished;
    // its Previous buttons lead back to each finished world and its total.
    if (game.scene() != "Select") game.open("Select");
    game.world().run(1.0f);
    if (game.panel() == "Guide") game.tap("CanvasMain/Guide/Panel/OK");  // the first visit's guide
    EXPECT_EQ(game.panel(), "LevelChoise") << "nothing else stands over the level-select panel";
    int finished = 0;
    while (finished < 3 && levelsWithReplays(kWorlds[finished]) == 15) ++finished;
    const char* panels[] = {"Truc", "Rung", "Nui", "Boss"};
    const std::string choise = "CanvasMain/LevelChoise/";
    EXPECT_TRUE(game.find(choise + panels[finished])->activeSelf()) << "it opens on " << panels[finished];
    for (int w = finished - 1; w >= 0; --w) {
        const World& world = kWorlds[w];
        EXPECT_EQ(game::MainSlideLevels::worldScrolls(game.store(), world.prefix), 45) << world.prefix;
        EXPECT_EQ(game.store().getInt(world.next), 1) << world.next << " is open after " << world.prefix;
        game.tap(choise + panels[w + 1] + "/Previous");
        game.world().run(0.5f);
        EXPECT_TRUE(game.find(choise + world.prefix)->activeSelf()) << "Previous shows " << world.prefix;
        auto* total = game.get<UiText>(choise + world.prefix + "/Total/Text");
        ASSERT_NE(total, nullptr);
        EXPECT_EQ(total->text(), "45/45") << world.prefix;
    }
}

}  // namespace
