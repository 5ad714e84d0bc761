#pragma once
#include <glm/vec2.hpp>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// One finger on the screen as the current frame sees it.
struct Touch {
    // 0-19, kept from the frame the finger lands until the frame it lifts.
    int index = 0;
    TouchPhase phase = TouchPhase::Began;
    // Screen pixels, origin at the top-left corner, y pointing down.
    glm::vec2 position{0.0f};
    // How far it moved since the previous frame.
    glm::vec2 delta{0.0f};
};

}  // namespace engine
