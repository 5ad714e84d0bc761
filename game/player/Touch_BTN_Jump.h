/*
 * Declares the jump button's press and release handlers and the fields they work with.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class NinjaMovementScript;

// The on-screen jump button.
class Touch_BTN_Jump : public engine::Behaviour {
public:
    NinjaMovementScript* NinjaMovScript = nullptr;
    engine::Color ColorON;
    engine::Color ColorOFF;
    // Optional: when null, presses still reach the ninja and only the tint is skipped.
    engine::SpriteRenderer* ButtonEnabledSprite = nullptr;

    static void describe(engine::ClassBuilder<Touch_BTN_Jump>& b);
    void OnPress_IE(int touchId);
    void OnRelease_IE(int touchId);
};

}  // namespace game
