#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace engine {
class AudioSource;
}

namespace game {

// The entry scene's controller: applies the saved sound settings, plays the
// theme, and on Play() leaves for the opening story (first launch) or the
// main menu.
class FirstScene : public engine::Behaviour {
public:
    engine::AudioClip click;                    // played when leaving the scene
    engine::AudioSource* themeMusic = nullptr;  // the entry scene's music

    static void describe(engine::ClassBuilder<FirstScene>& b);
    void start() override;

    // The only way out of the entry scene; the version gate calls it once the player may go on.
    void Play();
    engine::Routine PlayGame();
};

}  // namespace game
