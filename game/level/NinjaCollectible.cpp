/*
 * Reacts to the first touch by an object tagged Player: hides the sprites, emits one burst of
 * particles and schedules its own removal.
 */
#include "game/level/NinjaCollectible.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Collider.h"

namespace game {

namespace {
constexpr int kBurst = 10;
constexpr float kLifetimeAfterTouch = 1.0f;
}  // namespace

void NinjaCollectible::describe(engine::ClassBuilder<NinjaCollectible>& b) {
    b.field("SoulSprites", &NinjaCollectible::SoulSprites).field("SoulParticles", &NinjaCollectible::SoulParticles);
}

void NinjaCollectible::onTriggerEnter(engine::Collider& other) {
    // The `collected` flag keeps a second touch during the remaining second from bursting again.
    if (collected || !other.object().compareTag("Player")) return;
    collected = true;
    if (SoulSprites) SoulSprites->setActive(false);
    if (SoulParticles) SoulParticles->emit(kBurst);
    // The delay leaves the burst time to show before the object goes.
    scene().destroy(object(), kLifetimeAfterTouch);
}

}  // namespace game
