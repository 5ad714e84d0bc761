/*
 * Runs the audio service on SDL's dummy driver and checks it through three doors: the service
 * itself, AudioSource components and scene data. Clips are looked up by name, handed to a source
 * and played either on a mixer channel or, for sources marked as music, on the single music track.
 * The tests step the world to let playback time pass, then ask the source, the service or
 * SDL_mixer itself what is still sounding and how loud.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Files.h"
#include "engine/data/Loader.h"
#include "support/TestWorld.h"
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

using namespace engine;
using testing_support::TestWorld;

namespace {

// Holds a list of clip variants, as the effects controller does.
class ClipList : public Behaviour {
public:
    std::vector<AudioClip> clips;
    // Exposes the vector under the name "clips", which is how scene data fills it by class and
    // field name.
    static void describe(ClassBuilder<ClipList>& b) { b.field("clips", &ClipList::clips); }
};

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Runs before every test against the shared registry; adding the same class again under
        // its own name is accepted and changes nothing.
        classRegistry().add<ClipList>("ClipList");
        for (const char* name : {"fx_blood_1", "ninja_jump"})
            if (!files::exists(files::assetPath(std::string("audio/") + name + ".ogg")))
                GTEST_SKIP() << "sound assets not generated yet";
    }
    TestWorld world;
    Audio& audio() { return world.engine().service<Audio>(); }

    // The source starts out neither looping nor marked as music; tests switch those on before
    // calling play.
    AudioSource& makeSource(const std::string& name, const std::string& clip, float volume = 1.0f) {
        auto& s = world.make(name).addComponent<AudioSource>();
        s.setClip(audio().clip(clip));
        s.setVolume(volume);
        return s;
    }
    void loadScene(const std::string& json) {
        // The text is captured by value because the scene manager keeps the builder and runs it
        // later, when the scene is loaded.
        world.engine().scenes().add("Sound", [json](Engine& e) {
            return e.loader().buildScene(e.scene(), nlohmann::json::parse(json), "sound.json");
        });
        ASSERT_TRUE(world.engine().scenes().loadNow("Sound")) << world.engine().scenes().lastError();
    }
};

TEST_F(AudioTest, HeadlessRunsOnTheDummyDriver) {
    EXPECT_TRUE(audio().available());
    EXPECT_EQ(audio().driver(), "dummy");
    EXPECT_TRUE(audio().emulated());
}

TEST_F(AudioTest, MissingClipIsLoggedOnceAndPlaysNothing) {
    // Keeps the last 32 log messages in memory so that they can be searched below. It is pushed
    // last and popped again right after the two lookups, which leaves the logger's other sinks as
    // they were.
    auto sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(32);
    spdlog::default_logger()->sinks().push_back(sink);
    AudioClip a = audio().clip("no_such_sound");
    AudioClip b = audio().clip("no_such_sound");
    spdlog::default_logger()->sinks().pop_back();

    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a.silent());
    int mentions = 0;
    // Each line that names the clip adds 1, so two lookups that both logged would give 2.
    for (auto& line : sink->last_formatted()) mentions += line.find("no_such_sound") != std::string::npos;
    EXPECT_EQ(mentions, 1);

    auto& source = world.make("Voice").addComponent<AudioSource>();
    source.setClip(a);
    source.play();
    EXPECT_FALSE(source.isPlaying());
    // A channel of -1 means the source holds no mixer channel.
    EXPECT_EQ(source.channel(), -1);
    EXPECT_FALSE(audio().playMusic("no_such_sound"));
}

TEST_F(AudioTest, SourcePlaysUntilItsClipEndsOrItIsStopped) {
    auto& jump = makeSource("Jump", "ninja_jump");
    const float length = audio().length(jump.clip());
    ASSERT_GT(length, 0.0f);

    jump.play();
    EXPECT_TRUE(jump.isPlaying());
    jump.stop();
    EXPECT_FALSE(jump.isPlaying());
    EXPECT_EQ(audio().playingCount(), 0);

    // Playing again cuts off the sound it was playing: one channel, restarted.
    jump.play();
    // With a clip of length L, the restart comes at 0.5 L. After 0.75 L more the first start would
    // have ended (1.25 L), but the restarted sound is still going; another 0.5 L takes it to 1.25
    // L and past its end.
    world.run(length * 0.5f);
    jump.play();
    EXPECT_EQ(audio().playingCount(), 1);
    world.run(length * 0.75f);
    EXPECT_TRUE(jump.isPlaying());
    world.run(length * 0.5f);
    EXPECT_FALSE(jump.isPlaying());
    EXPECT_EQ(audio().playingCount(), 0);

    // Looping sounds keep going; time scale does not matter to sound.
    auto& slide = makeSource("Slide", "fx_blood_1");
    slide.setLoop(true);
    slide.play();
    world.engine().time().setTimeScale(0.0f);
    // As many frames as fixed steps fit into the clip, plus 20, so the clip has run out once and
    // only looping can keep it playing.
    world.step(int(audio().length(slide.clip()) / Time::kFixedStep) + 20);
    EXPECT_TRUE(slide.isPlaying());
    world.scene().destroy(slide.object());
    // The check on the channels comes after a frame, which gives the destruction time to take
    // effect.
    world.step();
    EXPECT_EQ(audio().playingCount(), 0);
}

TEST_F(AudioTest, MasterVolumeScalesSourcesAndMusic) {
    auto& hit = makeSource("Hit", "fx_blood_1", 0.5f);
    hit.setLoop(true);
    hit.play();
    ASSERT_GE(hit.channel(), 0);
    // A volume of -1 asks SDL_mixer for the current value without changing it. Its scale ends at
    // 128, so 0.5 gives 64; with the master at 0.5 it is 128 * 0.5 * 0.5 = 32, and raising the
    // source to 1.0 brings it back to 64.
    EXPECT_EQ(Mix_Volume(hit.channel(), -1), 64);
    audio().setMasterVolume(0.5f);
    EXPECT_EQ(Mix_Volume(hit.channel(), -1), 32);
    hit.setVolume(1.0f);
    EXPECT_EQ(Mix_Volume(hit.channel(), -1), 64);

    auto& theme = makeSource("Theme", "ninja_jump", 0.8f);
    theme.setMusic(true);
    theme.setLoop(true);
    theme.play();
    EXPECT_TRUE(theme.isPlaying());
    // 128 * 0.8 * 0.5 is 51.2, kept as the whole number 51. The master volume set before the music
    // started applies to it as well.
    EXPECT_EQ(Mix_VolumeMusic(-1), 51);
    audio().setMasterVolume(0.0f);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    EXPECT_EQ(Mix_Volume(hit.channel(), -1), 0);
}

TEST_F(AudioTest, OneMusicTrackAtATime) {
    auto& menu = makeSource("Menu", "ninja_jump");
    auto& level = makeSource("Level", "fx_blood_1");
    menu.setMusic(true);
    level.setMusic(true);
    menu.play();
    EXPECT_TRUE(menu.isPlaying());
    level.play();
    EXPECT_FALSE(menu.isPlaying());
    EXPECT_TRUE(level.isPlaying());
    menu.stop();  // no longer its track: leaves the level's alone
    EXPECT_TRUE(audio().musicPlaying());
    // The level's source does not loop, so running a little past its length ends the music without
    // a stop.
    world.run(audio().length(level.clip()) + 0.1f);
    EXPECT_FALSE(level.isPlaying());
    EXPECT_FALSE(audio().musicPlaying());

    // A long track streams by name from code.
    if (files::exists(files::assetPath("audio/music_bamboo.ogg"))) {
        EXPECT_TRUE(audio().playMusic("music_bamboo"));
        world.run(5.0f);
        EXPECT_TRUE(audio().musicPlaying());
        audio().stopMusic();
        EXPECT_FALSE(audio().musicPlaying());
    }
}

TEST_F(AudioTest, DataNamesClipsAndClipLists) {
    loadScene(R"({"objects": [
        {"name": "Coin", "components": [{"class": "AudioSource", "clip": "fx_blood_1", "volume": 0.7,
                                          "playOnAwake": true}]},
        {"name": "Effects", "components": [{"class": "ClipList", "clips": ["fx_blood_1", "ninja_jump", "gone"]}]}]})");
    auto* coin = world.scene().find("Coin")->getComponent<AudioSource>();
    EXPECT_TRUE(coin->isPlaying());
    EXPECT_FLOAT_EQ(coin->volume(), 0.7f);
    auto* list = world.scene().find("Effects")->getComponent<ClipList>();
    // The unknown "gone" keeps its place as a silent clip, so a missing sound does not shift the
    // indices of the others.
    ASSERT_EQ(list->clips.size(), 3u);
    EXPECT_EQ(list->clips[1].name(), "ninja_jump");
    EXPECT_FALSE(list->clips[1].silent());
    EXPECT_TRUE(list->clips[2].silent());
}

}  // namespace
