/*
 * Activates `Dragon` when the player enters, switching its own collider off so that it happens
 * once.
 */
#include "game/level/HPFly.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"

namespace game {

void HPFly::onTriggerEnter(engine::Collider& other) {
    if (!other.object().compareTag("Player")) return;
    if (auto* own = object().getComponent<engine::Collider>()) own->setEnabled(false);
    if (Dragon) Dragon->object().setActive(true);
}

}  // namespace game
