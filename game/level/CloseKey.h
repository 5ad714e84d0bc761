#pragma once
#include "engine/core/Behaviour.h"
#include <string>
#include <vector>

namespace game {

// The keyboard and controller side of a card's close button: letting go of
// one of its keys or controls, pressed while the button was shown, clicks the
// button (its interface button's click, or "OnPress_IE" for a sprite button).
// It acts on the release, so the press that closes a card never reaches what
// the same key does once the card is gone (the pause key pausing the game).
class CloseKey : public engine::Behaviour {
public:
    std::vector<std::string> keys{"return", "keypad enter"};
    std::vector<std::string> controls{"pause"};

    static void describe(engine::ClassBuilder<CloseKey>& b);
    void update() override;
    void onDisable() override { armed_ = false; }

private:
    void click();
    bool armed_ = false;
};

}  // namespace game
