#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class AudioSource;
}

namespace game {

// Plays a sound when a button or an animation event asks for it.
class PlayAudioSource : public engine::Behaviour {
public:
    engine::AudioSource* SoundSource = nullptr;

    static void describe(engine::ClassBuilder<PlayAudioSource>& b);
    void PlayAudio();
};

}  // namespace game
