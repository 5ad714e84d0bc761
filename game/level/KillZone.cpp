/*
 * Passes a collision with an object tagged Player on to NinjaHooks::NinjaDiesKillZone(); other
 * contacts are ignored.
 */
#include "game/level/KillZone.h"
#include "engine/core/Object.h"
#include "engine/physics/Collision.h"
#include "engine/render/SpriteRenderer.h"
#include "game/play/NinjaHooksField.h"

namespace game {

void KillZone::describe(engine::ClassBuilder<KillZone>& b) {
    b.field("MyMeshrenderer", &KillZone::MyMeshrenderer).field("NinjaScript", &KillZone::NinjaScript);
}

void KillZone::onCollisionEnter(const engine::Collision& collision) {
    if (!collision.otherObject || !collision.otherObject->compareTag("Player")) return;
    // When NinjaScript is still null, the component is looked up on contact and kept for later
    // ones.
    if (!NinjaScript) NinjaScript = collision.otherObject->getComponent<NinjaHooks>();
    if (NinjaScript) NinjaScript->NinjaDiesKillZone();
}

}  // namespace game
