/*
 * Turns by `twist` times the frame's duration, so the speed does not depend on the frame rate.
 */
#include "game/level/Twist.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace game {

void Twist::update() { transform().setLocalRotation(transform().localRotation() - twist * deltaTime()); }

}  // namespace game
