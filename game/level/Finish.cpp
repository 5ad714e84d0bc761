#include "game/level/Finish.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collision.h"
#include "game/play/MainEventsLog.h"

namespace game {

namespace {
MainEventsLog* findController(engine::Scene& scene) {
    engine::Object* o = scene.findWithTag("MainEventLog");
    return o ? o->getComponent<MainEventsLog>() : nullptr;
}
}  // namespace

void Finish::start() { mainEventLogScript = findController(scene()); }

void Finish::onCollisionEnter(const engine::Collision& collision) {
    if (!collision.otherObject || !collision.otherObject->compareTag("Player") || tg) return;
    tg = true;
    if (!mainEventLogScript) mainEventLogScript = findController(scene());
    if (mainEventLogScript) mainEventLogScript->Finish(0);
}

}  // namespace game
