#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct _Mix_Music;

namespace engine {

// One sound started on a mixer channel. It stays valid while that sound plays;
// once the channel is reused by another sound the old voice no longer matches.
struct AudioVoice {
    int channel = -1;
    std::uint64_t serial = 0;
    explicit operator bool() const { return channel >= 0; }
};

// The sound output on SDL_mixer: clips by name, effects on mixer channels, one
// streamed music track, and the master volume over all of them.
//
// Headless runs (and machines without a sound device) use SDL's "dummy"
// driver. That driver consumes samples on the wall clock, so there the service
// does not ask the mixer whether a sound is still playing: it ends each sound
// itself once the clip's length has passed on the engine's real-time clock
// (which also runs while the game is paused). Runs are then reproducible step
// for step. With a real device the mixer decides.
//
// One Audio service per process is expected: the mixer's channels are global.
class Audio : public EngineService {
public:
    static constexpr int kChannels = 32;
    static constexpr int kMaxChannels = 256;

    explicit Audio(Engine& engine);
    ~Audio() override;
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // A mixer is open (possibly on the dummy driver).
    bool available() const { return open_; }
    // Sound lengths are computed rather than heard (the dummy driver).
    bool emulated() const { return emulated_; }
    const std::string& driver() const { return driver_; }

    // The clip of that name from assets/audio (.ogg, then .wav), loaded once; a
    // missing one is logged once and plays nothing. An empty name gives an empty clip.
    AudioClip clip(const std::string& name);
    // Decodes the clip now rather than on first play; false when it cannot play.
    bool preload(const AudioClip& clip);
    // Seconds of sound, 0 when it cannot play.
    float length(const AudioClip& clip);

    // Effects. Volumes are 0-1, before the master volume.
    AudioVoice play(const AudioClip& clip, float volume = 1.0f, bool loop = false);
    void stop(AudioVoice& voice);
    bool isPlaying(const AudioVoice& voice);
    void setVolume(const AudioVoice& voice, float volume);
    int playingCount();

    // Music: one streamed track at a time; starting one replaces the last.
    bool playMusic(const std::string& clipName, bool loop = true, float volume = 1.0f);
    bool playMusic(const AudioClip& clip, bool loop = true, float volume = 1.0f);
    void stopMusic();
    bool musicPlaying();
    void setMusicVolume(float volume);
    // Changes with every track started, so a player can tell whether the music is still its own.
    std::uint64_t musicSerial() const { return musicSerial_; }

    // Scales every source and the music; 0-1.
    void setMasterVolume(float volume);
    float masterVolume() const { return master_; }

    // The application went to the background: every effect stops for good and
    // the music holds where it is. resume() lets the music go on; effects are
    // not brought back (what was playing belonged to a moment that is over).
    void suspend();
    void resume();
    bool suspended() const { return suspended_; }

    // Frees the decoded samples of every clip that is not playing (memory is
    // short); they are decoded again when next played. Returns how many.
    int releaseIdleClips();

    void beginFrame() override;

private:
    struct Channel {
        bool busy = false;
        std::uint64_t serial = 0;
        float volume = 1.0f;
        bool loop = false;
        double endsAt = 0.0;  // on the real-time clock, when emulated
    };

    bool openMixer();
    bool decode(AudioClipAsset& asset);
    double clock() const;
    bool finished(int channel) const;
    void release(int channel);
    int freeChannel();
    void applyVolume(int channel);
    void applyMusicVolume();

    Engine& engine_;
    bool open_ = false;
    bool emulated_ = false;
    std::string driver_;
    int bytesPerSecond_ = 0;
    float master_ = 1.0f;
    std::uint64_t serial_ = 0;
    std::vector<Channel> channels_;
    std::unordered_map<std::string, AudioClip> clips_;
    bool warnedFull_ = false;

    _Mix_Music* music_ = nullptr;
    AudioClipAsset* musicClip_ = nullptr;
    float musicVolume_ = 1.0f;
    bool musicOn_ = false;
    bool musicLoop_ = false;
    double musicEndsAt_ = 0.0;
    std::uint64_t musicSerial_ = 0;
    bool suspended_ = false;
    double suspendedAt_ = 0.0;  // on the real-time clock
};

}  // namespace engine
