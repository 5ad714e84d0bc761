/*
 * Plays a clip through the Audio service, as an effect remembered by its voice or as the music
 * track remembered by its serial. At most one of the two is set, since play() goes through stop(),
 * which clears both. Activity changes drive play() and stop(), and switching the clip or the music
 * flag stops the sound first, while stop() can still tell what was started.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include <algorithm>

namespace engine {

void AudioSource::describe(ClassBuilder<AudioSource>& b) {
    b.field("clip", &AudioSource::clip_)
        .field("volume", &AudioSource::volume_)
        .field("loop", &AudioSource::loop_)
        .field("playOnAwake", &AudioSource::playOnAwake_)
        .field("music", &AudioSource::music_)
        .operation("play", &AudioSource::play)
        .operation("stop", &AudioSource::stop)
        .operation("setVolume", &AudioSource::setVolume);
}

Audio& AudioSource::audio() const { return engine().service<Audio>(); }

void AudioSource::attached() {
    // The field is bound to the member itself, past the clamp in setVolume(), so 1.5 in data
    // becomes 1 here.
    volume_ = std::clamp(volume_, 0.0f, 1.0f);
    // Effects decode at load rather than on the first hit; music streams when played.
    if (clip_ && !music_) audio().preload(clip_);
}

void AudioSource::detached() {
    // At shutdown the service may never have been made: do not make it now.
    if (voice_ || musicSerial_) stop();
}

void AudioSource::activityChanged() {
    const bool active = object().activeInHierarchy();
    if (active == wasActive_) return;  // a layer change, not an activation
    wasActive_ = active;
    if (active && playOnAwake_) play();
    else if (!active) stop();
}

void AudioSource::setClip(AudioClip clip) {
    if (clip == clip_) return;
    stop();
    clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (voice_) audio().setVolume(voice_, volume_);
    if (musicSerial_ && audio().musicSerial() == musicSerial_) audio().setMusicVolume(volume_);
}

void AudioSource::setMusic(bool music) {
    if (music == music_) return;
    stop();
    music_ = music;
}

void AudioSource::play() {
    stop();
    if (!clip_) return;
    Audio& a = audio();
    if (music_) {
        // A refused start leaves musicSerial_ at 0, so this source claims no track.
        if (a.playMusic(clip_, loop_, volume_)) musicSerial_ = a.musicSerial();
    } else {
        voice_ = a.play(clip_, volume_, loop_);
    }
}

void AudioSource::stop() {
    if (!voice_ && !musicSerial_) return;
    Audio* a = engine().findService<Audio>();
    if (a && voice_) a->stop(voice_);
    // Another source may have started its own track since. If this one holds serial 3 and the
    // service is at 4, the music is left running.
    if (a && musicSerial_ && a->musicSerial() == musicSerial_) a->stopMusic();
    voice_ = {};
    musicSerial_ = 0;
}

bool AudioSource::isPlaying() const {
    Audio* a = engine().findService<Audio>();
    if (!a) return false;
    if (voice_) return a->isPlaying(voice_);
    return musicSerial_ && a->musicSerial() == musicSerial_ && a->musicPlaying();
}

int AudioSource::channel() const { return isPlaying() && voice_ ? voice_.channel : -1; }

}  // namespace engine
