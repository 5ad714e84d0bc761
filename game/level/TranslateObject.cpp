/*
 * Derives x from game time alone, so uneven frames can't build up drift; y and z are kept.
 */
#include "game/level/TranslateObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include <cmath>
namespace game {

// At t = 0 this is 7 - |0 - 14| = -7, at t = 7 it is 7 - 0 = 7, and at t = 14 fmod wraps to 0,
// giving -7 again.
float TranslateObject::xAt(float t) { return 7.0f - std::fabs(std::fmod(2.0f * t, 28.0f) - 14.0f); }

void TranslateObject::update() {
    glm::vec3 p = transform().position();
    p.x = xAt(now());
    transform().setPosition(p);
}

}  // namespace game
