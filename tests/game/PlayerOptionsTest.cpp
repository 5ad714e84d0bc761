/*
 * These tests check the player's settings: touch layout, key bindings and assists. The first
 * groups feed text or saved values straight to the parsers, and the later ones run a real level
 * through the Game helper or start the game binary. Many follow one path: change a setting, open a
 * second world on the same save folder, and look at what it reads back. The first world is often
 * still alive at that point, so the setting must already be on disk by then. Bad input is expected
 * to leave the default in place and add a message naming its source.
 */
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/Store.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/GameScenes.h"
#include "game/meta/ControlRemap.h"
#include "game/meta/PlayerOptions.h"
#include "game/play/AssistOptions.h"
#include "game/play/FinishAnim.h"
#include "game/play/MainEventsLog.h"
#include "game/player/NinjaMovementScript.h"
#include "game/player/TouchLayout.h"
#include "game/player/TouchLayoutEditor.h"
#include "game/player/TouchLayoutHud.h"
#include "support/TestWorld.h"
#include <gtest/gtest.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

namespace {

using engine::TouchPhase;
using game::TouchControlPlace;
using game::TouchLayout;

// Both fragments must stand in the same message, so a control named in one problem and a field
// named in another do not count as a match. An empty fragment is found in any string, which lets a
// caller test for one fragment alone.
bool mentions(const std::vector<std::string>& problems, const std::string& a, const std::string& b) {
    for (const auto& p : problems)
        if (p.find(a) != std::string::npos && p.find(b) != std::string::npos) return true;
    return false;
}

// ---- The saved layout ------------------------------------------------------

TEST(TouchLayoutTest, ScreensFallIntoPhoneAndTabletShapes) {
    // The shape follows from width over height. 1920x1080 gives 1.78 and is still a phone, while
    // 2560x1600 gives 1.6 and is a tablet, so the two cases hold the dividing line between those
    // ratios.
    struct Case { glm::vec2 size; TouchLayout::Aspect aspect; };
    for (const Case& c : {Case{{2400, 1080}, TouchLayout::Aspect::Phone}, Case{{2520, 1080}, TouchLayout::Aspect::Phone},
                          Case{{2160, 1080}, TouchLayout::Aspect::Phone}, Case{{1920, 1080}, TouchLayout::Aspect::Phone},
                          Case{{2048, 1536}, TouchLayout::Aspect::Tablet}, Case{{2560, 1600}, TouchLayout::Aspect::Tablet}})
        EXPECT_EQ(TouchLayout::aspectOf(c.size), c.aspect) << c.size.x << "x" << c.size.y;
}

TEST(TouchLayoutTest, AMovedControlIsSavedPerShapeAndReadBack) {
    testing_support::TestWorld world;
    auto& store = world.engine().store();
    TouchLayout layout;
    // The values are the offset, then the size factor, then the opacity. They differ from the
    // defaults so that a field lost in saving shows up in the comparison.
    layout.place(TouchLayout::indexOf("jump")) = {{-0.3f, 0.25f}, 1.4f, 0.6f};
    layout.place(TouchLayout::indexOf("dash")) = {{0.1f, 0.0f}, 0.6f, 1.0f};
    // The test makes no commit of its own and the first world stays open, so save() itself has to
    // bring the layout to the file.
    layout.save(store, TouchLayout::Aspect::Phone);

    // Read back from the file as a restarted game does.
    testing_support::TestWorld again(1, world.dataDir().string());
    std::vector<std::string> problems;
    EXPECT_EQ(TouchLayout::load(again.engine().store(), TouchLayout::Aspect::Phone, problems), layout);
    // The tablet layout was not saved, yet loading it reports no problem: a missing entry means
    // the default layout, not an error.
    EXPECT_EQ(TouchLayout::load(again.engine().store(), TouchLayout::Aspect::Tablet, problems), TouchLayout{})
        << "the tablet layout is its own";
    EXPECT_TRUE(problems.empty());

    TouchLayout::reset(again.engine().store(), TouchLayout::Aspect::Phone);
    EXPECT_EQ(TouchLayout::load(again.engine().store(), TouchLayout::Aspect::Phone, problems), TouchLayout{});
}

TEST(TouchLayoutTest, BadEntriesAreRefusedByNameAndKeepTheUsualPlace) {
    // The last two members are fragments expected together in one message. The final row has
    // unreadable text, so no control can be named and the source label takes that place.
    struct Case { const char* text; const char* control; const char* field; };
    const Case cases[] = {
        {R"({"jump": {"size": 3.0}})", "'jump'", "'size'"},
        {R"({"jump": {"opacity": "half"}})", "'jump'", "'opacity'"},
        {R"({"pad": {"x": 40}})", "'pad'", "'x'"},
        {R"({"pad": {"colour": 1}})", "'pad'", "'colour'"},
        {R"({"kick": {"x": 0.1}})", "'kick'", "no such control"},
        {R"({"dash": 7})", "'dash'", "expected an object"},
        {R"({"dash": )", "saved key 'TouchLayoutPhone'", "not readable"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> problems;
        const TouchLayout layout = TouchLayout::parse(c.text, "saved key 'TouchLayoutPhone'", problems);
        EXPECT_TRUE(mentions(problems, c.control, c.field)) << c.text << " gave: " << (problems.empty() ? "" : problems[0]);
        // The source label has to be in the message as well, so that the player can tell which
        // saved value was refused.
        EXPECT_TRUE(mentions(problems, "saved key 'TouchLayoutPhone'", "")) << c.text;
        // The bad entry is the sole content in these rows, so the result must equal an untouched
        // layout.
        EXPECT_EQ(layout, TouchLayout{}) << c.text;
    }
    // The good fields of an entry still count.
    std::vector<std::string> problems;
    // Refusal is per field: x = 0.2 is taken, while size 9 is refused and stays at 1.0. Index 1
    // below is the jump button.
    const TouchLayout mixed = TouchLayout::parse(R"({"jump": {"x": 0.2, "size": 9}})", "k", problems);
    EXPECT_FLOAT_EQ(mixed.place(1).offset.x, 0.2f);
    EXPECT_FLOAT_EQ(mixed.place(1).size, 1.0f);
}

// ---- Bindings file ---------------------------------------------------------

TEST(PlayerBindingsTest, BadEntriesAreRefusedByFileControlAndFieldAndKeepTheirDefaults) {
    testing_support::TestWorld world;
    const auto& defaults = world.engine().service<engine::Input>().defaultBindings();
    std::vector<std::string> problems;
    // The text is passed in directly and the path serves as the label in the messages, so no such
    // file has to exist. The result is a separate table, which leaves the defaults usable for the
    // comparisons below.
    const auto table = defaults.withPlayerFile(
        R"({"controls": {"jump": {"keys": ["x"], "buttons": ["nosuchbutton"]},
                          "dash": {"keys": ["nosuchkey"]},
                          "fly": {"keys": ["f"]},
                          "throw": {"keys": "j", "speed": 2}}})",
        "/save/bindings.json", problems);
    EXPECT_EQ(table.find("jump")->keys, std::vector<SDL_Keycode>{SDLK_x}) << "the good field applies";
    // The unknown button name spoils this one field of jump; the keys beside it were accepted
    // above.
    EXPECT_EQ(table.find("jump")->buttons, defaults.find("jump")->buttons);
    EXPECT_EQ(table.find("dash")->keys, defaults.find("dash")->keys);
    // A bare string is not taken as a list with one name, so "j" is refused and the default keys
    // remain.
    EXPECT_EQ(table.find("throw")->keys, defaults.find("throw")->keys);
    EXPECT_TRUE(mentions(problems, "/save/bindings.json: control 'jump', field 'buttons'", "nosuchbutton"));
    EXPECT_TRUE(mentions(problems, "/save/bindings.json: control 'dash', field 'keys'", "nosuchkey"));
    EXPECT_TRUE(mentions(problems, "/save/bindings.json: control 'fly'", "no such control"));
    EXPECT_TRUE(mentions(problems, "/save/bindings.json: control 'throw', field 'keys'", "list of names"));
    EXPECT_TRUE(mentions(problems, "/save/bindings.json: control 'throw', field 'speed'", "ignored"));

    problems.clear();
    // Text that is not JSON has no controls to pick from. The returned table is dropped here,
    // since the message is what this part checks.
    defaults.withPlayerFile("{ broken", "/save/bindings.json", problems);
    EXPECT_TRUE(mentions(problems, "/save/bindings.json", "defaults are kept"));
}

TEST(PlayerBindingsTest, TheFileInTheSaveFolderIsReadAtStart) {
    testing_support::TestWorld world;
    {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the next world reads it.
        std::ofstream(world.dataDir() / "bindings.json")
            << R"({"controls": {"jump": {"keys": ["x"]}, "dash": {"keys": ["???"]}}})";
    }
    // The first world started before the file was there, so a second one on the same folder is
    // needed to see it read at start.
    testing_support::TestWorld restarted(1, world.dataDir().string());
    auto& input = restarted.engine().service<engine::Input>();
    EXPECT_EQ(input.bindings().find("jump")->keys, std::vector<SDL_Keycode>{SDLK_x});
    EXPECT_EQ(input.bindings().find("dash")->keys, input.defaultBindings().find("dash")->keys);
    // One bad field gives one problem; the valid jump entry must not add another.
    ASSERT_EQ(input.bindingProblems().size(), 1u);
    EXPECT_TRUE(mentions(input.bindingProblems(), (world.dataDir() / "bindings.json").string(), "control 'dash', field 'keys'"));

    // Restoring has to remove the file as well as reset the table in memory, or the next start
    // would bring the player's keys back.
    EXPECT_TRUE(input.restoreDefaultBindings());
    EXPECT_FALSE(std::filesystem::exists(world.dataDir() / "bindings.json"));
    EXPECT_EQ(input.bindings(), input.defaultBindings());
}

// ---- In a level ------------------------------------------------------------

// The sandbox level on a save folder that outlives one run of the game.
struct Game {
    // The scenes are registered here because play() loads them by name. Pass the data folder of an
    // earlier Game to act as a restart on its saves.
    explicit Game(const std::string& dataDir = "") : world(1, dataDir) {
        game::registerGameScenes(world.engine());
    }
    testing_support::TestWorld world;
    // Null until play() has found it in the loaded scene. ninja() goes through this pointer, so
    // play() must come first.
    game::MainEventsLog* level = nullptr;

    engine::Input& input() { return world.engine().service<engine::Input>(); }
    game::NinjaMovementScript& ninja() { return *dynamic_cast<game::NinjaMovementScript*>(level->NinjaMovScript); }
    // Shown or not.
    template <class T>
    T* find() {
        // The first match in the scene's object order is returned, or null when there is none, so
        // callers check the result where the component may be missing.
        for (auto& o : world.scene().objects())
            if (auto* c = o->getComponent<T>()) return c;
        return nullptr;
    }
    // Into the level and past its fade in.
    void play(const std::string& scene = "Dojo") {
        ASSERT_TRUE(world.engine().scenes().loadNow(scene)) << world.engine().scenes().lastError();
        // One frame runs before the lookup so that the scene's first-frame set-up has happened.
        world.step();
        level = find<game::MainEventsLog>();
        ASSERT_NE(level, nullptr);
        world.run(2.0f);
    }
    void touch(int finger, glm::vec2 p, TouchPhase phase) { input().injectTouch(finger, p.x, p.y, phase); }
    // The finger stays down for two frames and two more follow its release, so the press and the
    // release are handled in separate frames.
    void tap(glm::vec2 p) {
        touch(0, p, TouchPhase::Began);
        world.step(2);
        touch(0, p, TouchPhase::Ended);
        world.step(2);
    }
    // Whether a touch at `p` makes the ninja leave the ground.
    bool jumpsFrom(glm::vec2 p) {
        // The start height is taken before the touch, since the test is a rise of more than 0.5
        // units during the twelve frames the finger is held. The result is stored before the
        // release, and the 1.5 s afterwards give the ninja time to land, so that a second call
        // starts from the ground again.
        const float y = ninja().transform().position().y;
        touch(0, p, TouchPhase::Began);
        world.step(12);
        const bool rose = ninja().transform().position().y > y + 0.5f;
        touch(0, p, TouchPhase::Ended);
        world.run(1.5f);
        return rose;
    }
};

TEST(TouchLayoutEditorTest, AJumpButtonMovedInTheEditorJumpsWhereItWasPutAfterARestart) {
    Game first;
    first.play();
    auto* hud = first.find<game::TouchLayoutHud>();
    auto* editor = first.find<game::TouchLayoutEditor>();
    ASSERT_TRUE(hud && editor);
    const int jump = TouchLayout::indexOf("jump");
    // Taken before the edit, as both the start of the drag and the place that must no longer
    // answer after the restart.
    const glm::vec2 usual = hud->screenCentre(jump);

    // Pause, settings, options, touch controls: the way a player gets there.
    first.level->Pause();
    first.level->Setting();
    first.find<game::PlayerOptions>()->Open();
    first.find<game::PlayerOptions>()->TouchLayout();
    first.world.step();
    ASSERT_TRUE(editor->editing());

    // Drag the jump button 300 px left and 200 px up, in steps, then let go and finish.
    const glm::vec2 target = usual + glm::vec2(-300.0f, -200.0f);
    first.touch(0, usual, TouchPhase::Began);
    first.world.step();
    // The finger moves a tenth of the way per frame, as a real drag would: 30 px left and 20 px up
    // after the first step, and exactly on the target after the tenth.
    for (int i = 1; i <= 10; ++i) {
        first.touch(0, usual + (target - usual) * (float(i) / 10.0f), TouchPhase::Moved);
        first.world.step();
    }
    first.touch(0, target, TouchPhase::Ended);
    first.world.step();
    EXPECT_EQ(editor->selected(), jump);
    // One press adds 0.1 to the size, so the default 1.0 becomes the 1.1 expected after the
    // restart. It must not shift the button's centre, which is measured next.
    editor->SizeUp();
    editor->Done();
    first.world.step();
    EXPECT_NEAR(glm::distance(hud->screenCentre(jump), target), 0.0f, 2.0f);
    const std::string dataDir = first.world.dataDir().string();

    // A restarted game on the same save folder.
    auto second = std::make_unique<Game>(dataDir);
    second->play();
    auto* moved = second->find<game::TouchLayoutHud>();
    EXPECT_NEAR(glm::distance(moved->screenCentre(jump), target), 0.0f, 2.0f) << "the layout survives the restart";
    EXPECT_FLOAT_EQ(moved->layout().place(jump).size, 1.1f);
    // The target lies about 360 px from the usual place (300 across, 200 up), so a touch here must
    // miss the moved button. This call also leaves the ninja on the ground for the next one.
    EXPECT_FALSE(second->jumpsFrom(usual)) << "nothing is left at the usual place";
    EXPECT_TRUE(second->jumpsFrom(target)) << "the jump button answers where it was put";
}

TEST(TouchLayoutEditorTest, ResizedAndFadedControlsStillWorkAndResetBringsThemBack) {
    Game game;
    game.play();
    auto* hud = game.find<game::TouchLayoutHud>();
    const int jump = TouchLayout::indexOf("jump");
    const glm::vec2 usual = hud->screenCentre(jump);
    // Measured at the usual size, before the bigger layout is applied, so that the touch below can
    // be placed relative to the old edge.
    const float radius = hud->screenRadius(jump);
    TouchLayout big;
    // Offset zero keeps the centre, size 1.6 moves the edge out to 1.6 radii, and opacity 0.3
    // makes the button faint. A touch at 1.3 radii then hits just the grown disc, and also shows
    // that fading does not switch the button off.
    big.place(jump) = {{0.0f, 0.0f}, 1.6f, 0.3f};
    hud->apply(big);
    game.world.step();
    // Beyond the usual disc's edge, inside the grown one.
    EXPECT_TRUE(game.jumpsFrom(usual + glm::vec2(radius * 1.3f, 0.0f)));

    auto* editor = game.find<game::TouchLayoutEditor>();
    editor->Open();
    editor->Reset();
    editor->Done();
    EXPECT_EQ(hud->layout(), TouchLayout{});
    // Two outcomes count as reset: the key is gone, or it holds an empty JSON object. A key with
    // anything else in it fails.
    EXPECT_FALSE(game.world.engine().store().hasKey("TouchLayoutPhone") &&
                 game.world.engine().store().getString("TouchLayoutPhone") != "{}");
}

TEST(TouchLayoutEditorTest, AnInkRingRoundsThePickedControlAndFollowsItAsItMovesAndGrows) {
    // One phone shape and one tablet shape, since the two have separate layouts and the ring must
    // fit the controls in both.
    for (const glm::vec2 screen : {glm::vec2(2400, 1080), glm::vec2(2048, 1536)}) {
        SCOPED_TRACE(std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y)));
        Game game;
        game.play();
        engine::Camera::main(game.world.scene())->setScreenSize(screen);
        game.world.step();
        auto* hud = game.find<game::TouchLayoutHud>();
        auto* editor = game.find<game::TouchLayoutEditor>();
        ASSERT_TRUE(hud && editor && editor->pickRing);
        editor->Open();
        game.world.step();
        ASSERT_TRUE(editor->pickRing->activeInHierarchy());
        // The ring's frame is worked out anew on each call, so the later checks see its present
        // place and not the one at the time of opening.
        auto ring = [&] { return engine::UiRect::frameOf(*editor->pickRing, hud->screenSize()).screenBounds(); };
        auto mid = [](const engine::ScreenRect& r) { return r.origin + r.size * 0.5f; };
        // Round the control's own box, a little clear of it, and no farther.
        auto expectRounds = [&](const std::string& what) {
            // The ring is compared with the box the HUD reports for the selected control. The
            // centres must agree within 1.5 px, the ring must reach past the box on all four
            // sides, and its extra width must stay under 6 % of the screen height, which is 64.8
            // px at 1080.
            const engine::ScreenRect box = hud->screenBox(editor->selected()), r = ring();
            EXPECT_NEAR(glm::distance(mid(r), mid(box)), 0.0f, 1.5f) << what;
            EXPECT_LT(r.origin.x, box.origin.x) << what;
            EXPECT_LT(r.origin.y, box.origin.y) << what;
            EXPECT_GT(r.origin.x + r.size.x, box.origin.x + box.size.x) << what;
            EXPECT_GT(r.origin.y + r.size.y, box.origin.y + box.size.y) << what;
            EXPECT_LT(r.size.x - box.size.x, 0.06f * screen.y) << what;
        };
        // The name comes from the editor's selection and not from i, so the loop does not depend
        // on which control is picked first. As many steps as there are controls bring the
        // selection round to its start, which the check after the loop expects to be jump.
        for (int i = 0; i < int(TouchLayout::kControls.size()); ++i) {
            const std::string name = TouchLayout::kControls[size_t(editor->selected())];
            expectRounds(name);
            if (name == "pad") EXPECT_GT(ring().size.x, 1.3f * ring().size.y) << "a rounded bar round the arrow pad";
            if (name == "jump") EXPECT_NEAR(ring().size.x, ring().size.y, 1.0f) << "a circle round the jump disc";
            editor->NextControl();
            game.world.step();
        }
        ASSERT_EQ(editor->selected(), TouchLayout::indexOf("jump"));

        const float usual = ring().size.x;
        for (int i = 0; i < 3; ++i) editor->SizeUp();
        game.world.step();
        expectRounds("grown");
        // Three presses bring the size to 1.3, so the box width divided by 1.3 is the usual width,
        // and 0.3 of that is the growth. A box of 260 px now was 200 px before, and the ring must
        // be 60 px wider. This holds if the gap round the control stays the same.
        EXPECT_NEAR(ring().size.x - usual, 0.3f * hud->screenBox(1).size.x / 1.3f, 2.0f) << "grows with the control";

        // The key is held for twenty frames so that the control really travels. The ninja's own
        // left flag must stay off meanwhile, as the level is still loaded behind the editor.
        game.input().injectKey("left", true);
        game.world.step(20);
        EXPECT_FALSE(game.ninja().Btn_Left_bool) << "the arrows move the control, not the ninja";
        game.input().injectKey("left", false);
        game.world.step();
        expectRounds("moved by the keys");

        const glm::vec2 from = hud->screenCentre(1);
        game.touch(0, from, TouchPhase::Began);
        game.world.step();
        // Checked after each move, not just at the end, because a ring that lags a frame behind
        // the finger would still arrive in the right place. Five moves of (-40, -30) add up to
        // (-200, -150).
        for (int i = 1; i <= 5; ++i) {
            game.touch(0, from + glm::vec2(-40.0f, -30.0f) * float(i), TouchPhase::Moved);
            game.world.step();
            expectRounds("while dragged");
        }
        game.touch(0, from + glm::vec2(-200.0f, -150.0f), TouchPhase::Ended);
        game.world.step();
        EXPECT_NEAR(glm::distance(mid(ring()), from + glm::vec2(-200.0f, -150.0f)), 0.0f, 2.0f);

        editor->Done();
        game.world.step();
        EXPECT_FALSE(editor->pickRing->activeInHierarchy()) << "gone with the editor";
    }
}

TEST(TouchLayoutEditorTest, TheKeysWalkOnFromTheControlsOverTheToolbarAndPressItsButtons) {
    Game game;
    game.play();
    auto* editor = game.find<game::TouchLayoutEditor>();
    ASSERT_TRUE(editor && editor->focusRing && editor->toolbarButtons.size() == 7u);
    editor->Open();
    game.world.step();
    // Down for one frame and up for one, so that repeated calls with the same key count as
    // separate presses.
    auto press = [&](const char* key) {
        game.input().injectKey(key, true);
        game.world.step();
        game.input().injectKey(key, false);
        game.world.step();
    };
    // The focus ring is hung under the button that has the focus, so the name of its parent tells
    // which button that is. A hidden ring means the focus is not on the toolbar.
    auto focusedName = [&] {
        return editor->focusRing->activeInHierarchy() && editor->focusRing->parent()
                   ? editor->focusRing->parent()->name()
                   : std::string("none");
    };
    // From the jump button Tab walks the other controls, then on to the toolbar.
    int tabs = 0;
    while (editor->toolbarFocus() < 0 && tabs < 12) press("tab"), ++tabs;
    // The first four presses go from jump to shuriken, dash, disguise and checkpoint, and the
    // fifth enters the toolbar. The limit of twelve in the loop ends the test if the focus does
    // not get there.
    EXPECT_EQ(tabs, 5) << "jump, shuriken, dash, disguise, checkpoint, then the toolbar";
    // A fade would take time to show, so a second passes before the pad's sprites are checked.
    game.world.run(1.0f);
    for (auto* sprite : game.find<game::TouchLayoutHud>()->controls[0]->getComponentsInChildren<engine::SpriteRenderer>())
        EXPECT_GT(sprite->color().a, 0.5f) << "the keys do not fade out the arrow pad being laid out";
    const int check = TouchLayout::indexOf("check");
    EXPECT_EQ(editor->selected(), check) << "the last control picked stays the one the buttons change";
    EXPECT_EQ(focusedName(), "SizeDown");

    // A copy, so the changes below can be compared with the values from before the presses.
    const TouchControlPlace before = editor->layout().place(check);
    press("right");
    EXPECT_EQ(focusedName(), "SizeUp");
    press("return");
    EXPECT_FLOAT_EQ(editor->layout().place(check).size, before.size + 0.1f) << "confirm presses the focused button";
    press("down");
    EXPECT_EQ(focusedName(), "OpacityDown");
    press("return");
    EXPECT_FLOAT_EQ(editor->layout().place(check).opacity, before.opacity - 0.1f);
    EXPECT_EQ(editor->layout().place(check).offset, before.offset) << "on the toolbar the arrows move the focus only";
    EXPECT_TRUE(editor->editing()) << "and confirm is the button's, not Done";

    // Three steps back from OpacityDown pass SizeUp and SizeDown, then go round to the other end
    // of the toolbar.
    press("left");
    press("left");
    press("left");
    EXPECT_EQ(focusedName(), "Done") << "the focus goes round";
    press("left");
    EXPECT_EQ(focusedName(), "Reset");
    press("return");
    EXPECT_EQ(editor->layout(), TouchLayout{});

    // A touch on a control brings the keys back to it.
    game.tap(game.find<game::TouchLayoutHud>()->screenCentre(TouchLayout::indexOf("jump")));
    // A value of -1 means no toolbar button has the focus and the keys act on the controls again.
    EXPECT_EQ(editor->toolbarFocus(), -1);
    EXPECT_EQ(editor->selected(), TouchLayout::indexOf("jump"));
    EXPECT_EQ(focusedName(), "none");

    while (editor->toolbarFocus() < 0 && tabs < 24) press("tab"), ++tabs;
    // Tab enters the toolbar at SizeDown, so one step left goes round to Done. The counter was not
    // set back, which is why the loop above has the higher limit of 24.
    press("left");
    ASSERT_EQ(focusedName(), "Done");
    press("return");
    EXPECT_FALSE(editor->editing()) << "Done, pressed from the keys";
}

TEST(ControlRemapTest, ARemappedKeyDrivesTheNinjaAfterARestart) {
    Game first;
    first.play();
    first.level->Pause();
    auto* options = first.find<game::PlayerOptions>();
    options->Open();
    options->Remap();
    auto* remap = first.find<game::ControlRemap>();
    ASSERT_NE(remap, nullptr);
    remap->ListenKey(2);  // jump
    first.world.step(2);
    first.input().injectKey("x", true);
    first.world.step();
    first.input().injectKey("x", false);
    first.world.step();
    // The new key replaces the whole list and is not added to it, which is why w must stop working
    // after the restart.
    EXPECT_EQ(first.input().bindings().find("jump")->keys, std::vector<SDL_Keycode>{SDLK_x});

    // Right onto the jump's old key: both rows are marked.
    remap->ListenKey(1);
    first.world.step(2);
    first.input().injectKey("x", true);
    first.world.step();
    first.input().injectKey("x", false);
    first.world.step();
    EXPECT_EQ(remap->conflicts(1), std::vector<std::string>{"Jump"});
    EXPECT_EQ(remap->conflicts(2), std::vector<std::string>{"Right"});
    // Restoring clears the clash but also takes x away from jump, so jump has to be given x once
    // more before the restart.
    remap->RestoreDefaults();
    remap->ListenKey(2);
    first.world.step(2);
    first.input().injectKey("x", true);
    first.world.step();
    first.input().injectKey("x", false);
    first.world.step();
    EXPECT_TRUE(remap->conflicts(2).empty());

    auto second = std::make_unique<Game>(first.world.dataDir().string());
    second->play();
    // The height on the ground, used for both keys. The old key is tried first, and the 1.5 s
    // pause lets the ninja settle before x is tried against the same height.
    const float y = second->ninja().transform().position().y;
    second->input().injectKey("w", true);
    second->world.step(12);
    second->input().injectKey("w", false);
    EXPECT_LT(second->ninja().transform().position().y, y + 0.5f) << "w no longer jumps";
    second->world.run(1.5f);
    second->input().injectKey("x", true);
    second->world.step(12);
    EXPECT_GT(second->ninja().transform().position().y, y + 0.5f) << "x jumps";
    second->input().injectKey("x", false);
}

TEST(AssistTest, ExtraLivesAddToTheLevelsOwnAndTheResultBoardSaysSo) {
    Game game;
    // Saved before play(), because the level works out its lives and speed when it starts. The
    // variable named game does not hide the namespace here: a name in front of :: is looked up
    // among namespaces and types, not variables.
    game::AssistOptions{80, 2}.save(game.world.engine().store());
    game.play();
    EXPECT_EQ(game.level->Life, 3 + 2);
    EXPECT_FLOAT_EQ(game.world.engine().time().gameSpeed(), 0.8f);
    auto* board = game.find<game::FinishAnim>();
    ASSERT_NE(board, nullptr);
    // Called directly, so the wording can be checked without playing the level to its end.
    board->ShowAssists(game::AssistOptions{80, 2}.summary());
    ASSERT_NE(board->AssistText, nullptr);
    EXPECT_EQ(board->AssistText->getComponent<engine::UiText>()->text(), "Assists: speed 80 %, 2 extra lives");

    // Off by default; a bad saved value counts as off.
    Game fresh;
    // A speed of 20 is refused and not moved to the nearest allowed value: the game runs at full
    // speed, as with no assist.
    fresh.world.engine().store().setInt(game::AssistOptions::kSpeedKey, 20);
    fresh.play();
    EXPECT_EQ(fresh.level->Life, 3);
    EXPECT_FLOAT_EQ(fresh.world.engine().time().gameSpeed(), 1.0f);
    EXPECT_EQ(game::AssistOptions::load(fresh.world.engine().store()).summary(), "");
}

// The game binary's exit status and its last line of output.
std::pair<int, std::string> runGame(const std::string& arguments) {
    // Error output is joined to normal output, so the last line may be the run's figures or the
    // message for a bad option.
    const std::string command = std::string(INKBLADE_GAME_BINARY) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {-1, ""};
    std::string out;
    char buffer[4096];
    while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
    // This is the raw status from pclose, not the plain exit code, so callers should compare it
    // with zero and nothing else.
    const int status = pclose(pipe);
    while (!out.empty() && out.back() == '\n') out.pop_back();
    // Trailing newlines are gone by now, so the text after the last remaining newline is the final
    // line: "a\nb\n" gives "b". Output with a single line has no newline left and is returned
    // whole.
    return {status, out.substr(out.rfind('\n') == std::string::npos ? 0 : out.rfind('\n') + 1)};
}

TEST(AssistTest, TheCommandLineSetsTheAssistsAsTheOptionsPanelDoes) {
    const auto saves = testing_support::makeTempDir("inkblade-assist");
    const auto [status, last] =
        runGame("--headless --scene Truc1 --steps 5 --assist-speed 70 --assist-lives 2 --data-dir " + saves.string());
    EXPECT_EQ(status, 0) << last;
    // With exceptions turned off, bad JSON gives a discarded value, so the test can fail with the
    // program's output in its message.
    const auto figures = nlohmann::json::parse(last, nullptr, false);
    ASSERT_FALSE(figures.is_discarded()) << last;
    EXPECT_FLOAT_EQ(figures.value("gameSpeed", 0.0f), 0.7f);
    EXPECT_EQ(figures.value("lives", 0), 3 + 2);
    {
        // The block closes this world before the binary is started on the same folder again.
        testing_support::TestWorld after(1, saves.string());
        EXPECT_EQ(game::AssistOptions::load(after.engine().store()), (game::AssistOptions{70, 2})) << "kept in the save";
    }
    // Speeds just outside and well below the range, too many lives, and a value that is not a
    // number. A refused option must end the run with a failure and a message naming the option,
    // which is the part before the space.
    for (const std::string bad : {"--assist-speed 50", "--assist-speed 101", "--assist-lives 6", "--assist-lives x"}) {
        const auto [badStatus, message] = runGame("--headless --steps 1 --data-dir " + saves.string() + " " + bad);
        EXPECT_NE(badStatus, 0) << bad;
        EXPECT_NE(message.find(bad.substr(0, bad.find(' '))), std::string::npos) << bad << ": " << message;
    }
    std::filesystem::remove_all(saves);
}

TEST(AssistTest, Truc1AtSeventyPercentFinishesItsReplayAtSeventyPercentOfTheStepRate) {
    Game game;
    game::AssistOptions{70, 0}.save(game.world.engine().store());
    ASSERT_TRUE(game.world.engine().scenes().loadNow("Truc1"));
    game.input().play(engine::ScriptedInput::load(std::string(INKBLADE_TEST_DIR) + "/replays/Truc1.input"));
    // The figures are collected afresh on each call, so the condition below sees the state of the
    // current frame.
    auto figures = [&] {
        nlohmann::json f;
        game::addRunFigures(game.world.engine(), f);
        return f;
    };
    const auto& time = game.world.engine().time();
    // Frames of 0.02 s while the game runs (not while a help card stops it).
    int runningFrames = 0;
    // The condition runs once per frame and also counts the frames in which time moves. The limit
    // allows 150 s of game time: at 0.7 speed that is about 214 s of frames, or some 10714 frames
    // of 0.02 s.
    const bool finished = game.world.stepUntil(
        [&] {
            if (time.timeScale() > 0.0f) ++runningFrames;
            return figures().value("finished", false);
        },
        int(150.0f / 0.7f / engine::Time::kFixedStep));
    ASSERT_TRUE(finished) << "the replay never reached the finish: " << figures().dump();
    // Slowing the game makes fewer fixed steps fall due per frame, about seven in ten frames,
    // while the length of a step stays the same. The replay still finishes because its times are
    // counted in game seconds.
    EXPECT_NEAR(double(time.stepCount()) / double(runningFrames), 0.7, 0.01);
    auto* board = game.find<game::FinishAnim>();
    ASSERT_TRUE(board && board->AssistText);
    // The board comes up some time after the finish, so up to 10 s are allowed. The result is not
    // used here; the check on AssistText below fails if the time runs out.
    game.world.stepUntil([&] { return board->AssistText->activeInHierarchy(); }, int(10.0f / engine::Time::kFixedStep));
    EXPECT_EQ(figures().value("newScroll", 0), 3) << figures().dump();
    EXPECT_EQ(game.world.engine().store().getInt("Truc1Scroll"), 3) << "an assisted run saves its scrolls as any run";
    EXPECT_TRUE(board->AssistText->activeInHierarchy()) << "the result board names the assist";
    EXPECT_EQ(board->AssistText->getComponent<engine::UiText>()->text(), "Assists: speed 70 %");
}

}  // namespace
