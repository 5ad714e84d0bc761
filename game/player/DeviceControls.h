#pragma once
#include "engine/core/Behaviour.h"
#include <vector>

namespace engine {
class SpriteRenderer;
}

namespace game {

class NinjaMovementScript;

// The keyboard and game controllers drive the ninja through the same
// operations as the on-screen controls, which fade out while a keyboard or a
// controller is in use and come back with the next touch.
class DeviceControls : public engine::Behaviour {
public:
    NinjaMovementScript* NinjaMovScript = nullptr;
    // The on-screen controls to fade: their objects and everything under them.
    std::vector<engine::Object*> touchControls;
    float fadeSeconds = 0.4f;

    static void describe(engine::ClassBuilder<DeviceControls>& b);
    void update() override;
    // Control handed over: a direction already held counts from now, as if just pressed.
    void takeHeldDirections();
    // While the touch layout editor is open the on-screen controls show in
    // full, to be moved, and the keys and buttons are the editor's, not the ninja's.
    void setEditing(bool editing) { editing_ = editing; }

private:
    void steer();
    void fadeTouchControls();
    float shown_ = 1.0f;  // 1 = fully visible
    bool editing_ = false;
    std::vector<std::pair<engine::SpriteRenderer*, float>> baseAlpha_;
};

}  // namespace game
