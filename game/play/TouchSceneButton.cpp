/*
 * Turns a press and the release after it into one call of the subclass's act(). The press arms tg;
 * the release disarms it, restores normal time scale and then acts.
 */
#include "game/play/TouchSceneButton.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void TouchSceneButton::describe(engine::ClassBuilder<TouchSceneButton>& b) {
    b.field("ButtonEnabledSprite", &TouchSceneButton::ButtonEnabledSprite)
        .field("ColorON", &TouchSceneButton::ColorON)
        .field("ColorOFF", &TouchSceneButton::ColorOFF)
        .field("clickAudio", &TouchSceneButton::clickAudio)
        .operation("OnPress_IE", &TouchSceneButton::OnPress_IE)
        .operation("OnRelease_IE", &TouchSceneButton::OnRelease_IE);
}

void TouchSceneButton::OnPress_IE(int) {
    if (ButtonEnabledSprite) ButtonEnabledSprite->setColor(ColorON);
    if (clickAudio) clickAudio->play();
    tg = true;
}

void TouchSceneButton::OnRelease_IE(int) {
    if (ButtonEnabledSprite) ButtonEnabledSprite->setColor(ColorOFF);
    // A finger pressed elsewhere may lift over this button; that release only sets the tint.
    if (!tg) return;
    tg = false;
    // Every way out of a scene runs the next one at full speed.
    time().setTimeScale(1.0f);
    act();
}

}  // namespace game
