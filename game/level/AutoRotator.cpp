/*
 * Scaling by the frame's time keeps the spin independent of the frame rate.
 */
#include "game/level/AutoRotator.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace game {

void AutoRotator::update() { transform().setLocalRotation(transform().localRotation() + RotationSpeed * deltaTime()); }

}  // namespace game
