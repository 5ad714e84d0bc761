#include "game/player/DeviceControls.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "game/player/NinjaMovementScript.h"
#include <algorithm>

namespace game {

void DeviceControls::describe(engine::ClassBuilder<DeviceControls>& b) {
    b.field("NinjaMovScript", &DeviceControls::NinjaMovScript)
        .field("touchControls", &DeviceControls::touchControls)
        .field("fadeSeconds", &DeviceControls::fadeSeconds);
}

void DeviceControls::update() {
    if (!NinjaMovScript) return;
    if (!editing_) steer();
    fadeTouchControls();
}

void DeviceControls::steer() {
    auto& input = engine().service<engine::Input>();
    NinjaMovementScript& ninja = *NinjaMovScript;
    if (input.controlDown("left")) ninja.Button_Left_press();
    if (input.controlDown("right")) ninja.Button_Right_press();
    // Letting go of one direction while the other is still held goes back to it.
    if (input.controlUp("left")) {
        ninja.Button_Left_release();
        if (input.control("right")) ninja.Button_Right_press();
    }
    if (input.controlUp("right")) {
        ninja.Button_Right_release();
        if (input.control("left")) ninja.Button_Left_press();
    }
    // The ninja hears the space key itself; every other jump binding comes through here.
    if (input.controlDown("jump") && !input.keyDown("space")) ninja.Button_Jump_press();
    if (input.controlUp("jump")) ninja.Button_Jump_release();
}

void DeviceControls::takeHeldDirections() {
    if (!NinjaMovScript) return;
    auto& input = engine().service<engine::Input>();
    const bool left = input.control("left"), right = input.control("right");
    // Both held is no direction yet; letting go of one then runs the other way.
    if (right && !left) NinjaMovScript->Button_Right_press();
    if (left && !right) NinjaMovScript->Button_Left_press();
}

void DeviceControls::fadeTouchControls() {
    const auto device = engine().service<engine::Input>().lastDevice();
    const bool wanted = editing_ || device == engine::InputDevice::Touch || device == engine::InputDevice::Mouse;
    const float step = fadeSeconds > 0 ? time().unscaledDelta() / fadeSeconds : 1.0f;
    const float next = std::clamp(shown_ + (wanted ? step : -step), 0.0f, 1.0f);
    if (next == shown_) return;
    if (shown_ == 1.0f) {
        // Fading out from full: remember each sprite's own alpha to come back to.
        baseAlpha_.clear();
        for (engine::Object* control : touchControls)
            for (auto* sprite : control->getComponentsInChildren<engine::SpriteRenderer>(true))
                baseAlpha_.push_back({sprite, sprite->color().a});
    }
    shown_ = next;
    for (auto& [sprite, alpha] : baseAlpha_) {
        engine::Color c = sprite->color();
        c.a = alpha * shown_;
        sprite->setColor(c);
    }
}

}  // namespace game
