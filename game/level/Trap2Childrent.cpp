/*
 * Handles the end of the fall: the first collision with an object tagged KillZone stops the sound
 * and schedules removal.
 */
#include "game/level/Trap2Childrent.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace game {

namespace {
constexpr float kLifetimeInKillZone = 1.0f;
}

void Trap2Childrent::onCollisionEnter(const engine::Collision& collision) {
    // `sinking_` lets only the first such contact schedule the removal.
    if (sinking_ || !collision.otherObject || !collision.otherObject->compareTag("KillZone")) return;
    sinking_ = true;
    // A trigger no longer blocks, so the object passes through the zone's surface.
    if (collision.ownCollider) collision.ownCollider->setTrigger(true);
    if (trap2Sound) trap2Sound->stop();
    scene().destroy(object(), kLifetimeInKillZone);
}

}  // namespace game
