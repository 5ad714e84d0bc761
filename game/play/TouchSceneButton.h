#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"

namespace engine {
class AudioSource;
class SpriteRenderer;
}  // namespace engine

namespace game {

// A sprite button on a board that leaves the scene: the touch dispatcher sends
// it "OnPress_IE" and "OnRelease_IE". A press tints it and clicks; the release
// that follows a press acts, once.
class TouchSceneButton : public engine::Behaviour {
public:
    engine::SpriteRenderer* ButtonEnabledSprite = nullptr;
    engine::Color ColorON;
    engine::Color ColorOFF;
    engine::AudioSource* clickAudio = nullptr;
    bool tg = false;  // armed by a press

    static void describe(engine::ClassBuilder<TouchSceneButton>& b);
    void OnPress_IE(int touchId);
    void OnRelease_IE(int touchId);

protected:
    // What the release of an armed button does.
    virtual void act() = 0;
};

}  // namespace game
