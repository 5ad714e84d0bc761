#include "game/enemies/Boom.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/enemies/SoldierKit.h"
#include "game/play/EffectController.h"

namespace game {

void Boom::describe(engine::ClassBuilder<Boom>& b) {
    b.field("ExplorRadius", &Boom::ExplorRadius).field("timeExplor", &Boom::timeExplor).operation("Explor", &Boom::Explor);
}

void Boom::start() {
    invoke("Explor", timeExplor);
    if (EffectController* fx = soldier_kit::effects(scene())) fx->BoomXi();
}

void Boom::Explor() {
    if (object().isDestroyed()) return;
    const glm::vec2 at{transform().position()};
    // Once per collider: receivers guard themselves against a second blast.
    for (engine::Collider* c : scene().system<engine::PhysicsWorld>().overlapCircle(at, ExplorRadius))
        if (&c->object() != &object()) c->object().sendMessage("Exp");
    if (EffectController* fx = soldier_kit::effects(scene())) fx->BoomNo(at);
    scene().destroy(object());
}

}  // namespace game
