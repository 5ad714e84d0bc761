#pragma once
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

// Plays one clip at a time on its object: as an effect on a mixer channel, or,
// with `music` set, as the one streamed music track (theme players). Starting
// it again cuts off what it was playing. It stops when its object is
// deactivated or destroyed; with playOnAwake it starts whenever the object
// becomes active.
class AudioSource : public Component {
public:
    static void describe(ClassBuilder<AudioSource>& b);

    const AudioClip& clip() const { return clip_; }
    // A new clip stops the old one's sound.
    void setClip(AudioClip clip);
    float volume() const { return volume_; }
    // 0-1 before the master volume; applies to the sound already playing.
    void setVolume(float volume);
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool play) { playOnAwake_ = play; }
    bool music() const { return music_; }
    void setMusic(bool music);

    void play();
    void stop();
    bool isPlaying() const;
    // The mixer channel of the sound playing now, or -1.
    int channel() const;

    void attached() override;
    void detached() override;
    void activityChanged() override;

private:
    Audio& audio() const;

    AudioClip clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool playOnAwake_ = false;
    bool music_ = false;

    AudioVoice voice_;
    std::uint64_t musicSerial_ = 0;  // the track this source started, 0 for none
    bool wasActive_ = false;
};

}  // namespace engine
