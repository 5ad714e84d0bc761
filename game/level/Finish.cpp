/*
 * Reports the finish to the level's event log on the first collision with the player; `tg` blocks
 * repeats.
 */
#include "game/level/Finish.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collision.h"
#include "game/play/MainEventsLog.h"

namespace game {

void Finish::start() { mainEventLogScript = MainEventsLog::inScene(scene()); }

void Finish::onCollisionEnter(const engine::Collision& collision) {
    if (!collision.otherObject || !collision.otherObject->compareTag("Player") || tg) return;
    tg = true;
    // Looked up again in case the log could not be found at start.
    if (!mainEventLogScript) mainEventLogScript = MainEventsLog::inScene(scene());
    if (mainEventLogScript) mainEventLogScript->Finish(0);
}

}  // namespace game
