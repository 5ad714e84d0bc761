/*
 * Plays sound clips on SDL_mixer channels and one music track beside them. A clip handle is made
 * by name without decoding; the first play, preload or length call decodes it, and play returns a
 * voice made of a channel number and a serial. On the dummy driver, ends are worked out from the
 * engine's clock instead of asked of the device. beginFrame takes back finished channels, and
 * isPlaying and freeChannel do the same when they meet one. Without an open mixer, playing does
 * nothing and returns an empty voice or false.
 */
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/data/Files.h"
#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace engine {

namespace {

constexpr int kFrequency = 44100;
constexpr int kBufferFrames = 1024;

int mixerVolume(float volume) { return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

bool hasExtension(const std::string& name) {
    return name.ends_with(".ogg") || name.ends_with(".wav") || name.ends_with(".flac") || name.ends_with(".mp3");
}

}  // namespace

Audio::Audio(Engine& engine) : engine_(engine) {
    if (engine.options().headless) {
        // Tests and the headless runner never touch a real device.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        open_ = openMixer();
    } else if (!(open_ = openMixer())) {
        log::warn("no sound device ({}): the game runs silent", Mix_GetError());
        // The audio subsystem has to be shut before the retry, because SDL reads the driver hint
        // only when it starts audio.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        open_ = openMixer();
    }
    if (!open_) {
        log::error("audio could not start even on the dummy driver: {}", Mix_GetError());
        return;
    }
    const char* name = SDL_GetCurrentAudioDriver();
    driver_ = name ? name : "";
    // Judged by the driver that is running, so it holds for the headless case and for the fallback
    // alike.
    emulated_ = driver_ == "dummy";

    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    // SDL_mixer converts chunks to the output format on load, so decode can divide a chunk's bytes
    // by this rate. At 44100 Hz, 2 channels and 16 bits it is 176400, and a chunk of 352800 bytes
    // lasts 2 seconds.
    bytesPerSecond_ = frequency * channels * int(SDL_AUDIO_BITSIZE(format) / 8);
    Mix_AllocateChannels(kChannels);
    // An argument of -1 changes nothing and returns the current count, so channels_ matches what
    // the mixer really has.
    channels_.resize(size_t(Mix_AllocateChannels(-1)));
}

Audio::~Audio() {
    if (!open_) return;
    // Playback halts first, then music and chunks are freed, and the mixer closes last, since they
    // belong to it.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    // Handles may outlive the service: leave them inert rather than dangling.
    for (auto& [name, clip] : clips_) {
        AudioClipAsset* a = clip.asset();
        if (a && a->chunk) Mix_FreeChunk(a->chunk);
        if (a) {
            a->chunk = nullptr;
            a->broken = true;
        }
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Audio::openMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    Mix_Init(MIX_INIT_OGG);
    return Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kBufferFrames) == 0;
}

double Audio::clock() const { return engine_.time().realTime(); }

// A name with a known extension is tried as it stands; otherwise "door" tries door.ogg, then
// door.wav. A missing file still gets an entry, so its warning appears once per name.
AudioClip Audio::clip(const std::string& name) {
    if (name.empty()) return {};
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    auto asset = std::make_shared<AudioClipAsset>();
    asset->name = name;
    const std::vector<std::string> candidates =
        hasExtension(name) ? std::vector<std::string>{name} : std::vector<std::string>{name + ".ogg", name + ".wav"};
    for (const std::string& file : candidates) {
        std::string path = files::assetPath("audio/" + file);
        if (files::exists(path)) {
            asset->file = std::move(path);
            break;
        }
    }
    if (asset->file.empty()) {
        asset->missing = true;
        log::warn("sound '{}' is missing (no audio/{}): it plays nothing", name, candidates.front());
    }
    AudioClip handle(std::move(asset));
    clips_.emplace(name, handle);
    return handle;
}

bool Audio::decode(AudioClipAsset& a) {
    if (a.chunk) return true;
    if (a.missing || a.broken || !open_) return false;
    // The final 1 makes the mixer close the file. If the file can't be opened, the null stream
    // makes the load fail too, and broken then stops later calls from trying again.
    a.chunk = Mix_LoadWAV_RW(SDL_RWFromFile(a.file.c_str(), "rb"), 1);
    if (!a.chunk) {
        a.broken = true;
        log::warn("sound '{}' could not be read ({}): it plays nothing", a.name, Mix_GetError());
        return false;
    }
    a.seconds = bytesPerSecond_ > 0 ? float(double(a.chunk->alen) / bytesPerSecond_) : 0.0f;
    return true;
}

bool Audio::preload(const AudioClip& clip) { return clip && decode(*clip.asset()); }

float Audio::length(const AudioClip& clip) { return preload(clip) ? clip.asset()->seconds : 0.0f; }

bool Audio::finished(int channel) const {
    const Channel& c = channels_[size_t(channel)];
    if (!c.busy) return true;
    // A loop has no end on the clock. The small margin absorbs rounding in summed times, so a
    // sound due at this instant counts as over.
    if (emulated_) return !c.loop && clock() >= c.endsAt - 1e-9;
    return !Mix_Playing(channel);
}

void Audio::release(int channel) {
    Channel& c = channels_[size_t(channel)];
    if (c.busy && emulated_) Mix_HaltChannel(channel);  // the dummy device may lag behind our clock
    c.busy = false;
}

// Returns the first idle or finished channel. When all are busy it doubles the pool, up to
// kMaxChannels: 16 busy channels become 32 and channel 16, the first new one, is returned. Gives
// -1 at the limit or if the pool did not grow.
int Audio::freeChannel() {
    for (int i = 0; i < int(channels_.size()); ++i) {
        if (!channels_[size_t(i)].busy) return i;
        if (finished(i)) {
            release(i);
            return i;
        }
    }
    if (int(channels_.size()) >= kMaxChannels) return -1;
    const int first = int(channels_.size());
    channels_.resize(size_t(Mix_AllocateChannels(std::min(kMaxChannels, first * 2))));
    return int(channels_.size()) > first ? first : -1;
}

void Audio::applyVolume(int channel) { Mix_Volume(channel, mixerVolume(channels_[size_t(channel)].volume * master_)); }

AudioVoice Audio::play(const AudioClip& clip, float volume, bool loop) {
    if (!open_ || !clip || !decode(*clip.asset())) return {};
    const int ch = freeChannel();
    if (ch < 0) {
        if (!warnedFull_) log::warn("all {} sound channels are busy: '{}' and later sounds are dropped", kMaxChannels, clip.name());
        warnedFull_ = true;
        return {};
    }
    Channel& c = channels_[size_t(ch)];
    c.volume = std::clamp(volume, 0.0f, 1.0f);
    // Set before the start, so the sound does not begin at the volume the channel's last user
    // left.
    applyVolume(ch);
    if (Mix_PlayChannel(ch, clip.asset()->chunk, loop ? -1 : 0) < 0) {
        log::warn("sound '{}' could not start: {}", clip.name(), Mix_GetError());
        return {};
    }
    // Marked busy only once the mixer has started it, so a failed start leaves the channel free.
    c.busy = true;
    // A new serial for each start makes voices from the channel's earlier sounds stale, and they
    // can't stop or alter this one.
    c.serial = ++serial_;
    c.loop = loop;
    c.endsAt = clock() + clip.asset()->seconds;
    return {ch, c.serial};
}

// Not a pure query: a voice found to be finished has its channel released here.
bool Audio::isPlaying(const AudioVoice& voice) {
    if (voice.channel < 0 || voice.channel >= int(channels_.size())) return false;
    const Channel& c = channels_[size_t(voice.channel)];
    if (!c.busy || c.serial != voice.serial) return false;
    if (!finished(voice.channel)) return true;
    release(voice.channel);
    return false;
}

void Audio::stop(AudioVoice& voice) {
    // The check keeps a stale voice from halting a later sound on the same channel; the voice is
    // cleared either way.
    if (isPlaying(voice)) {
        Mix_HaltChannel(voice.channel);
        channels_[size_t(voice.channel)].busy = false;
    }
    voice = {};
}

void Audio::setVolume(const AudioVoice& voice, float volume) {
    if (!isPlaying(voice)) return;
    channels_[size_t(voice.channel)].volume = std::clamp(volume, 0.0f, 1.0f);
    applyVolume(voice.channel);
}

int Audio::playingCount() {
    int count = 0;
    for (int i = 0; i < int(channels_.size()); ++i)
        if (channels_[size_t(i)].busy && !finished(i)) ++count;
    return count;
}

bool Audio::playMusic(const std::string& clipName, bool loop, float volume) {
    return playMusic(clip(clipName), loop, volume);
}

bool Audio::playMusic(const AudioClip& track, bool loop, float volume) {
    if (!open_ || track.silent()) return false;
    AudioClipAsset* a = track.asset();
    // The track already loaded is started again without reading its file. Another track replaces
    // it, and musicClip_ is cleared before the load so that a failure can't leave it naming music
    // that was freed.
    if (musicClip_ != a) {
        if (music_) Mix_FreeMusic(music_);  // halts it first
        musicClip_ = nullptr;
        musicOn_ = false;
        music_ = Mix_LoadMUS_RW(SDL_RWFromFile(a->file.c_str(), "rb"), 1);
        if (!music_) {
            a->broken = true;
            log::warn("music '{}' could not be read ({}): it plays nothing", a->name, Mix_GetError());
            return false;
        }
        musicClip_ = a;
    }
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    applyMusicVolume();
    if (Mix_PlayMusic(music_, loop ? -1 : 0) < 0) {
        log::warn("music '{}' could not start: {}", a->name, Mix_GetError());
        musicOn_ = false;
        return false;
    }
    const double duration = Mix_MusicDuration(music_);
    musicOn_ = true;
    musicLoop_ = loop;
    // An unknown length comes back negative and counts as 0, so on the dummy driver such a track
    // is over at once unless it loops.
    musicEndsAt_ = clock() + (duration > 0.0 ? duration : 0.0);
    ++musicSerial_;
    return true;
}

void Audio::stopMusic() {
    if (open_ && musicOn_) Mix_HaltMusic();
    musicOn_ = false;
}

bool Audio::musicPlaying() {
    if (!musicOn_) return false;
    // Without this, a held track could pass its end on the dummy driver, as musicEndsAt_ is only
    // moved in resume.
    if (suspended_) return true;  // held, not over
    const bool ended = emulated_ ? (!musicLoop_ && clock() >= musicEndsAt_ - 1e-9) : !Mix_PlayingMusic();
    if (ended) stopMusic();
    return !ended;
}

void Audio::setMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    applyMusicVolume();
}

void Audio::applyMusicVolume() {
    if (open_) Mix_VolumeMusic(mixerVolume(musicVolume_ * master_));
}

void Audio::setMasterVolume(float volume) {
    master_ = std::clamp(volume, 0.0f, 1.0f);
    if (!open_) return;
    // Stored volumes leave out the master, so each can be worked out afresh; idle channels get
    // theirs in play.
    for (int i = 0; i < int(channels_.size()); ++i)
        if (channels_[size_t(i)].busy) applyVolume(i);
    applyMusicVolume();
}

// Sounds are dropped for good and their voices stop counting as playing, while music is paused and
// kept for resume.
void Audio::suspend() {
    if (suspended_ || !open_) return;
    suspended_ = true;
    suspendedAt_ = clock();
    Mix_HaltChannel(-1);
    for (Channel& c : channels_) c.busy = false;
    if (musicOn_) Mix_PauseMusic();
}

// A track due to end at 30 and held from 10 to 25 ends at 45 instead.
void Audio::resume() {
    if (!suspended_) return;
    suspended_ = false;
    // The held track's end moves on by the time it was held.
    musicEndsAt_ += clock() - suspendedAt_;
    if (musicOn_) Mix_ResumeMusic();
}

// Frees decoded samples but keeps the handles, so the next play decodes the file again. Returns
// how many chunks were freed.
int Audio::releaseIdleClips() {
    if (!open_) return 0;
    std::unordered_set<const Mix_Chunk*> playing;
    // Both the mixer and our own record are asked, because on the dummy driver they can disagree,
    // and freeing a chunk in use would cut its sound off.
    for (int i = 0; i < int(channels_.size()); ++i)
        if (Mix_Playing(i) || (channels_[size_t(i)].busy && !finished(i))) playing.insert(Mix_GetChunk(i));
    int released = 0;
    for (auto& [name, clip] : clips_) {
        AudioClipAsset* a = clip.asset();
        if (!a || !a->chunk || playing.contains(a->chunk)) continue;
        Mix_FreeChunk(a->chunk);
        a->chunk = nullptr;
        ++released;
    }
    return released;
}

void Audio::beginFrame() {
    // Finished channels go back to the pool even when nobody asks about them.
    for (int i = 0; i < int(channels_.size()); ++i)
        if (channels_[size_t(i)].busy && finished(i)) release(i);
    // Called for its side effect: it clears the music state once the track has ended.
    if (musicOn_) musicPlaying();
}

}  // namespace engine
