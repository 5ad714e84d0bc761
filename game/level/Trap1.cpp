/*
 * Works in two stages: the player's entry only fires the animator's "Action" trigger, while sound
 * and dust wait for PlaySoundTrap1, registered as an operation so it can be called by name.
 */
#include "game/level/Trap1.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"

namespace game {

void Trap1::describe(engine::ClassBuilder<Trap1>& b) {
    b.field("Trap1Sound", &Trap1::Trap1Sound)
        .field("Dust", &Trap1::Dust)
        .field("vec3", &Trap1::vec3)
        .operation("PlaySoundTrap1", &Trap1::PlaySoundTrap1);
}

// With no Animator on this object, touching the trap does nothing.
void Trap1::awake() { anim = object().getComponent<engine::Animator>(); }

void Trap1::onTriggerEnter(engine::Collider& other) {
    if (other.object().compareTag("Player") && anim) anim->setTrigger("Action");
}

void Trap1::PlaySoundTrap1() {
    if (Trap1Sound) Trap1Sound->play();
    if (!Dust) return;
    // Moved before the restart so the dust starts at the marker; without one it rises from where
    // it already is.
    if (vec3) Dust->transform().setPosition(vec3->position());
    Dust->restart();
}

}  // namespace game
