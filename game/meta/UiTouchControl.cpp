/*
 * Polls the touches each frame and turns the start and end of each into a message to the interface
 * element under it. Nothing is remembered between frames.
 */
#include "game/meta/UiTouchControl.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Ui.h"

namespace game {

void UiTouchControl::describe(engine::ClassBuilder<UiTouchControl>&) {}

engine::Object* UiTouchControl::under(glm::vec2 screen) const {
    const glm::vec2 size = engine::Renderer::screenSizeOf(engine());
    return scene().system<engine::Ui>().hitTest(screen, size).object;
}

void UiTouchControl::update() {
    auto& input = engine().service<engine::Input>();
    for (const engine::Touch& touch : input.touches()) {
        // Only indices 0 to 19 are passed on.
        if (touch.index < 0 || touch.index >= kTouches) continue;
        if (touch.phase == engine::TouchPhase::Began) {
            if (engine::Object* target = under(touch.position)) target->sendMessage("OnPress_IE", touch.index);
        } else if (touch.phase == engine::TouchPhase::Ended) {
            // Hit-tested afresh where the finger lifts, so the receiver may differ from the
            // element that got the press.
            if (engine::Object* target = under(touch.position)) target->sendMessage("OnRelease_IE", touch.index);
        }
    }
}

}  // namespace game
