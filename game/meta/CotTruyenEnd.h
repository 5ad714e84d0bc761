#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace engine {
class AudioSource;
}

namespace game {

// The ending story's controller, on the story animator's object: its events
// change the music; its two buttons go back to the main menu, or lock every
// level again first.
class CotTruyenEnd : public engine::Behaviour {
public:
    engine::AudioSource* themeAudioSource = nullptr;
    engine::AudioClip theme2;
    engine::AudioClip theme3;
    engine::Object* loadingPanel = nullptr;

    static void describe(engine::ClassBuilder<CotTruyenEnd>& b);

    void ChangeTheme();
    void ChangeTheme2();
    void BackToMain();
    void ResetAllLevels();

private:
    void playTheme(const engine::AudioClip& clip);
};

}  // namespace game
