/*
 * Messages the listed objects when the ninja enters, then disables its own collider so that a
 * second entry does not send "Active" again.
 */
#include "game/level/TriggerActive.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"

namespace game {

void TriggerActive::onTriggerEnter(engine::Collider& other) {
    if (!other.object().compareTag("Player")) return;
    for (engine::Transform* target : activeOBJ)
        if (target) target->object().sendMessage("Active");
    if (auto* own = object().getComponent<engine::Collider>()) own->setEnabled(false);
}

}  // namespace game
