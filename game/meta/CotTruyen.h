#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class AudioSource;
}

namespace game {

// The opening story's controller, on the story animator's object: its events
// play the story sounds and its last one leaves for the first bamboo level.
class CotTruyen : public engine::Behaviour {
public:
    engine::Object* loadingPanel = nullptr;
    engine::AudioSource* sound1 = nullptr;
    engine::AudioSource* sound2 = nullptr;
    engine::AudioSource* sound3 = nullptr;
    engine::AudioSource* sound4 = nullptr;
    engine::AudioSource* sound5 = nullptr;
    engine::AudioSource* sound6 = nullptr;

    static void describe(engine::ClassBuilder<CotTruyen>& b);
    void start() override;

    // Story sound 1-5; any other number plays sound 6.
    void PlayS(int i);
    void FinishStoryAnimation();
};

}  // namespace game
