#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace game {

// The touch dispatcher on the camera: finds the control under every touch (or
// the mouse) and sends it "OnPress_IE", "OnClick_IE" and "OnRelease_IE".
class CameraTouchControl : public engine::Behaviour {
public:
    static constexpr int kTouches = 20;
    // Per touch index: where the touch last hit a control at press or release,
    // and while moving. Shared, as the controls read them by index.
    static std::array<glm::vec3, kTouches> inputHitPos;
    static std::array<glm::vec3, kTouches> DragPos;

    engine::Object* lastGo = nullptr;
    engine::LayerMask IncludeThisLayer;

    static void describe(engine::ClassBuilder<CameraTouchControl>& b);
    void update() override;

private:
    engine::Object* rayTest(glm::vec2 screen, int index, bool dragOnly);
    void press(glm::vec2 screen, int index);
    void release(glm::vec2 screen, int index);
    void drag(glm::vec2 screen, int index);
};

}  // namespace game
