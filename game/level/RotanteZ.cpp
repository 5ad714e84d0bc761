/*
 * Scales each turn by frame time, so the spin rate doesn't depend on frame rate.
 */
#include "game/level/RotanteZ.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace game {

void RotanteZ::update() { transform().setLocalRotation(transform().localRotation() + speed * deltaTime()); }

}  // namespace game
