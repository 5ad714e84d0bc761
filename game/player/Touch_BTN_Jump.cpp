/*
 * Passes the jump button's press and release on to NinjaMovScript and tints the button's sprite to
 * match.
 */
#include "game/player/Touch_BTN_Jump.h"
#include "engine/render/SpriteRenderer.h"
#include "game/player/NinjaMovementScript.h"

namespace game {

void Touch_BTN_Jump::describe(engine::ClassBuilder<Touch_BTN_Jump>& b) {
    b.field("NinjaMovScript", &Touch_BTN_Jump::NinjaMovScript)
        .field("ColorON", &Touch_BTN_Jump::ColorON)
        .field("ColorOFF", &Touch_BTN_Jump::ColorOFF)
        .field("ButtonEnabledSprite", &Touch_BTN_Jump::ButtonEnabledSprite)
        .operation("OnPress_IE", &Touch_BTN_Jump::OnPress_IE)
        .operation("OnRelease_IE", &Touch_BTN_Jump::OnRelease_IE);
}

// The touch id is ignored, so whichever finger presses has the same effect. NinjaMovScript must be
// set, while the sprite may be null.
void Touch_BTN_Jump::OnPress_IE(int) {
    NinjaMovScript->Button_Jump_press();
    if (ButtonEnabledSprite) ButtonEnabledSprite->setColor(ColorON);
}

void Touch_BTN_Jump::OnRelease_IE(int) {
    NinjaMovScript->Button_Jump_release();
    if (ButtonEnabledSprite) ButtonEnabledSprite->setColor(ColorOFF);
}

}  // namespace game
