/*
 * start() launches a routine that waits kDelay seconds, then destroys the object it belongs to.
 */
#include "game/level/LaunchDelayDestroy.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace game {

void LaunchDelayDestroy::start() { startRoutine(removeLater()); }

engine::Routine LaunchDelayDestroy::removeLater() {
    co_await engine::wait::seconds(kDelay);
    scene().destroy(object());
}

}  // namespace game
