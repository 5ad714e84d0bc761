/*
 * Writes renderQueue to the object's sprite and particle emitter in awake() and again on each
 * update, so an order set elsewhere is overwritten.
 */
#include "game/meta/SZUIRenderQueue.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void SZUIRenderQueue::describe(engine::ClassBuilder<SZUIRenderQueue>& b) {
    b.field("renderQueue", &SZUIRenderQueue::renderQueue).field("runOnlyOnce", &SZUIRenderQueue::runOnlyOnce);
}

void SZUIRenderQueue::awake() {
    sprite_ = object().getComponent<engine::SpriteRenderer>();
    particles_ = object().getComponent<engine::ParticleEmitter>();
    apply();
}

void SZUIRenderQueue::update() {
    apply();
    // Once off, the behaviour no longer passes changes of renderQueue on.
    if (runOnlyOnce) setEnabled(false);
}

void SZUIRenderQueue::apply() {
    if (sprite_) sprite_->setOrder(renderQueue);
    if (particles_) particles_->order = renderQueue;
}

}  // namespace game
