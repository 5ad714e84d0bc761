/*
 * Checks how a phone's lifecycle events reach the engine and what they set off. An SDL event watch
 * hears an event while it is being pushed, and the same event then waits in the queue until the
 * loop polls it, so the lifecycle can meet it twice but must act once. The tests drive both
 * routes, or call the lifecycle directly, and read the effect from PauseLog, from the store on
 * disk and from the audio service.
 */
#include "engine/audio/Audio.h"
#include "engine/core/AppLifecycle.h"
#include "engine/core/Behaviour.h"
#include "engine/store/Store.h"
#include "support/TestWorld.h"
#include <SDL.h>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

using namespace engine;
using testing_support::TestWorld;

namespace {

// Writes down what the phone told it.
class PauseLog : public Behaviour {
public:
    std::vector<bool> heard;
    void onApplicationPause(bool paused) override { heard.push_back(paused); }
};

// SDL's event queue, as a phone's activity fills it; emptied at the end.
class AppLifecycleTest : public ::testing::Test {
protected:
    // The world is a member, so it is already built when this runs, and it is destroyed only after
    // TearDown.
    void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError(); }
    void TearDown() override {
        // Flushed while the event subsystem is still up, so no queued event is left for the next
        // test.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }
    // SDL_PushEvent runs the event watches on the calling thread before it returns. It gives 1
    // when the event was queued, 0 when a filter dropped it and a negative number on error, so
    // anything but 1 fails here.
    static void push(Uint32 type) {
        SDL_Event e{};
        e.type = type;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    // What the game's loop does with the queue: hands every event to the lifecycle.
    void pollAll() {
        // The limit of 100 ends the loop even if handling events kept adding new ones.
        SDL_Event e;
        for (int i = 0; i < 100 && SDL_PollEvent(&e); ++i) life().handleEvent(e);
    }
    AppLifecycle& life() { return world.engine().service<AppLifecycle>(); }
    // What is on disk, read apart from the game's own copy.
    int savedOnDisk(const std::string& key) { return Store(world.engine().store().path()).getInt(key, -1); }

    TestWorld world;
};

TEST_F(AppLifecycleTest, GoingToTheBackgroundCommitsTheStoreBeforeTheEventIsDelivered) {
    auto& log = world.make("Log").addComponent<PauseLog>();
    // The result is not needed; the call makes sure the service has been asked for before anything
    // is pushed.
    life();
    world.step();
    world.engine().store().setInt("Coin", 1234);  // written, not yet committed
    // The fallback -1 means the file holds no Coin yet, so the 1234 read after the push can only
    // come from a commit made during it.
    ASSERT_EQ(savedOnDisk("Coin"), -1);

    push(SDL_APP_WILLENTERBACKGROUND);
    // The push has returned; nothing has polled the queue yet.
    EXPECT_EQ(savedOnDisk("Coin"), 1234);
    EXPECT_TRUE(life().inBackground());
    EXPECT_EQ(log.heard, std::vector<bool>{true});

    push(SDL_APP_DIDENTERBACKGROUND);
    pollAll();  // the queued copies change nothing more
    EXPECT_EQ(log.heard, std::vector<bool>{true}) << "told once";

    push(SDL_APP_WILLENTERFOREGROUND);
    EXPECT_TRUE(life().inBackground()) << "not back before the window is";
    push(SDL_APP_DIDENTERFOREGROUND);
    pollAll();
    EXPECT_FALSE(life().inBackground());
    EXPECT_EQ(log.heard, (std::vector<bool>{true, false}));
}

TEST_F(AppLifecycleTest, AnEventFromAnotherThreadWaitsForTheGamesLoop) {
    auto& log = world.make("Log").addComponent<PauseLog>();
    life();
    world.step();
    // The join guarantees that the push has finished, so an empty log means the event was held
    // back and not merely late.
    std::thread([] { push(SDL_APP_WILLENTERBACKGROUND); }).join();
    EXPECT_TRUE(log.heard.empty()) << "the game is touched only from its own thread";
    pollAll();
    EXPECT_EQ(log.heard, std::vector<bool>{true});
}

TEST_F(AppLifecycleTest, AWatchForgottenWithSdlsEventLoopIsPutBackAndTheQueueStandsIn) {
    auto& log = world.make("Log").addComponent<PauseLog>();
    life();
    world.step();
    // The event loop restarts (the video closed and opened again): SDL drops every watch.
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    // Also restores the count that TearDown's quit gives back.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    push(SDL_APP_WILLENTERBACKGROUND);
    EXPECT_TRUE(log.heard.empty()) << "no watch heard it";
    pollAll();
    EXPECT_EQ(log.heard, std::vector<bool>{true}) << "the queued copy did";
    // The watch returns during a frame, so this step has to come before the next push.
    world.step();
    push(SDL_APP_DIDENTERFOREGROUND);
    EXPECT_EQ(log.heard, (std::vector<bool>{true, false})) << "the next frame put the watch back";
    pollAll();
    EXPECT_EQ(log.heard, (std::vector<bool>{true, false}));
}

TEST_F(AppLifecycleTest, TheBackgroundStopsSoundsAndHoldsTheMusicUntilTheReturn) {
    Audio& audio = world.engine().service<Audio>();
    ASSERT_TRUE(audio.available());
    AudioClip jump = audio.clip("ninja_jump");
    if (jump.silent()) GTEST_SKIP() << "sound assets not generated yet";
    AudioVoice voice = audio.play(jump, 1.0f, true);
    ASSERT_TRUE(audio.isPlaying(voice));
    ASSERT_TRUE(audio.playMusic("music_bamboo"));

    // Called directly, with no SDL event, so only the lifecycle's own effect on audio is tested.
    life().enterBackground();
    EXPECT_TRUE(audio.suspended());
    EXPECT_FALSE(audio.isPlaying(voice));
    EXPECT_EQ(audio.playingCount(), 0);
    EXPECT_TRUE(audio.musicPlaying()) << "held, not ended";

    life().enterForeground();
    EXPECT_FALSE(audio.suspended());
    EXPECT_FALSE(audio.isPlaying(voice)) << "effects are not brought back";
    EXPECT_TRUE(audio.musicPlaying());
}

TEST_F(AppLifecycleTest, LowMemoryFreesSoundsThatAreNotPlaying) {
    Audio& audio = world.engine().service<Audio>();
    AudioClip jump = audio.clip("ninja_jump"), blood = audio.clip("fx_blood_1");
    if (jump.silent() || blood.silent()) GTEST_SKIP() << "sound assets not generated yet";
    ASSERT_TRUE(audio.preload(jump) && audio.preload(blood));
    AudioVoice voice = audio.play(jump, 1.0f, true);
    life();

    push(SDL_APP_LOWMEMORY);
    EXPECT_EQ(life().memoryWarnings(), 1);
    // Two sounds were preloaded and one of them is playing, which leaves just blood to free.
    EXPECT_EQ(life().lastRelease().sounds, 1) << "the playing jump keeps its samples";
    EXPECT_TRUE(audio.isPlaying(voice));
    EXPECT_EQ(blood.asset()->chunk, nullptr);
    EXPECT_TRUE(audio.isPlaying(audio.play(blood))) << "decoded again when next played";
}

}  // namespace
