#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class NinjaMovementScript;

// The on-screen left/right pad: one control whose centre divides left from
// right, so sliding the thumb across the centre turns the ninja without lifting it.
class Touch_BTN_Arrows : public engine::Behaviour {
public:
    NinjaMovementScript* NinjaMovScript = nullptr;
    bool IsPressed = false;
    bool RightSide = false;
    bool LeftSide = false;
    engine::Color ColorON;
    engine::Color ColorOFF;
    engine::SpriteRenderer* ButtonLeft_EnableSprite = nullptr;
    engine::SpriteRenderer* ButtonRight_EnableSprite = nullptr;
    int StoredTouchID = 0;

    static void describe(engine::ClassBuilder<Touch_BTN_Arrows>& b);
    void awake() override;
    void update() override;
    void OnPress_IE(int touchId);
    void OnRelease_IE(int touchId);
    // Control handed over: a thumb already resting on the pad (put down while it
    // was hidden) presses it at the next frame, once the pad stands where it is drawn.
    void takeHeldTouch() { takeHeldTouch_ = true; }

private:
    bool onRightHalf(float x) const;
    void tint(engine::SpriteRenderer* sprite, engine::Color c);
    void pressUnderHeldTouch();
    bool takeHeldTouch_ = false;
};

}  // namespace game
