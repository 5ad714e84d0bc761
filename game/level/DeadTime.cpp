/*
 * Books the removal on awake, climbing to the topmost parent first when `destroyRoot` is set.
 */
#include "game/level/DeadTime.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace game {

void DeadTime::awake() {
    engine::Object* target = &object();
    if (destroyRoot)
        while (target->parent()) target = target->parent();
    scene().destroy(*target, deadTime);
}

}  // namespace game
