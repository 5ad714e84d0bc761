#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"

namespace engine {
class AudioSource;
class UiImage;
}  // namespace engine

namespace game {

// A sprite button of a menu board: the touch dispatcher sends it "OnPress_IE"
// and "OnRelease_IE". A press tints it `ColorON`, clicks and arms it; a release
// tints it `ColorOFF` and, if it was armed, acts.
class TouchBoardButton : public engine::Behaviour {
public:
    engine::Color ColorON;
    engine::Color ColorOFF;
    engine::UiImage* ButtonEnabledSprite = nullptr;
    engine::AudioSource* click = nullptr;
    bool tg = false;  // armed by a press

    static void describe(engine::ClassBuilder<TouchBoardButton>& b);
    void OnPress_IE(int touchId);
    void OnRelease_IE(int touchId);

protected:
    // Whether a press arms the button.
    virtual bool canArm() const { return true; }
    // What the release of an armed button does.
    virtual void act() = 0;
};

}  // namespace game
