/*
 * Runs a level through what a phone does to it: going to the background and back, running short of
 * memory, and screens of many shapes with cut-off edges. The lifecycle tests push SDL events and
 * check the level's menus, clock and saved values, some of them before the queue is polled,
 * because the reaction has to happen during the push itself. The screen tests open a real window,
 * simulate the insets, draw a frame and measure the controls against the usable area. Both groups
 * share one fixture, which holds the event subsystem for the length of a test.
 */
#include "PlayTestKit.h"
#include "engine/audio/Audio.h"
#include "engine/core/AppLifecycle.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/SafeArea.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include <SDL.h>
#include <ostream>

using play_test::LevelTest;

namespace {

// A level on a phone: SDL's queue receives the activity's events, and the
// game's loop hands what it polls to the lifecycle.
class PhoneLevelTest : public LevelTest {
protected:
    // SDL counts the users of a subsystem, so this call pairs with the one in TearDown even when a
    // renderer holds events open too.
    void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError(); }
    // The flush comes first because quitting only gives up this fixture's hold: if another
    // remains, unpolled events would reach the next test.
    void TearDown() override {
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }
    engine::AppLifecycle& life() { return world.engine().service<engine::AppLifecycle>(); }
    // SDL runs its event watchers inside SDL_PushEvent, on the calling thread, so a listener has
    // reacted by the time this returns. A result of 1 means queued; 0 would mean a filter dropped
    // the event.
    static void push(Uint32 type) {
        SDL_Event e{};
        e.type = type;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    // The bound keeps a source that goes on producing events from hanging the test.
    void pollAll() {
        SDL_Event e;
        for (int i = 0; i < 100 && SDL_PollEvent(&e); ++i) life().handleEvent(e);
    }
    // Leaves both events in the queue; the caller polls, or toForeground() later drains them
    // together with its own, in order.
    void toBackground() {
        push(SDL_APP_WILLENTERBACKGROUND);
        push(SDL_APP_DIDENTERBACKGROUND);
    }
    void toForeground() {
        push(SDL_APP_WILLENTERFOREGROUND);
        push(SDL_APP_DIDENTERFOREGROUND);
        pollAll();
    }
    float timeScale() { return world.engine().time().timeScale(); }
    // What is on disk, read apart from the game's own copy.
    std::string onDisk(const std::string& key) {
        // A second Store on the same path reads the file itself, so values that the game has set
        // but not committed do not show up here.
        engine::Store disk(store().path());
        return disk.hasKey(key) ? std::to_string(disk.getInt(key, -1)) : "missing";
    }
    // Written in the same form as onDisk(), so the two can be compared as text; a key absent from
    // both counts as equal.
    std::string inMemory(const std::string& key) {
        return store().hasKey(key) ? std::to_string(store().getInt(key, -1)) : "missing";
    }
    // The saved keys a level start and a run write.
    static constexpr const char* kRunKeys[] = {"Theme", "Coin", "DM", "Chet", "MusicOn"};
    // A save that has been played before: the level's start creates no key, so
    // the theme it moves on to stays written but not yet committed.
    static void playedBefore(engine::Store& s) {
        for (const char* key : {"Coin", "DM", "Chet", "DashLevel", "FiLevel", "HPLevel", "TransLevel"}) s.setInt(key, 0);
        s.setInt("MusicOn", 1);
        s.setFloat("AudioValue", 1.0f);
        s.setInt("Theme", 1);
    }
};

TEST_F(PhoneLevelTest, TheBackgroundMidRunCommitsAtOnceAndTheLevelWaitsForThePlayer) {
    // Called for its effect: the lifecycle has to be up before the first push, since the checks
    // expect an answer during that push.
    life();
    play(playedBefore);
    // A precondition: if nothing were waiting to be written, the commit checks below would pass
    // without any commit.
    ASSERT_NE(onDisk("Theme"), inMemory("Theme")) << "the level start's theme is still uncommitted";
    // The button stays held, so the ninja would keep moving if the level ran on in the background,
    // and its release can be checked at the end.
    ninja().Button_Right_press();
    world.run(0.6f);
    level->AnScroll();
    level->coin += 120;  // picked up in this run, not yet saved
    const glm::vec3 at = ninja().ninjaObject().transform().position();
    const double was = world.engine().time().now();
    // Kept to show that Resume() continues this same run with its gains and does not start the
    // level over.
    const int coin = level->coin, lives = level->Life, scrolls = level->newScroll;

    push(SDL_APP_WILLENTERBACKGROUND);
    // The event has been delivered and nothing has polled the queue yet.
    for (const char* key : kRunKeys) EXPECT_EQ(onDisk(key), inMemory(key)) << key << " committed";
    // Still before any polling: the pause, the menu and the silence all have to come from the push
    // alone, as a phone may freeze the app right after it.
    EXPECT_EQ(timeScale(), 0.0f);
    EXPECT_TRUE(shown(level->PauseCanvas));
    EXPECT_FALSE(shown(level->PlayCanvas));
    EXPECT_TRUE(world.engine().service<engine::Audio>().suspended());
    push(SDL_APP_DIDENTERBACKGROUND);
    pollAll();

    // A desktop keeps its loop running in the background; the level does not move.
    world.step(150);
    EXPECT_EQ(world.engine().time().now(), was);
    EXPECT_EQ(ninja().ninjaObject().transform().position(), at);

    toForeground();
    EXPECT_FALSE(world.engine().service<engine::Audio>().suspended());
    EXPECT_TRUE(shown(level->PauseCanvas)) << "back on the pause menu";
    world.step(150);
    // Coming back restores the sound but not the clock, so the player does not return to a level
    // already in motion.
    EXPECT_EQ(world.engine().time().now(), was) << "only the player resumes";
    EXPECT_EQ(ninja().ninjaObject().transform().position(), at);

    level->Resume();
    EXPECT_TRUE(shown(level->PlayCanvas));
    world.run(0.5f);
    EXPECT_GT(world.engine().time().now(), was);
    EXPECT_EQ(level->coin, coin);
    EXPECT_EQ(level->Life, lives);
    EXPECT_EQ(level->newScroll, scrolls);
    EXPECT_FALSE(ninja().Btn_Right_bool) << "the phone lifted the finger: the ninja stands";
}

TEST_F(PhoneLevelTest, TheBackgroundDuringTheFadeInBringsThePauseMenuAtTheHandOver) {
    life();
    load();
    ASSERT_TRUE(shown(level->BlackScene));
    toBackground();
    pollAll();
    // The clock stops during the fade as well, but the pause menu has to wait, because the fade
    // needs running time to finish.
    EXPECT_EQ(timeScale(), 0.0f);
    const double was = world.engine().time().now();
    world.step(100);
    EXPECT_EQ(world.engine().time().now(), was);

    toForeground();
    EXPECT_EQ(timeScale(), 1.0f) << "the doors go on opening";
    // The postponed pause takes effect here: time ran at 1 while the doors opened and drops to 0
    // at the hand-over, until Resume().
    ASSERT_TRUE(runUntilHandOver()) << "the fade in never ended";
    EXPECT_TRUE(shown(level->PauseCanvas)) << "they open on the pause menu";
    EXPECT_FALSE(shown(level->PlayCanvas));
    EXPECT_EQ(timeScale(), 0.0f);
    level->Resume();
    EXPECT_TRUE(shown(level->PlayCanvas));
    EXPECT_EQ(timeScale(), 1.0f);
}

TEST_F(PhoneLevelTest, ALevelPausedByThePlayerStaysPausedAcrossTheBackground) {
    life();
    play();
    level->Setting();  // the settings under the pause menu
    level->Pause();
    level->Setting();
    toBackground();
    // Polls all four events in one go. The level was already at time scale 0 before the
    // background, so the return must neither restart it nor replace the menu on show.
    toForeground();
    EXPECT_TRUE(shown(level->SettingCanvas)) << "the player's own menu stays";
    EXPECT_EQ(timeScale(), 0.0f);
    level->Resume();
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_TRUE(shown(level->PlayCanvas));
}

TEST_F(PhoneLevelTest, LowMemoryMidLevelFreesTexturesThatAreDrawnAgain) {
    auto& renderer = world.engine().service<engine::Renderer>();
    ASSERT_TRUE(renderer.open({.width = 1280, .height = 720})) << SDL_GetError();
    life();
    play();
    // A frame has to be drawn before the warning so that there are textures to free; the release
    // count below is expected to be above zero.
    renderer.drawFrame(world.scene());
    renderer.present();
    push(SDL_APP_LOWMEMORY);
    // Counted without polling, so the memory is given back during the push.
    EXPECT_EQ(life().memoryWarnings(), 1);
    EXPECT_GT(life().lastRelease().textures, 0);
    // Drawing on after the release makes the renderer need the freed textures again while the
    // level keeps stepping.
    for (int i = 0; i < 30; ++i) {
        world.step();
        renderer.drawFrame(world.scene());
        renderer.present();
    }
    EXPECT_GT(world.engine().time().now(), 1.5) << "the level played on";
    EXPECT_TRUE(shown(level->PlayCanvas));
}

// Screens from a small 16:9 phone to a tall 20:9 one, a 4:3 tablet and a 21:9
// phone, each with its cut-off edges.
struct PhoneScreen {
    const char* name;
    glm::vec2 size;
    engine::SafeInsets insets;
    // GoogleTest finds this by argument lookup and prints the screen's name when a case fails;
    // without it the parameter would appear as raw bytes.
    friend void PrintTo(const PhoneScreen& s, std::ostream* out) { *out << s.name; }
};

// The phone fixture supplies the level and the events, the second base supplies GetParam(), so
// each test body runs once for every listed screen.
class PhoneScreenTest : public PhoneLevelTest, public ::testing::WithParamInterface<PhoneScreen> {
protected:
    // Depends on the renderer's current size, so it is meaningful only once a window is open and
    // has to be asked again after a resize.
    engine::ScreenRect safe() {
        return engine::SafeArea::rectOf(world.engine(), world.engine().service<engine::Renderer>().screenSize());
    }
    // Half a pixel of slack absorbs rounding: with the area starting at x = 90, an edge at 89.6
    // passes and one at 89.4 does not.
    static bool inside(const engine::ScreenRect& r, const engine::ScreenRect& area) {
        const float slack = 0.5f;
        return r.origin.x >= area.origin.x - slack && r.origin.y >= area.origin.y - slack &&
               r.origin.x + r.size.x <= area.origin.x + area.size.x + slack &&
               r.origin.y + r.size.y <= area.origin.y + area.size.y + slack;
    }
    // Coordinates are cut to whole pixels for the message, so 89.4 reads as 89.
    static std::string text(const engine::ScreenRect& r) {
        return "(" + std::to_string(int(r.origin.x)) + "," + std::to_string(int(r.origin.y)) + " " +
               std::to_string(int(r.size.x)) + "x" + std::to_string(int(r.size.y)) + ")";
    }
    // The screen rectangle of a world control's collider.
    engine::ScreenRect onScreen(const engine::Object& control) {
        auto* camera = engine::Camera::main(world.scene());
        // A control with neither collider keeps a zero half size and is measured as a point; if it
        // had both, the circle would win.
        glm::vec2 half{0.0f};
        if (auto* box = control.getComponent<engine::BoxCollider2D>()) half = box->size() * 0.5f;
        if (auto* circle = control.getComponent<engine::CircleCollider2D>()) half = glm::vec2(circle->radius());
        const glm::vec2 centre = glm::vec2(control.transform().position());
        const glm::vec2 a = camera->worldToScreen(centre - half), b = camera->worldToScreen(centre + half);
        // The two corners may swap order on screen when the vertical axis is flipped. Corners
        // (100, 500) and (200, 400) give the origin (100, 400) and the size 100 x 100.
        return {glm::min(a, b), glm::abs(b - a)};
    }
    // Every shown HUD button and both touch controls lie in the usable area.
    void expectControlsInside(const std::string& when) {
        const engine::ScreenRect area = safe();
        const glm::vec2 screen = world.engine().service<engine::Renderer>().screenSize();
        int buttons = 0;
        for (auto& o : world.scene().objects()) {
            // Hidden buttons are skipped, so call this while the play screen is up.
            if (!o->activeInHierarchy() || !o->getComponent<engine::UiButton>()) continue;
            const std::string path = o->path();
            if (path.find("HudCanvas") == std::string::npos && path.find("PlaySkillsCanvas") == std::string::npos) continue;
            const engine::ScreenRect r = engine::UiRect::frameOf(*o, screen).screenBounds();
            EXPECT_TRUE(inside(r, area)) << when << ": " << path << " at " << text(r) << " outside " << text(area);
            ++buttons;
        }
        // Guards the path filter above: if a canvas were renamed, no button would match and the
        // loop would pass without checking anything.
        EXPECT_GE(buttons, 4) << when << ": the pause button and the skill buttons";
        for (const char* name : {"Level/PlayCanvas/ArrowPad", "Level/PlayCanvas/JumpButton"}) {
            engine::Object* control = world.scene().find(name);
            ASSERT_NE(control, nullptr) << name;
            const engine::ScreenRect r = onScreen(*control);
            EXPECT_TRUE(inside(r, area)) << when << ": " << name << " at " << text(r) << " outside " << text(area);
        }
    }
};

TEST_P(PhoneScreenTest, TheHudAndTheTouchControlsStayInTheUsableArea) {
    const PhoneScreen& phone = GetParam();
    auto& renderer = world.engine().service<engine::Renderer>();
    ASSERT_TRUE(renderer.open({.width = int(phone.size.x), .height = int(phone.size.y)})) << SDL_GetError();
    // Set before the level starts, so the first layout already takes the insets into account; the
    // next test changes them during play.
    world.engine().service<engine::SafeArea>().simulate(phone.insets);
    play();
    renderer.drawFrame(world.scene());
    renderer.present();
    expectControlsInside(phone.name);
}

TEST_P(PhoneScreenTest, AWindowResizedWhilePlayingLaysTheInterfaceOutAgain) {
    const PhoneScreen& phone = GetParam();
    auto& renderer = world.engine().service<engine::Renderer>();
    ASSERT_TRUE(renderer.open({.width = 1280, .height = 720})) << SDL_GetError();
    play();
    renderer.drawFrame(world.scene());
    renderer.present();
    // The phone turns, or a foldable unfolds: the size and the insets change mid-run.
    world.engine().service<engine::SafeArea>().simulate(phone.insets);
    SDL_SetWindowSize(renderer.window(), int(phone.size.x), int(phone.size.y));
    SDL_Event e;
    // The new size reaches the renderer through window events, so these go to it and not to the
    // lifecycle.
    for (int i = 0; i < 100 && SDL_PollEvent(&e); ++i) renderer.handleEvent(e);
    world.step();
    renderer.drawFrame(world.scene());
    renderer.present();
    // Stops here if the window did not take the size, since the controls would then be measured on
    // a different screen from the one named.
    ASSERT_EQ(renderer.screenSize(), phone.size) << "the window took its new size";
    world.step();  // the world controls follow at the frame's end
    expectControlsInside(std::string("resized to ") + phone.name);
}

// Two tests on six screens make twelve cases. The lambda turns each name into the end of the
// test's name, so names have to be unique and use only letters, digits and underscores. In the
// resize test small_16x9 equals the starting window and has no insets, so it covers a resize that
// changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Phones, PhoneScreenTest,
    ::testing::Values(PhoneScreen{"small_16x9", {1280, 720}, {}},
                      PhoneScreen{"notch_16x9", {1920, 1080}, {90, 0, 0, 40}},
                      PhoneScreen{"punch_hole_20x9", {2400, 1080}, {0, 80, 0, 48}},
                      PhoneScreen{"big_notch_20x9", {3200, 1440}, {140, 0, 140, 60}},
                      PhoneScreen{"tablet_4x3", {2048, 1536}, {0, 48, 0, 40}},
                      PhoneScreen{"wide_21x9", {2520, 1080}, {130, 0, 0, 50}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
