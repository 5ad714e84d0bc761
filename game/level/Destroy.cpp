/*
 * Books its object's destruction as soon as it awakes.
 */
#include "game/level/Destroy.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace game {

void Destroy::awake() { scene().destroy(object(), lifetime); }

}  // namespace game
