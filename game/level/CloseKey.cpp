/*
 * Turns letting go of a listed key or control into a click on this object's button. Each update
 * folds the whole of both lists into one press flag and one release flag, so pressing one key and
 * releasing another also counts.
 */
#include "game/level/CloseKey.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/ui/UiButton.h"

namespace game {

void CloseKey::describe(engine::ClassBuilder<CloseKey>& b) {
    b.field("keys", &CloseKey::keys).field("controls", &CloseKey::controls);
}

void CloseKey::update() {
    auto& input = engine().service<engine::Input>();
    bool down = false, up = false;
    for (const std::string& k : keys) {
        down = down || input.keyDown(k);
        up = up || input.keyUp(k);
    }
    for (const std::string& c : controls) {
        down = down || input.controlDown(c);
        up = up || input.controlUp(c);
    }
    // Armed before the release is tested, so a press and release within one frame still clicks.
    if (down) armed_ = true;
    if (!up || !armed_) return;
    armed_ = false;
    click();
}

void CloseKey::click() {
    if (auto* button = object().getComponent<engine::UiButton>()) {
        if (button->interactable())
            engine::fireBindings(button->onClick(), std::nullopt, "CloseKey '" + object().path() + "'");
        // A button that is not interactable swallows the click; the message below is for objects
        // with no interface button.
        return;
    }
    object().sendMessage("OnPress_IE", 0);
}

}  // namespace game
