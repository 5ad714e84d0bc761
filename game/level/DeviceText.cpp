/*
 * Picks one of three wordings on each update from the input service's last device, so the text
 * changes as soon as the player switches.
 */
#include "game/level/DeviceText.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/ui/UiText.h"

namespace game {

void DeviceText::describe(engine::ClassBuilder<DeviceText>& b) {
    b.field("touchText", &DeviceText::touchText).field("keyText", &DeviceText::keyText).field("padText", &DeviceText::padText);
}

void DeviceText::start() {
    text_ = object().getComponent<engine::UiText>();
    update();
}

void DeviceText::update() {
    if (!text_) return;
    switch (engine().service<engine::Input>().lastDevice()) {
    case engine::InputDevice::Touch: text_->setText(touchText); break;
    case engine::InputDevice::Controller: text_->setText(padText); break;
    // Keyboard and each device without a case of its own land here.
    default: text_->setText(keyText); break;
    }
}

}  // namespace game
