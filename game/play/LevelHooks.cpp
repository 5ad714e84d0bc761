/*
 * Finds the ninja by tag and the level controller through MainEventsLog, handing out both as their
 * narrow interfaces.
 */
#include "game/play/LevelHooks.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/play/MainEventsLog.h"

namespace game {

NinjaHooks* findNinja(engine::Scene& scene) {
    engine::Object* o = scene.findWithTag("Player");
    return o ? o->getComponent<NinjaHooks>() : nullptr;
}

LevelPlayHooks* findLevelPlay(engine::Scene& scene) { return MainEventsLog::inScene(scene); }

}  // namespace game
