/*
 * Answers a press by playing the click and placing `bang` at a preset spot; either reference may
 * be null.
 */
#include "game/level/NextPageButton.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"

namespace game {

void NextPageButton::describe(engine::ClassBuilder<NextPageButton>& b) {
    b.field("bang", &NextPageButton::bang)
        .field("Vec3", &NextPageButton::Vec3)
        .field("click", &NextPageButton::click)
        .operation("OnPress_IE", &NextPageButton::OnPress_IE);
}

void NextPageButton::OnPress_IE(int) {
    if (click) click->play();
    // The position is relative to bang's parent and absolute there, so repeated presses don't add
    // up.
    if (bang) bang->transform().setLocalPosition(Vec3);
}

}  // namespace game
