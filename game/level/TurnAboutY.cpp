/*
 * Fakes a turn in depth by scaling x with the cosine: from a base of 2, 60 degrees gives 1, 90
 * gives 0 and 180 gives -2. The caller must keep the returned angle and pass it back next time.
 */
#include "game/level/TurnAboutY.h"
#include "engine/core/Transform.h"
#include <cmath>
#include <glm/trigonometric.hpp>

namespace game {

float turnAboutY(engine::Transform& figure, float baseScaleX, float angle, float degrees) {
    angle = std::fmod(angle + degrees, 360.0f);
    glm::vec3 s = figure.localScale();
    s.x = baseScaleX * std::cos(glm::radians(angle));
    figure.setLocalScale(s);
    return angle;
}

}  // namespace game
