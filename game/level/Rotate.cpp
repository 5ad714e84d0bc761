#include "game/level/Rotate.h"
#include "engine/core/Object.h"
#include <cmath>
#include <glm/trigonometric.hpp>

namespace game {

void Rotate::start() { baseScaleX_ = transform().localScale().x; }

void Rotate::update() {
    angle_ = std::fmod(angle_ + Rot * deltaTime(), 360.0f);
    glm::vec3 s = transform().localScale();
    s.x = baseScaleX_ * std::cos(glm::radians(angle_));
    transform().setLocalScale(s);
}

}  // namespace game
