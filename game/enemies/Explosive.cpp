/*
 * Carries out a blast once: it messages what lies in the circle, shows the effect and destroys the
 * explosive.
 */
#include "game/enemies/Explosive.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/enemies/SoldierKit.h"
#include "game/play/EffectController.h"

namespace game {

void Explosive::describe(engine::ClassBuilder<Explosive>& b) {
    b.field("ExplorRadius", &Explosive::ExplorRadius).operation("Explor", &Explosive::Explor);
}

void Explosive::Explor() {
    if (exploded_ || object().isDestroyed()) return;
    // Set before the messages go out, so a receiver that calls Explor again returns at once
    // instead of starting a second round.
    exploded_ = true;
    const glm::vec2 at{transform().position()};
    for (engine::Collider* c : scene().system<engine::PhysicsWorld>().overlapCircle(at, ExplorRadius))
        c->object().sendMessage("Exp");
    if (EffectController* fx = EffectController::inScene(scene())) fx->BoomNo(at);
    scene().destroy(object());
}

}  // namespace game
