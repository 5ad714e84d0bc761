/*
 * Schedules the inherited Explor by its operation name and starts the fuse effect, so the blast
 * comes even without an effect controller.
 */
#include "game/enemies/Boom.h"
#include "engine/core/Scene.h"
#include "game/enemies/SoldierKit.h"
#include "game/play/EffectController.h"

namespace game {

void Boom::describe(engine::ClassBuilder<Boom>& b) {
    b.inherit<Explosive>().field("timeExplor", &Boom::timeExplor);
}

void Boom::start() {
    invoke("Explor", timeExplor);
    if (EffectController* fx = EffectController::inScene(scene())) fx->BoomXi();
}

}  // namespace game
