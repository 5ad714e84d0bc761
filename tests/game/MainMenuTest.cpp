/*
 * Drives the menu scene as a player would, by finger, mouse, keys and wheel, and checks the panel
 * on top, the objects shown and the values stored. A test builds a Launch over the fixture's
 * temporary save folder, sets store keys before the scene is loaded, then opens the scene and
 * steps the world after each input. Several tests start the game more than once on that folder, so
 * what one launch committed is what the next one finds. Checks on saved progress read the save
 * file through a second Store, apart from the running game's copy. The last test starts the built
 * game as a process of its own and reads what it prints.
 */
#include "MenuTestKit.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SystemPages.h"
#include "engine/data/DataError.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/UiBinding.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "game/meta/GamePages.h"
#include "game/meta/LevelButton.h"
#include "game/meta/Quit.h"
#include "game/meta/ScrollNumb.h"
#include "engine/ui/UiImage.h"
#include "game/meta/mainlv.h"
#include "game/play/MainEventsLog.h"
#include "game/services/AdCreator.h"
#include "game/services/AdsPackage.h"
#include <cstdio>
#include <nlohmann/json.hpp>

using namespace engine;
using menu_test::Launch;

namespace {

const std::string kMenu = "CanvasMain";
// The world is the part of the name before its first digit: "Truc12" gives "Truc", so the path
// ends in Truc/Window/Content/Truc12. A name without digits would be taken whole as its own world.
std::string levelPath(const std::string& level) {
    std::string world = level.substr(0, level.find_first_of("0123456789"));
    return kMenu + "/LevelChoise/" + world + "/Window/Content/" + level;
}

class MainMenuTest : public menu_test::MenuTest {};

// An ads package whose one rewarded video the test makes ready, or not.
class HandAds : public game::AdsPackage {
public:
    // Read afresh whenever readiness is asked for, so a test can flip it while the game runs and
    // see the change on the next step.
    bool ready = false;
    // One "network/placement" entry for each video asked for, in order; it stays empty as long as
    // nothing was shown.
    std::vector<std::string> shown;
    // Reports itself ready inside the call, so no step has to pass before the package can be used.
    void init(std::function<void()> done) override { done(); }
    void showInterstitial() override {}
    std::vector<std::string> rewardedNetworks() const override { return {"hand"}; }
    std::string defaultPlacement(const std::string&) const override { return "DefaultRewardedVideo"; }
    // Differs on purpose from the default placement above, so the recorded entry tells which of
    // the two the menu asked for.
    std::vector<std::string> rewardedPlacements(const std::string&) const override { return {"MenuGift"}; }
    bool validForRewarded(const std::string&, const std::string&) const override { return true; }
    bool rewardedReady(const std::string&, const std::string&) const override { return ready; }
    // Only records the request. The end of the video is played by the test, which calls
    // onRewardedSkipped or onRewardedCompleted itself.
    void showRewarded(const std::string& network, const std::string& placement) override {
        shown.push_back(network + "/" + placement);
    }
};

// The blocks share one save folder and build on each other: the replay's win opens Truc2, and the
// visits to the menu count RateCountDown down from 3 to 1. The order of the blocks therefore
// matters, and each launch ends with its scope before the next one opens the save.
TEST_F(MainMenuTest, FirstLaunchPlaysTheStoryIntoTruc1AndTheMenuCountsItsVisitsToTheRatingPanel) {
    {
        Launch game(saves);
        game.start();
        game.run(0.3f);
        ASSERT_EQ(game.scene(), "cot1") << "a fresh launch tells the story";
        game.run(40.0f);
        ASSERT_EQ(game.scene(), "Truc1") << "the story runs into the first bamboo level";
    }
    {
        // The replay is timed from the level's start, as a player's first run of it is.
        Launch game(saves, 7);
        // Goes straight to the level, past the story, so that the replay's first input meets the
        // level's first frame.
        ASSERT_TRUE(game.engine().scenes().loadNow("Truc1"));
        game.input().play(ScriptedInput::load(std::string(INKBLADE_TEST_DIR) + "/replays/Truc1.input"));
        game.run(34.0f);
        auto* level = game.engine().scene().findComponent<game::MainEventsLog>();
        ASSERT_TRUE(level && level->finished()) << "the replay finishes Truc1";
    }
    {
        Launch game(saves);
        game.open("Select");
        EXPECT_EQ(game.panel(), "Guide") << "the first visit shows the guide";
        // A missing key would read as -1 here, so 3 also proves that the first visit wrote the
        // counter to disk.
        EXPECT_EQ(committedInt("RateCountDown"), 3);
        EXPECT_TRUE(game.find(kMenu + "/LevelChoise/Truc")->activeInHierarchy()) << "the bamboo panel";
        game.run(0.1f);
        for (int i = 1; i <= 15; ++i) {
            const std::string level = "Truc" + std::to_string(i);
            // Winning Truc1 opens just the next level: 1 and 2 can be played, 3 to 15 cannot.
            EXPECT_EQ(game.get<game::LevelButton>(levelPath(level))->canPlay, i <= 2) << level;
        }
        game.press("menuBack");
        EXPECT_EQ(game.panel(), "LevelChoise") << "the back key closes the guide";
    }
    for (int visit = 2; visit <= 3; ++visit) {
        Launch game(saves);
        game.open("Select");
        EXPECT_EQ(game.panel(), "LevelChoise") << "visit " << visit << ": no guide again";
        // The second visit leaves 2 and the third leaves 1, which makes the fourth the one that
        // asks.
        EXPECT_EQ(committedInt("RateCountDown"), 4 - visit);
    }
    struct Answer {
        const char* button;
        int countDown;
        bool opensStore;
    };
    // Each answer needs a fourth visit of its own, so the counter is put back to 1 before each
    // launch. The large numbers expected afterwards put the next request far away.
    for (Answer a : {Answer{"No", 300000, false}, Answer{"Later", 100000, false}, Answer{"Rate", 100000, true}}) {
        {
            Launch prepare(saves);
            prepare.store().setInt("RateCountDown", 1);
            // Committed before the scope ends, because the launch below reads the save anew.
            prepare.store().commit();
        }
        Launch game(saves);
        game.open("Select");
        EXPECT_EQ(game.panel(), "RatePanel") << "the fourth visit asks for a rating";
        EXPECT_FALSE(game.find(kMenu + "/LevelChoise")->activeSelf());
        game.tap(kMenu + "/RatePanel/Panel/" + std::string(a.button));
        EXPECT_EQ(committedInt("RateCountDown"), a.countDown) << a.button;
        const auto& opened = game.engine().service<SystemPages>().opened();
        // Compared as two booleans, so the same line also proves that "No" and "Later" open no
        // store page. The test for an empty list comes first, since back() on an empty vector is
        // undefined.
        EXPECT_EQ(!opened.empty() && opened.back().find("play.google.com") != std::string::npos, a.opensStore) << a.button;
        // Rating leads straight back to the level choice, while the two refusals show the
        // thank-you panel.
        EXPECT_EQ(game.panel(), a.opensStore ? "LevelChoise" : "RateThankPanel") << a.button;
    }
}

TEST_F(MainMenuTest, TouchAndMouseSelectThenStartAnOpenLevelAndALockedOneRefusesWithItsSound) {
    // Both ways of pointing must give the same results, so the whole sequence runs once with a
    // finger and once with the mouse.
    for (bool mouse : {false, true}) {
        Launch game(saves);
        // With G11 at 1 the menu opens without its guide, which would otherwise be the panel on
        // top.
        game.store().setInt("G11", 1);
        for (const char* level : {"Truc1", "Truc2", "Truc3"}) game.store().setInt(level, 1);
        game.store().setInt("Truc2Scroll", 2);
        game.open("Select");
        // Longer than the one-second slide of the level strip, so the buttons stand still when
        // their centres are worked out.
        game.run(1.2f);
        auto act = [&](const std::string& level) { mouse ? game.click(levelPath(level)) : game.tap(levelPath(level)); };
        const std::string play = kMenu + "/LevelChoise/PlayButton";

        // Levels 1 to 3 are open, so 5 is locked: the press must sound the refusal, select nothing
        // and leave the play button hidden.
        act("Truc5");
        EXPECT_TRUE(game.get<AudioSource>(kMenu + "/Sounds/LevelFalse")->isPlaying()) << "the refused sound";
        EXPECT_FALSE(game.find(play)->activeSelf());

        act("Truc2");
        EXPECT_TRUE(game.find(levelPath("Truc2") + "/Glow")->activeSelf()) << "selected";
        EXPECT_TRUE(game.find(play)->activeSelf());
        EXPECT_TRUE(game.get<AudioSource>(kMenu + "/Sounds/Level")->isPlaying());
        act("Truc3");
        EXPECT_FALSE(game.find(levelPath("Truc2") + "/Glow")->activeSelf()) << "the highlight moves on";
        EXPECT_TRUE(game.find(levelPath("Truc3") + "/Glow")->activeSelf());
        // The second press on a level that is already selected starts it; the first one only moved
        // the highlight.
        act("Truc3");
        EXPECT_EQ(game.scene(), "Truc3") << (mouse ? "mouse" : "touch");
    }
}

// Follows the focus from key to key: it appears on Truc2, moves to Truc1, leaves for the next
// world and comes back. Moving the focus does not select; that takes a confirm, and a second
// confirm on the same level plays it.
TEST_F(MainMenuTest, TheKeyboardMovesTheFocusAndConfirmSelectsThenPlays) {
    Launch game(saves);
    game.store().setInt("G11", 1);
    for (const char* level : {"Truc1", "Truc2"}) game.store().setInt(level, 1);
    game.open("Select");
    game.run(1.2f);
    game.press("left");  // the first key shows the focus on the furthest open level
    // The ring is looked up as a child of the button, so finding it at this path is the proof that
    // the focus is there.
    EXPECT_TRUE(game.find(levelPath("Truc2") + "/FocusRing")) << "the ring sits on Truc2";
    game.press("left");
    game.press("menuConfirm");
    EXPECT_TRUE(game.find(levelPath("Truc1") + "/Glow")->activeSelf());
    game.press("menuNext");
    EXPECT_TRUE(game.find(kMenu + "/LevelChoise/Rung")->activeSelf()) << "down shows the next world";
    // Returning to the bamboo world puts the focus on Truc2 again, not on Truc1 where it was left.
    // The first confirm then selects Truc2 and the second one plays it.
    game.press("menuPrev");
    game.press("menuConfirm");
    game.press("menuConfirm");
    game.world().step();
    EXPECT_EQ(game.scene(), "Truc2") << "the focus came back to the furthest open level";
}

// A later world's first level can be open in the save and still be held back by too few scrolls.
// The cases check which world is shown first and whether that hold applies.
TEST_F(MainMenuTest, TheFurthestWorldReachedOpensAndLocksItsFirstLevelUntilEnoughScrolls) {
    struct Case {
        std::vector<const char*> open;
        int bambooScrolls;
        const char* panel;
        bool firstLocked;
    };
    // 24 and 25 stand on the two sides of the limit for Rung1. The bamboo world has 15 levels of 3
    // scrolls, so 45 is all it can give, and that alone is still too little for Nui1 and Boss1.
    const Case cases[] = {
        {{}, 0, "Truc", false},
        {{"Rung1"}, 24, "Rung", true},
        {{"Rung1"}, 25, "Rung", false},
        {{"Rung1", "Nui1"}, 45, "Nui", true},
        {{"Rung1", "Nui1", "Boss1"}, 45, "Boss", true},
    };
    for (const Case& c : cases) {
        Launch game(saves);
        // The cases share one save folder, so without this a level opened by an earlier case could
        // decide which world is shown.
        game.store().deleteAll();
        game.store().setInt("G11", 1);
        game.store().setInt("Truc1", 1);
        for (const char* level : c.open) game.store().setInt(level, 1);
        // Hands the scrolls out three to a level from Truc1 on. With 25, levels 1 to 8 get 3 each,
        // level 9 gets the last 1, and the clamp turns the negative rest into 0 for the others.
        for (int i = 1, left = c.bambooScrolls; i <= 15; ++i, left -= 3)
            game.store().setInt("Truc" + std::to_string(i) + "Scroll", std::clamp(left, 0, 3));
        game.open("Select");
        game.run(1.2f);
        const std::string panel = kMenu + "/LevelChoise/" + c.panel;
        // Looks at all four worlds, so a second panel left active beside the right one fails too.
        for (const char* world : {"Truc", "Rung", "Nui", "Boss"})
            EXPECT_EQ(game.find(kMenu + "/LevelChoise/" + world)->activeSelf(), std::string(world) == c.panel) << world;
        auto* first = game.get<game::LevelButton>(levelPath(std::string(c.panel) + "1"));
        EXPECT_EQ(first->Checked, c.firstLocked) << c.panel << " with " << c.bambooScrolls;
        // The lock icon has two causes: the level is not open yet, or it is open but short of
        // scrolls.
        EXPECT_EQ(first->iconLock->activeSelf(), c.firstLocked || !first->canPlay);
        if (std::string(c.panel) != "Truc") EXPECT_EQ(game.find(panel + "/Notice")->activeSelf(), c.firstLocked);
        if (c.firstLocked) {
            // The level counts as open here, so the refusal comes from the missing scrolls alone.
            game.tap(levelPath(std::string(c.panel) + "1"));
            EXPECT_TRUE(game.get<AudioSource>(kMenu + "/Sounds/LevelFalse")->isPlaying()) << "refused";
            EXPECT_FALSE(game.find(kMenu + "/LevelChoise/PlayButton")->activeSelf());
        }
    }
}

// The numbers are positions of the strip's content along x: -720 shows the first level, and more
// negative values show later ones. Each part starts from where the one before left the strip, so
// the order of slide, drag and wheel matters.
TEST_F(MainMenuTest, TheStripSlidesToTheFurthestLevelEasingOutAndFollowsDragAndWheel) {
    Launch game(saves);
    game.store().setInt("G11", 1);
    for (int i = 1; i <= 9; ++i) game.store().setInt("Truc" + std::to_string(i), 1);
    game.open("Select");
    auto* content = game.get<UiRect>(kMenu + "/LevelChoise/Truc/Window/Content");
    const float from = -720.0f, to = -1700.0f;  // Truc9 centred
    game.run(0.48f);  // about half of the second's slide
    // Ease-out covers 1 - (1 - t)² of the way. At t = 0.5 that is 0.75 of the 980 units, so about
    // -1455. At t = 0.48 it would be about -1435, which the tolerance of 25 still accepts; a
    // linear slide would be near -1210 and fail.
    const float half = from + (to - from) * 0.75f;  // quadratic ease-out at one half
    EXPECT_NEAR(content->position().x, half, 25.0f);
    game.run(0.6f);
    // By now more than a second has passed, so the strip must rest exactly on its goal, not merely
    // close to it.
    EXPECT_FLOAT_EQ(content->position().x, to);

    // A finger dragged right from a button shows the earlier levels, without tapping it.
    const glm::vec2 p = game.centreOf(levelPath("Truc8"));
    game.input().injectTouch(0, p.x, p.y, TouchPhase::Began);
    game.world().step();
    // Ten moves of 20 pixels, each with its own step, so the strip sees a drag that grows and not
    // one jump of 200.
    for (int i = 1; i <= 10; ++i) {
        game.input().injectTouch(0, p.x + 20.0f * float(i), p.y, TouchPhase::Moved);
        game.world().step();
    }
    game.input().injectTouch(0, p.x + 200.0f, p.y, TouchPhase::Ended);
    game.world().step(2);
    // One screen pixel moves the strip 1.5 units. The first 20 pixels go into crossing the drag
    // threshold, so 180 pixels count: -1700 + 270 = -1430.
    EXPECT_NEAR(content->position().x, to + 200.0f * 1.5f - 20.0f * 1.5f, 1.0f) << "followed past the drag threshold";
    EXPECT_FALSE(game.find(levelPath("Truc8") + "/Glow")->activeSelf()) << "a drag is not a tap";

    // The wheel over the strip, one notch away from the player: two hundred further back, never past the start.
    const glm::vec2 w = game.centreOf(kMenu + "/LevelChoise/Truc/Window");
    // The wheel call carries no position, so the pointer is first moved over the strip to make it
    // the target.
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = int(w.x), move.motion.y = int(w.y);
    game.input().handleEvent(move);
    const float before = content->position().x;
    game.input().injectWheel(0.0f, 1.0f);
    game.world().step();
    EXPECT_FLOAT_EQ(content->position().x, before + 200.0f);
    // From about -1230 only 510 units are left to the start, while twenty notches ask for 4000;
    // the position must stop at -720 and not run past it.
    for (int i = 0; i < 20; ++i) {
        game.input().injectWheel(0.0f, 1.0f);
        game.world().step();
    }
    EXPECT_FLOAT_EQ(content->position().x, -720.0f) << "the strip stops at its first level";
}

// The total counts stored scrolls whether or not their level is open: 2 + 3 + 1 gives 6, although
// Truc9 was never opened. The 45 is 15 levels times 3.
TEST_F(MainMenuTest, WorldTotalsAndTheSelectedLevelsScrolls) {
    Launch game(saves);
    game.store().setInt("G11", 1);
    game.store().setInt("Truc2", 1);
    game.store().setInt("Truc1Scroll", 2);
    game.store().setInt("Truc2Scroll", 3);
    game.store().setInt("Truc9Scroll", 1);
    game.open("Select");
    game.run(1.2f);
    EXPECT_EQ(game.get<UiText>(kMenu + "/LevelChoise/Truc/Total/Text")->text(), "6/45");
    // Truc1 has no key of its own in this save and can still be selected.
    game.tap(levelPath("Truc1"));
    const std::string display = kMenu + "/LevelChoise/ScrollX3";
    ASSERT_TRUE(game.find(display)->activeSelf());
    auto* scrolls = game.get<game::ScrollNumb>(display);
    UiImage* images[] = {scrolls->scroll1, scrolls->scroll2, scrolls->scroll3};
    // Spells the three images as letters, B for the bright colour and g for any other, so one
    // comparison covers all of them and their order.
    auto lit = [&] {
        std::string s;
        for (UiImage* i : images) s += i->color() == scrolls->colorBright ? 'B' : 'g';
        return s;
    };
    EXPECT_EQ(lit(), "BBg") << "two stored scrolls: two bright, one gray";
    // Counts outside 0 to 3 are held at the ends: -1 lights none and 7 lights three. The first
    // entry is written out as a pair so that the bare braces after it take its type.
    for (auto [n, shown] : {std::pair{-1, "ggg"}, {0, "ggg"}, {1, "Bgg"}, {3, "BBB"}, {7, "BBB"}}) {
        scrolls->ShowStar(n);
        EXPECT_EQ(lit(), shown) << n;
    }
}

TEST_F(MainMenuTest, TheMusicToggleSwitchesTheMasterVolumeAndNamesTheNewState) {
    Launch game(saves);
    // Stored before the scene opens, so the first label and volume show that the menu takes up a
    // saved "off".
    game.store().setFloat("AudioValue", 0.0f);
    game.store().setInt("G11", 1);
    game.open("Select");
    auto* label = game.get<UiText>(kMenu + "/TopBar/Music/Label");
    EXPECT_EQ(label->text(), "Music : Off");
    EXPECT_FLOAT_EQ(game.engine().service<Audio>().masterVolume(), 0.0f) << "nothing is heard";
    game.tap(kMenu + "/TopBar/Music");
    EXPECT_EQ(label->text(), "Music : On");
    EXPECT_FLOAT_EQ(game.store().getFloat("AudioValue"), 1.0f);
    EXPECT_FLOAT_EQ(game.engine().service<Audio>().masterVolume(), 1.0f);
    game.tap(kMenu + "/TopBar/Music");
    EXPECT_EQ(label->text(), "Music : Off");
    // Read through a second Store on the same file, with -1 for a missing key, so 0 means the
    // value was really written.
    EXPECT_FLOAT_EQ(Store((saves / "save.db").string()).getFloat("AudioValue", -1.0f), 0.0f) << "committed";
}

// Takes the button through its states in turn: no orchestrator, no video ready, ready, watched,
// and used up. Skipping a video and watching it to the end are both reported by hand, to compare
// what each pays.
TEST_F(MainMenuTest, TheGiftButtonFollowsTheVideosReadinessAndAWatchedVideoPays) {
    Launch game(saves);
    game.store().setInt("G11", 1);
    ASSERT_TRUE(game.engine().scenes().loadNow("Select"));
    game.world().step();
    const std::string gift = kMenu + "/BottomBar/FreeGift";
    EXPECT_FALSE(game.find(gift)->activeSelf()) << "no advertising orchestrator: no video";

    // The orchestrator is made by the entry scene and outlives it.
    auto& orchestrator = game.world().make(game::AdCreator::kObjectName).addComponent<game::AdCreator>();
    auto owned = std::make_unique<HandAds>();
    // The reference is taken before the ownership moves away in usePackage. It holds good as long
    // as the orchestrator keeps the package.
    HandAds& ads = *owned;
    orchestrator.usePackage(std::move(owned));
    // The scene is loaded a second time, so this menu starts with an orchestrator already in the
    // world.
    ASSERT_TRUE(game.engine().scenes().loadNow("Select"));
    game.world().step();
    EXPECT_FALSE(game.find(gift)->activeSelf()) << "hidden while no video is ready";
    // Called directly, since a hidden button cannot be tapped; even then no video may be asked
    // for.
    game.get<game::mainlv>(kMenu)->ShowRewardAd();
    EXPECT_TRUE(ads.shown.empty()) << "nothing to show";
    ads.ready = true;
    game.world().step();
    EXPECT_TRUE(game.find(gift)->activeSelf()) << "shown once one is";
    game.tap(gift);
    EXPECT_EQ(ads.shown, std::vector<std::string>{"hand/DefaultRewardedVideo"});
    EXPECT_EQ(orchestrator.lv, 0) << "the menu's gift";

    // The amounts are taken just before the video ends, so the checks see the gift alone and not
    // what the save began with.
    const int coins = game.store().getInt("Coin"), diamonds = game.store().getInt("DM");
    ads.onRewardedSkipped("hand", "DefaultRewardedVideo");
    EXPECT_EQ(game.store().getInt("Coin"), coins) << "a skipped video pays nothing";
    EXPECT_EQ(game.panel(), "LevelChoise");
    // The reward must reach three places: the save file, the two counters in the top bar, and the
    // gift panel on top.
    ads.onRewardedCompleted("hand", "DefaultRewardedVideo");
    EXPECT_EQ(committedInt("Coin"), coins + 500);
    EXPECT_EQ(committedInt("DM"), diamonds + 20);
    EXPECT_EQ(game.get<UiText>(kMenu + "/TopBar/Coin/Text")->text(), std::to_string(coins + 500));
    EXPECT_EQ(game.get<UiText>(kMenu + "/TopBar/DM/Text")->text(), std::to_string(diamonds + 20));
    EXPECT_EQ(game.panel(), "GiftReward");
    ads.ready = false;
    game.world().step();
    EXPECT_FALSE(game.find(gift)->activeSelf());
}

// Quits are counted in "Rate" across launches, and the third one shows the board in place of
// quitting and sets the count back to 0. That happens only while "5" is above 0 and the board has
// not been answered, which is stored as "Rated".
TEST_F(MainMenuTest, TheQuitBoardComesOnEveryThirdQuitOnceFarEnoughUntilAnswered) {
    // One whole launch for one quit, because a granted quit ends a run. The flag and the panel are
    // copied into the returned pair before the launch goes away.
    auto quitOnce = [&](bool useBackKey) {
        Launch game(saves);
        game.store().setInt("G11", 1);
        game.store().setInt("RateCountDown", 100);  // no rating panel over the menu
        game.open("Select");
        if (useBackKey) game.press("menuBack");
        else game.tap(kMenu + "/TopBar/Quit");
        return std::pair{game.engine().quitRequested(), game.panel()};
    };
    // Not far enough: "5" missing, then 0.
    EXPECT_EQ(quitOnce(false), (std::pair<bool, std::string>{true, "LevelChoise"}));
    {
        Launch set(saves);
        set.store().setInt("5", 0);
        set.store().commit();
    }
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(quitOnce(false).first) << "with \"5\" at 0 every quit quits";
    {
        Launch set(saves);
        set.store().setInt("5", 2);
        // Sets the count to a known start, whatever the earlier quits left in it, so the quits
        // below are really numbers 1, 2 and 3.
        set.store().setInt("Rate", 0);
        set.store().commit();
    }
    EXPECT_TRUE(quitOnce(false).first) << "quit 1";
    EXPECT_TRUE(quitOnce(true).first) << "quit 2, by the back key";
    EXPECT_EQ(quitOnce(false), (std::pair<bool, std::string>{false, "QuitBoard"})) << "quit 3 shows the board";
    EXPECT_EQ(committedInt("Rate"), 0);

    // The board's no answer: never again.
    for (int i = 0; i < 2; ++i) quitOnce(false);
    Launch game(saves);
    game.store().setInt("RateCountDown", 100);
    game.open("Select");
    game.tap(kMenu + "/TopBar/Quit");
    ASSERT_EQ(game.panel(), "QuitBoard");
    // Putting the board away is not an answer: nothing is quit, and the board can come back after
    // another three.
    game.press("menuBack");
    EXPECT_EQ(game.panel(), "LevelChoise") << "the back key puts the board away";
    EXPECT_FALSE(game.engine().quitRequested());
    // Quit 1 of the next round. The launch after it is quit 2, which leaves the third, and with it
    // the board, to `again`.
    game.get<game::Quit>(kMenu + "/TopBar/Quit")->OnPress_IE(0);
    game.get<game::Quit>(kMenu + "/TopBar/Quit")->OnRelease_IE(0);
    EXPECT_TRUE(game.engine().quitRequested()) << "the count starts again after the board";
    EXPECT_TRUE(quitOnce(false).first);
    Launch again(saves);
    again.store().setInt("RateCountDown", 100);
    again.open("Select");
    again.tap(kMenu + "/TopBar/Quit");
    ASSERT_EQ(again.panel(), "QuitBoard");
    again.tap(kMenu + "/QuitBoard/Panel/RateNo");
    EXPECT_TRUE(again.engine().quitRequested());
    EXPECT_EQ(committedInt("Rated"), 1);
    // Four quits are more than a full round of three, so the board would have to show up here if
    // the answer had not been kept.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(quitOnce(false).first) << "answered: quits at once";
}

// Panels can lie over one another: the bindings over the options over the menu, whose own back
// action is to quit. One press may close one layer and must not reach the one below.
TEST_F(MainMenuTest, OneEscapeClosesOnlyThePanelOnTopOfTheOptions) {
    Launch game(saves);
    game.store().setInt("G11", 1);
    game.store().setInt("RateCountDown", 100);  // no rating panel over the menu
    game.open("Select");
    game.run(0.5f);
    // The key goes down for one step and up for another. If the menu below also took the same
    // press, the quit would be requested by the time this returns.
    auto escape = [&] {
        game.input().injectKey("escape", true);
        game.world().step();
        game.input().injectKey("escape", false);
        game.world().step();
    };
    const std::string options = kMenu + "/PlayerOptions/Panel";
    game.tap(kMenu + "/BottomBar/Options");
    ASSERT_EQ(game.panel(), "PlayerOptions");
    escape();
    EXPECT_EQ(game.panel(), "LevelChoise") << "the options close";
    EXPECT_FALSE(game.engine().quitRequested()) << "and the menu under them does not take the same key";

    game.tap(kMenu + "/BottomBar/Options");
    game.tap(options + "/RemapButton");
    ASSERT_EQ(game.panel(), "ControlRemap");
    escape();
    EXPECT_EQ(game.panel(), "PlayerOptions") << "the bindings close back to the options";
    escape();
    EXPECT_EQ(game.panel(), "LevelChoise");
    EXPECT_FALSE(game.engine().quitRequested());
    escape();
    EXPECT_TRUE(game.engine().quitRequested()) << "with nothing over the menu the back key quits, as before";
}

TEST_F(MainMenuTest, TheQuitBoardsRateAnswerOpensTheStorePage) {
    {
        Launch set(saves);
        set.store().setInt("5", 1);
        // Two quits are already counted, so the single tap below is the third and brings the board
        // at once.
        set.store().setInt("Rate", 2);
        set.store().setInt("Rated", 0);
        set.store().setInt("Tanxuat", 1);
        set.store().setInt("G11", 1);
        set.store().commit();
    }
    Launch game(saves);
    game.open("Select");
    game.tap(kMenu + "/TopBar/Quit");
    ASSERT_EQ(game.panel(), "QuitBoard");
    game.tap(kMenu + "/QuitBoard/Panel/RateOk");
    EXPECT_TRUE(game.engine().quitRequested());
    EXPECT_EQ(committedInt("Rated"), 1);
    // The size is asserted first because the next line reads element 0; it also proves that the
    // answer opened one page and no more.
    ASSERT_EQ(game.engine().service<SystemPages>().opened().size(), 1u);
    EXPECT_EQ(game.engine().service<SystemPages>().opened()[0], game::GamePages::load().store);
}

TEST_F(MainMenuTest, ThePrivacyButtonOpensThePrivacyPageAndBadAddressesAreRefusedByName) {
    Launch game(saves);
    game.store().setInt("G11", 1);
    game.open("Select");
    game.tap(kMenu + "/TopBar/Privacy");
    // A single page must have opened; the assertion also guards the read of element 0.
    ASSERT_EQ(game.engine().service<SystemPages>().opened().size(), 1u);
    EXPECT_EQ(game.engine().service<SystemPages>().opened()[0], game::GamePages::load().privacy);

    // Three ways to be wrong: a key is missing, an address has a scheme other than a web one, or
    // the JSON is not an object. The second text is what the error message must contain, so the
    // mistake can be found from the message alone.
    const std::pair<const char*, const char*> bad[] = {
        {R"({"store": "https://a.example"})", "'privacy'"},
        {R"({"store": "file:///etc/passwd", "privacy": "https://a.example"})", "'store'"},
        {R"([1, 2])", "expected"},
    };
    for (auto [text, named] : bad) {
        try {
            game::GamePages::parse(text, "config/pages.json");
            // Reached only if parse returned normally. An exception of a type other than DataError
            // is not caught here and fails the test as well.
            ADD_FAILURE() << text << " was taken";
        } catch (const DataError& e) {
            // The file name is handed to parse along with the text, and the message has to repeat
            // it.
            EXPECT_NE(std::string(e.what()).find("config/pages.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(named), std::string::npos) << e.what();
        }
    }
}

TEST_F(MainMenuTest, TheMenuStartKeepsItsOrderOfDefaultsAndTheDeveloperFlag) {
    Launch game(saves);
    ASSERT_TRUE(game.engine().scenes().loadNow("Select"));
    // Set between the load and the first step, so the menu's start already sees the flag.
    // Launch::open would have stepped once before it could be set.
    game.get<game::mainlv>(kMenu)->gm = true;
    game.world().step(2);
    // These values are expected on disk after two steps, with no input given, so the start itself
    // must commit them.
    EXPECT_FLOAT_EQ(committedInt("MusicOn"), 1);
    EXPECT_EQ(game.store().getString("TransInUse"), "bienhinh_goccay");
    EXPECT_EQ(committedInt("bienhinh_goccay"), 1);
    EXPECT_EQ(committedInt("G11"), 1);
    EXPECT_EQ(committedInt("Coin"), 100000);
    EXPECT_EQ(committedInt("DM"), 10000);
    EXPECT_TRUE(game.get<AudioSource>(kMenu + "/Sounds/Theme")->isPlaying());
    game.press("menuBack");  // the guide
    game.run(0.5f);
    // Truc7 has not been reached in this fresh save. As with an open level, the first tap selects
    // it and the second one plays it.
    game.tap(levelPath("Truc7"));
    game.tap(levelPath("Truc7"));
    game.world().step();
    EXPECT_EQ(game.scene(), "Truc7") << "the developer flag plays locked levels";
}

TEST_F(MainMenuTest, TheHeadlessRunNamesThePanelOnTop) {
    // The error output is thrown away, so log lines written there cannot mix with the figures read
    // from the standard output.
    const std::string command = std::string(INKBLADE_GAME_BINARY) + " --headless --scene Select --steps 3 --data-dir " +
                                saves.string() + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out, last;
    char buffer[4096];
    while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
    pclose(pipe);
    // Cuts out the last line that is not empty; the break makes the loop run once at most. For
    // "ab\n{}\n", end is 4 and start is 2, so two characters from 3 on give "{}". Output that is
    // empty or holds only newlines skips the body and leaves `last` empty.
    for (size_t end = out.find_last_not_of('\n'), start = out.rfind('\n', end); end != std::string::npos;) {
        last = out.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1) + 1);
        break;
    }
    // With exceptions turned off, text that cannot be parsed gives a discarded value, so the
    // assertion can print the whole output.
    auto figures = nlohmann::json::parse(last, nullptr, false);
    ASSERT_FALSE(figures.is_discarded()) << out;
    EXPECT_EQ(figures.value("panel", "?"), "Guide") << "a fresh menu shows its guide";
}

}  // namespace
