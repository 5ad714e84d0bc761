/*
 * Casts a ray along `dir` on each update and swaps the two poison objects when the result differs
 * from `bichan`, so they are touched only on a change.
 */
#include "game/level/CotPhunDoc.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"

namespace game {

namespace {
constexpr float kTestLength = 2.0f;
}

void CotPhunDoc::describe(engine::ClassBuilder<CotPhunDoc>& b) {
    b.field("Trigger", &CotPhunDoc::Trigger)
        .field("layer", &CotPhunDoc::layer)
        .field("DocRoi", &CotPhunDoc::DocRoi)
        .field("DocTran", &CotPhunDoc::DocTran);
}

void CotPhunDoc::start() {
    bichan = false;
    dir = {0.0f, 1.0f};
    // `DocRoi` is not set here: with `bichan` false, a clear first update returns early, so it has
    // to be active already.
    if (DocTran) DocTran->setActive(false);
}

void CotPhunDoc::update() {
    const glm::vec2 from(Trigger ? Trigger->position() : transform().position());
    const bool blocked = scene().system<engine::PhysicsWorld>().raycast(from, dir, kTestLength, layer).has_value();
    if (blocked == bichan) return;
    bichan = blocked;
    if (DocRoi) DocRoi->setActive(!blocked);
    if (DocTran) DocTran->setActive(blocked);
}

}  // namespace game
