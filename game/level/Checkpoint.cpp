/*
 * The first touch by the ninja hands over the respawn point, then retires the checkpoint: `action`
 * blocks a repeat, and its collider goes off.
 */
#include "game/level/Checkpoint.h"
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "game/play/LevelHooks.h"

namespace game {

void Checkpoint::awake() {
    // The animator may sit on a child, so the search goes below the checkpoint's own object.
    anim = object().getComponentInChildren<engine::Animator>();
    action = false;
}

void Checkpoint::onTriggerEnter(engine::Collider& other) {
    if (!other.object().compareTag("Player") || action) return;
    action = true;
    // The respawn point is the checkpoint's own position, not the ninja's.
    if (auto* ninja = other.object().getComponent<NinjaHooks>()) ninja->EnterCheckPoint(transform().position());
    if (auto* own = object().getComponent<engine::Collider>()) own->setEnabled(false);
    if (anim) anim->setTrigger("Hit");
}

}  // namespace game
