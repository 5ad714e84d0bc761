#pragma once
#include "engine/core/Behaviour.h"
#include <string>

namespace engine {
class UiText;
}

namespace game {

// A help text that speaks to the player's hands: on a touch screen it names
// the on-screen button, with a keyboard (or mouse) the key, with a game
// controller its button. Follows the last device used.
class DeviceText : public engine::Behaviour {
public:
    std::string touchText;
    std::string keyText;
    std::string padText;

    static void describe(engine::ClassBuilder<DeviceText>& b);
    void start() override;
    void update() override;

private:
    engine::UiText* text_ = nullptr;
};

}  // namespace game
