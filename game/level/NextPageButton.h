#pragma once
#include "engine/core/Behaviour.h"
#include <glm/vec3.hpp>

namespace engine {
class AudioSource;
}

namespace game {

// A page button on a help board: a press clicks and moves the board to the
// next page's place.
class NextPageButton : public engine::Behaviour {
public:
    engine::Object* bang = nullptr;
    glm::vec3 Vec3{0.0f};
    engine::AudioSource* click = nullptr;

    static void describe(engine::ClassBuilder<NextPageButton>& b);
    void OnPress_IE(int touchId);
};

}  // namespace game
