/*
 * Gives the body one push at start, to a random side, and triggers the figure's pose.
 */
#include "game/player/Ragdoll.h"
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

void Ragdoll::describe(engine::ClassBuilder<Ragdoll>& b) {
    b.field("kick", &Ragdoll::kick).field("spin", &Ragdoll::spin).field("pose", &Ragdoll::pose).field("figure", &Ragdoll::figure);
}

void Ragdoll::start() {
    const float side = random().chance(1, 2) ? 1.0f : -1.0f;
    if (auto* body = object().getComponent<engine::Rigidbody2D>()) {
        body->setVelocity({kick.x * side, kick.y});
        // Spin runs against the side: kick.x 3 and spin 200 give -3 and +200 when side is -1.
        body->setAngularVelocity(spin * -side);
    }
    if (figure) figure->setTrigger(pose);
}

}  // namespace game
