/*
 * Follows the game from launch through story, menu and levels, and checks what the save store
 * holds along the way. A test starts one or more Launch objects on the fixture's save folder, so a
 * later launch finds what an earlier one committed. Scenes change either by running the clock or
 * by firing a button's bindings, after which one world step completes the load. Values are read
 * twice where it matters: from the running game's store, and through committedInt from the file on
 * disk.
 */
#include "GameLaunch.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Loader.h"
#include "engine/store/Store.h"
#include "engine/ui/UiButton.h"
#include "game/GameScenes.h"
#include "game/meta/CotTruyen.h"
#include "game/meta/CotTruyenEnd.h"
#include "game/meta/LevelButton.h"
#include "game/meta/LevelNames.h"
#include "game/meta/ScriptSkipAnim.h"
#include "game/play/MainEventsLog.h"
#include "game/services/GameConfigManager.h"
#include "support/TestWorld.h"
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <variant>

using namespace engine;
using game::LevelNames;
using testing_support::TestWorld;

namespace {

// One launch of the game on a save folder shared between launches. The first
// level is a bare stand-in here so the flow does not depend on level content.
class Launch : public testing_support::GameLaunch {
public:
    // The empty Truc1 is added after the base constructor has run. With realLevels set the scene
    // stays as registered, which the test of the level names needs.
    explicit Launch(const std::filesystem::path& saves, bool realLevels = false) : GameLaunch(saves) {
        if (!realLevels) engine().scenes().add("Truc1", [](Engine&) { return StagedObjects{}; });
    }
    Object* find(const std::string& path) { return engine().scene().find(path); }
    // Loads at once, without waiting for a step. A failed ASSERT leaves just this helper: the
    // failure is recorded, but the calling test goes on.
    void open(const std::string& scene) { ASSERT_TRUE(engine().scenes().loadNow(scene)) << engine().scenes().lastError(); }
};

// One save folder for each test, shared by the launches inside it. The launches are locals of the
// test body, so they are gone before TearDown removes the folder.
class SceneFlowTest : public ::testing::Test {
protected:
    std::filesystem::path saves = testing_support::makeTempDir("inkblade-flow");
    void TearDown() override { std::filesystem::remove_all(saves); }

    // What the last commit left on disk, read beside the running game.
    int committedInt(const std::string& key) { return Store((saves / "save.db").string()).getInt(key, -1); }
};

TEST_F(SceneFlowTest, AFreshInstallCreatesTheDefaultsAndOnlyTheFirstLevelIsOpen) {
    Launch game(saves);
    game.start();
    EXPECT_EQ(game.scene(), "Entry") << "the entry scene is first in the build";
    // Half a second is past the entry's 0.1 s wait, so the game has moved on to the story by the
    // checks below.
    game.run(0.5f);
    EXPECT_FLOAT_EQ(game.store().getFloat("AudioValue"), 1.0f);
    // The fallback of -1 tells a missing key from a stored one; it matters most for Theme, whose
    // expected value is 0.
    EXPECT_EQ(game.store().getInt("MusicOn", -1), 1);
    EXPECT_EQ(game.store().getInt("Theme", -1), 0);
    EXPECT_FLOAT_EQ(game.engine().service<Audio>().masterVolume(), 1.0f);
    ASSERT_EQ(game.scene(), "cot1");
    EXPECT_EQ(game.store().getString("TransInUse"), "bienhinh_goccay") << "the opening story gives the default disguise";
    EXPECT_EQ(game.store().getInt("bienhinh_goccay"), 1);

    game.open("Select");
    game.run(0.1f);
    EXPECT_EQ(game.store().getInt("Truc1"), 1);
    EXPECT_EQ(committedInt("Truc1"), 1) << "created and committed";
    // The scroll count is checked for Truc1 as well: the first level starts open, but with nothing
    // collected.
    for (const std::string& level : LevelNames::all()) {
        if (level != "Truc1") {
            EXPECT_EQ(game.store().getInt(level), 0) << level;
        }
        EXPECT_EQ(game.store().getInt(LevelNames::scrollKey(level)), 0) << level;
    }
    auto* truc1 = game.find("CanvasMain/LevelChoise/Truc/Window/Content/Truc1")->getComponent<game::LevelButton>();
    auto* truc2 = game.find("CanvasMain/LevelChoise/Truc/Window/Content/Truc2")->getComponent<game::LevelButton>();
    EXPECT_TRUE(truc1->canPlay) << "the open level can be played";
    EXPECT_FALSE(truc2->canPlay) << "a locked level cannot";
}

TEST_F(SceneFlowTest, TheSavedSoundSettingsApplyAtTheEntry) {
    struct Case {
        float volume;
        int musicOn;
        bool themePlays;
    };
    // Both cases share the save folder, so the second launch begins with the first one's settings
    // and overwrites them.
    for (Case c : {Case{0.5f, 1, true}, Case{0.0f, 0, false}}) {
        Launch game(saves);
        // Written before start, so the entry scene finds the keys present and has no defaults to
        // fill in. Theme is 2 here because the default is 0, which would hide an overwrite.
        game.store().setFloat("AudioValue", c.volume);
        game.store().setInt("MusicOn", c.musicOn);
        game.store().setInt("Theme", 2);
        game.start();
        game.world().step();
        EXPECT_FLOAT_EQ(game.engine().service<Audio>().masterVolume(), c.volume);
        EXPECT_EQ(game.find("FirstScene/Theme")->getComponent<AudioSource>()->isPlaying(), c.themePlays)
            << "MusicOn " << c.musicOn;
        EXPECT_EQ(game.store().getInt("Theme"), 2) << "present settings are left as they are";
    }
}

TEST_F(SceneFlowTest, TheStoryPlaysOnTheFirstLaunchOnlyEvenWhenSkipped) {
    {
        // The inner block ends this launch before the second one opens the same folder.
        Launch first(saves);
        first.start();
        first.run(0.05f);
        EXPECT_EQ(first.scene(), "Entry") << "the entry waits 0.1 s before leaving";
        first.run(0.2f);
        ASSERT_EQ(first.scene(), "cot1");
        // The stored value is 0, so it is the key's presence that marks the story as started, not
        // a nonzero value.
        EXPECT_EQ(committedInt("CotTruyen"), 0) << "the story is marked as started before it plays";

        // The launch is now 5.45 s old and the story about 0.1 s younger, which is past the 5 s at
        // which the skip button appears.
        first.run(5.2f);
        Object* skip = first.find("Story/UI/Skip");
        ASSERT_TRUE(skip && skip->activeInHierarchy());
        // Runs the button's bindings directly, without a pointer event. The loading picture shows
        // at once, while the story scene stays in place until the next step.
        fireBindings(skip->getComponent<UiButton>()->onClick(), {}, "skip");
        EXPECT_TRUE(first.find("Story/UI/Loading")->activeSelf());
        first.world().step();
        EXPECT_EQ(first.scene(), "Truc1") << "the skip goes straight to the first bamboo level";
    }
    Launch second(saves);
    second.start();
    second.run(0.3f);
    EXPECT_EQ(second.scene(), "Select");
}

TEST_F(SceneFlowTest, DeletingOnlyTheStoryKeyReplaysTheStoryAndKeepsProgress) {
    {
        Launch first(saves);
        first.start();
        first.run(0.3f);
        first.store().setInt("Truc2", 1);
        first.store().setInt("Coin", 700);
        // Removes the key instead of setting it to 0, because a stored 0 already counts as started
        // and would send the next launch to Select.
        first.store().deleteKey("CotTruyen");
        // The second launch learns of these changes through the save folder, so they have to be on
        // disk.
        first.store().commit();
    }
    Launch again(saves);
    again.start();
    again.run(0.3f);
    EXPECT_EQ(again.scene(), "cot1");
    EXPECT_EQ(again.store().getInt("Truc2"), 1);
    EXPECT_EQ(again.store().getInt("Coin"), 700);
}

TEST_F(SceneFlowTest, TheOpeningStoryEndsByItselfInTheFirstLevel) {
    Launch game(saves);
    game.open("cot1");
    Object* skip = game.find("Story/UI")->getComponent<game::ScriptSkipAnim>()->SkipBtn;
    ASSERT_NE(skip, nullptr);
    EXPECT_FALSE(skip->activeSelf()) << "hidden before the first frame";
    // The runs add up to 4.9 s and 5.1 s around the button's appearance, then to 29.1 s and 39.1 s
    // around the end of the story.
    game.run(4.9f);
    EXPECT_FALSE(skip->activeSelf()) << "still hidden just before 5 s";
    game.run(0.2f);
    EXPECT_TRUE(skip->activeSelf());

    game.run(24.0f);
    EXPECT_EQ(game.scene(), "cot1") << "still telling at 29 s";
    game.run(10.0f);
    EXPECT_EQ(game.scene(), "Truc1") << "the story lasts well under 40 s and its last event loads the level";
}

TEST_F(SceneFlowTest, StorySoundsByNumber) {
    Launch game(saves);
    game.open("cot1");
    auto* story = game.find("Story")->getComponent<game::CotTruyen>();
    AudioSource* sounds[] = {story->sound1, story->sound2, story->sound3, story->sound4, story->sound5, story->sound6};
    struct Case {
        int argument;
        int sound;  // 1-6
    };
    // Numbers outside 1 to 5 fall to the sixth sound: 0, 7 and -2 play the same one as 6.
    for (Case c : {Case{1, 1}, Case{3, 3}, Case{5, 5}, Case{6, 6}, Case{0, 6}, Case{7, 6}, Case{-2, 6}}) {
        // Silences what the previous case started, since the loop below expects a single source to
        // be playing.
        for (AudioSource* s : sounds) s->stop();
        story->PlayS(c.argument);
        // Checks the silent sources too. For PlayS(3) the source at i = 2 must play and the other
        // five must not.
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(sounds[i]->isPlaying(), i + 1 == c.sound) << "PlayS(" << c.argument << ") and sound" << i + 1;
    }
}

TEST_F(SceneFlowTest, ResettingAllLevelsLocksTheWorldsAndKeepsEverythingElse) {
    Launch game(saves);
    struct Key {
        std::string name;
        int before, after;
    };
    // The exceptions matter most. Truc1 stays open while its scroll count drops from 3 to 0, and
    // Boss1 is locked while its scroll count stays at 3. Purse, skills, disguises, settings and
    // the story key keep their values.
    const std::vector<Key> keys = {
        {"Truc1", 1, 1},        {"Truc1Scroll", 3, 0}, {"Truc7", 1, 0},       {"Truc15Scroll", 2, 0},
        {"Rung1", 1, 0},        {"Rung9Scroll", 3, 0}, {"Nui15", 1, 0},       {"Nui15Scroll", 1, 0},
        {"Boss1", 1, 0},        {"Boss1Scroll", 3, 3}, {"Coin", 4200, 4200},  {"DM", 37, 37},
        {"DashLevel", 4, 4},    {"HPLevel", 2, 2},     {"bienhinh_bingo", 1, 1}, {"MusicOn", 0, 0},
        {"CotTruyen", 0, 0},    {"G11", 1, 1},         {"S1", 1, 1},          {"5", 3, 3},
    };
    for (auto& k : keys) game.store().setInt(k.name, k.before);
    game.store().setString("TransInUse", "bienhinh_bingo");
    game.store().commit();

    game.open("cotend");
    game.find("Story")->getComponent<game::CotTruyenEnd>()->ResetAllLevels();
    for (auto& k : keys) {
        EXPECT_EQ(game.store().getInt(k.name), k.after) << k.name;
        // The test itself does not commit after the reset, so the value on disk shows that
        // ResetAllLevels does.
        EXPECT_EQ(committedInt(k.name), k.after) << k.name << " on disk";
    }
    EXPECT_EQ(game.store().getString("TransInUse"), "bienhinh_bingo");
    EXPECT_TRUE(game.find("Story/UI/Loading")->activeSelf());
    game.world().step();
    EXPECT_EQ(game.scene(), "Select");
}

TEST_F(SceneFlowTest, TheEndingChangesItsMusicAtItsEvents) {
    Launch game(saves);
    game.open("cotend");
    auto* ending = game.find("Story")->getComponent<game::CotTruyenEnd>();
    // The ending keeps one audio source and swaps its clip, so this pointer serves for the whole
    // scene.
    AudioSource* music = ending->themeAudioSource;
    game.run(1.0f);
    EXPECT_EQ(music->clip().name(), "music_story_end");
    // The checks fall at 1, 7, 19 and 25 s after the scene opened, with a new clip expected by 7 s
    // and another by 19 s.
    game.run(6.0f);
    EXPECT_EQ(music->clip(), ending->theme2);
    EXPECT_TRUE(music->isPlaying());
    game.run(12.0f);
    EXPECT_EQ(music->clip(), ending->theme3);
    Transform* buttons = game.find("Story/UI")->transform().find("Buttons");
    ASSERT_NE(buttons, nullptr);
    EXPECT_FALSE(buttons->object().activeSelf());
    game.run(6.0f);
    EXPECT_TRUE(buttons->object().activeSelf()) << "the way out is offered at the end";
}

TEST_F(SceneFlowTest, DeveloperSwitchesOpenLevels) {
    Launch game(saves);
    // Wraps a class name in a minimal scene document, one object with one component, and lets the
    // running scene adopt it. The switches therefore act as they would when placed in a scene.
    auto place = [&](const std::string& cls) {
        nlohmann::json doc = {{"objects", {{{"name", cls}, {"components", {{{"class", cls}}}}}}}};
        game.engine().scene().adopt(game.engine().loader().buildScene(game.engine().scene(), doc, cls));
    };
    place("waigua");
    for (const char* level : {"Truc1", "Truc15", "Rung8", "Nui15", "Boss1"}) {
        EXPECT_EQ(game.store().getInt(level), 1) << level;
        EXPECT_EQ(game.store().getInt(LevelNames::scrollKey(level)), 3) << level;
    }
    // Disk is read before UnlockAll is placed, because that switch commits.
    EXPECT_EQ(committedInt("Truc15"), -1) << "waigua leaves the commit to the game";

    place("UnlockAll");
    for (const char* key : {"1", "20", "35"}) EXPECT_EQ(committedInt(key), 2) << key;
    // The numbered keys end at 35; the samples above take the first, one in between and the last.
    EXPECT_FALSE(game.store().hasKey("36"));
}

TEST_F(SceneFlowTest, LevelNamesInPlayOrder) {
    const auto& all = LevelNames::all();
    EXPECT_EQ(all.front(), "Truc1");
    EXPECT_EQ(all.back(), "Boss1");
    struct Case {
        const char *level, *next;
    };
    // The chain crosses from one world to the next after level 15, and Boss1 leads to the ending,
    // which is a scene and not a level. Spelling counts here: Truc1 leads to Truc2, but truc1 does
    // not.
    for (Case c : {Case{"Truc1", "Truc2"}, Case{"Truc15", "Rung1"}, Case{"Rung15", "Nui1"}, Case{"Nui15", "Boss1"},
                   Case{"Boss1", "cotend"}, Case{"truc1", ""}, Case{"Truc16", ""}})
        EXPECT_EQ(LevelNames::next(c.level), c.next) << c.level;
    EXPECT_EQ(LevelNames::worldOf("Nui12"), "Nui");
    EXPECT_EQ(LevelNames::worldOf("Boss2"), "");
}

// Levels without a map of their own yet play the sandbox map under their own name.
TEST_F(SceneFlowTest, EveryLevelNameLoadsItsLevelWithItsNextLevel) {
    Launch game(saves, /*realLevels=*/true);
    for (const std::string& level : LevelNames::all()) {
        ASSERT_TRUE(game.engine().scenes().loadNow(level)) << level << ": " << game.engine().scenes().lastError();
        auto* controller = game.engine().scene().findComponent<game::MainEventsLog>();
        ASSERT_NE(controller, nullptr) << level;
        EXPECT_EQ(controller->currentLevel, level);
        EXPECT_EQ(controller->nextLevel, LevelNames::next(level));
    }
    // Loading a scene accepts the lower-case name and reports the proper one, unlike
    // LevelNames::next.
    ASSERT_TRUE(game.engine().scenes().loadNow("truc1")) << "the stories' spelling";
    EXPECT_EQ(game.scene(), "Truc1");
}

TEST_F(SceneFlowTest, TheMenuButtonsLoadTheirScenes) {
    Launch game(saves);
    game.store().setInt("Truc1", 1);
    // Levels are open in Truc and Rung but none in Nui, so the menu has to open on the Rung page
    // for this button to be visible.
    game.store().setInt("Rung4", 1);
    game.store().setInt("Rung1", 1);
    for (int i = 1; i <= 15; ++i) game.store().setInt("Truc" + std::to_string(i) + "Scroll", 2);
    game.open("Select");
    game.run(0.1f);
    Object* rung4 = game.find("CanvasMain/LevelChoise/Rung/Window/Content/Rung4");
    ASSERT_TRUE(rung4 && rung4->activeInHierarchy()) << "the forest is the furthest world reached";
    auto* button = rung4->getComponent<UiButton>();
    fireBindings(button->onClick(), {}, "Rung4");
    // A second click before the step must not disturb the load that the first one asked for.
    fireBindings(button->onClick(), {}, "Rung4");
    game.world().step();
    EXPECT_EQ(game.scene(), "Rung4");

    game.open("LevelSelect");
    fireBindings(game.find("Canvas/LevelList/Back")->getComponent<UiButton>()->onClick(), {}, "back");
    game.world().step();
    EXPECT_EQ(game.scene(), "Select");
}

}  // namespace
