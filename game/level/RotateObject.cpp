/*
 * Advances the angle only while `rotate` is set; clearing it holds the figure at its current
 * width.
 */
#include "game/level/RotateObject.h"
#include "engine/core/Object.h"
#include "game/level/TurnAboutY.h"

namespace game {

void RotateObject::start() { baseScaleX_ = transform().localScale().x; }

void RotateObject::update() {
    if (rotate) angle_ = turnAboutY(transform(), baseScaleX_, angle_, kSpeed * deltaTime());
}

}  // namespace game
