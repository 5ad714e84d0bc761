#include "game/level/RotateObject.h"
#include "engine/core/Object.h"
#include <cmath>
#include <glm/trigonometric.hpp>

namespace game {

void RotateObject::start() { baseScaleX_ = transform().localScale().x; }

void RotateObject::update() {
    if (!rotate) return;
    angle_ = std::fmod(angle_ + kSpeed * deltaTime(), 360.0f);
    glm::vec3 s = transform().localScale();
    s.x = baseScaleX_ * std::cos(glm::radians(angle_));
    transform().setLocalScale(s);
}

}  // namespace game
