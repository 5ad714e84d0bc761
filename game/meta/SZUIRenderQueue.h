#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class ParticleEmitter;
class SpriteRenderer;
}  // namespace engine

namespace game {

// Keeps a renderer of its object (a sprite or a particle emitter) at a chosen
// draw order, so effects behind or in front of the menu's scenery stay there.
// The order is the renderer's order within its sorting layer.
class SZUIRenderQueue : public engine::Behaviour {
public:
    int renderQueue = 3000;
    bool runOnlyOnce = false;

    static void describe(engine::ClassBuilder<SZUIRenderQueue>& b);
    void awake() override;
    void update() override;

private:
    void apply();

    engine::SpriteRenderer* sprite_ = nullptr;
    engine::ParticleEmitter* particles_ = nullptr;
};

}  // namespace game
