/*
 * Captures the unturned x scale in start() as the base width for each frame's turn.
 */
#include "game/level/Rotate.h"
#include "engine/core/Object.h"
#include "game/level/TurnAboutY.h"

namespace game {

void Rotate::start() { baseScaleX_ = transform().localScale().x; }

void Rotate::update() { angle_ = turnAboutY(transform(), baseScaleX_, angle_, Rot * deltaTime()); }

}  // namespace game
