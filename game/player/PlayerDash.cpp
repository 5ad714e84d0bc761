/*
 * Detaches the ghosts at start, then on each ShowGhost moves one to this object's position, facing
 * the ninja's way, and triggers its clip; Step only forwards to the movement script.
 */
#include "game/player/PlayerDash.h"
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "game/player/NinjaMovementScript.h"

namespace game {

void PlayerDash::describe(engine::ClassBuilder<PlayerDash>& b) {
    b.field("DGhost", &PlayerDash::DGhost)
        .field("playerScript", &PlayerDash::playerScript)
        .field("anim", &PlayerDash::anim)
        .operation("ShowGhost", &PlayerDash::ShowGhost)
        .operation("Step", &PlayerDash::Step);
}

void PlayerDash::start() {
    // After-images stay where they were left, not on the running ninja.
    for (engine::Transform* ghost : DGhost)
        if (ghost) ghost->setParent(nullptr, true);
}

void PlayerDash::ShowGhost(int i) {
    // The index comes in from outside, so a negative or too large one, an empty slot or an unset
    // script shows nothing.
    if (i < 0 || i >= int(DGhost.size()) || !DGhost[i] || !playerScript) return;
    engine::Transform& ghost = *DGhost[i];
    ghost.setLocalScale({playerScript->PlayerLooksRight ? 1.0f : -1.0f, 1.0f, 1.0f});
    if (auto* ghostAnim = ghost.object().getComponent<engine::Animator>()) ghostAnim->setTrigger("Show");
    ghost.setPosition(transform().position());
}

void PlayerDash::Step() {
    if (playerScript) playerScript->FootStep();
}

}  // namespace game
