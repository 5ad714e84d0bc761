/*
 * Passes a request by operation name on to one audio source, and does nothing when none is set.
 */
#include "game/meta/PlayAudioSource.h"
#include "engine/audio/AudioSource.h"

namespace game {

void PlayAudioSource::describe(engine::ClassBuilder<PlayAudioSource>& b) {
    b.field("SoundSource", &PlayAudioSource::SoundSource).operation("PlayAudio", &PlayAudioSource::PlayAudio);
}

void PlayAudioSource::PlayAudio() {
    if (SoundSource) SoundSource->play();
}

}  // namespace game
