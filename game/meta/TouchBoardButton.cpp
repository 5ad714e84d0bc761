/*
 * Turns a press and the release after it into one action, with `tg` carrying the armed state
 * between the two messages.
 */
#include "game/meta/TouchBoardButton.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/UiImage.h"

namespace game {

void TouchBoardButton::describe(engine::ClassBuilder<TouchBoardButton>& b) {
    b.field("ColorON", &TouchBoardButton::ColorON)
        .field("ColorOFF", &TouchBoardButton::ColorOFF)
        .field("ButtonEnabledSprite", &TouchBoardButton::ButtonEnabledSprite)
        .field("click", &TouchBoardButton::click)
        .operation("OnPress_IE", &TouchBoardButton::OnPress_IE)
        .operation("OnRelease_IE", &TouchBoardButton::OnRelease_IE);
}

void TouchBoardButton::OnPress_IE(int) {
    if (ButtonEnabledSprite) ButtonEnabledSprite->setColor(ColorON);
    if (click) click->play();
    // A press that canArm refuses has still tinted and clicked; only the action is withheld.
    if (canArm()) tg = true;
}

void TouchBoardButton::OnRelease_IE(int) {
    if (ButtonEnabledSprite) ButtonEnabledSprite->setColor(ColorOFF);
    if (!tg) return;
    // Disarmed before acting, so a second release cannot act again without a new press.
    tg = false;
    act();
}

}  // namespace game
