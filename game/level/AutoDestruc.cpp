/*
 * Removal is scheduled once, at the start, with kLifetime as its delay.
 */
#include "game/level/AutoDestruc.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace game {

void AutoDestruc::start() { scene().destroy(object(), kLifetime); }

}  // namespace game
