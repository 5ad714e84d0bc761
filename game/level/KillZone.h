#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class NinjaHooks;

// Kills the ninja outright on contact: pits, poison pools, the bottom of gaps.
class KillZone : public engine::Behaviour {
public:
    engine::SpriteRenderer* MyMeshrenderer = nullptr;
    NinjaHooks* NinjaScript = nullptr;

    static void describe(engine::ClassBuilder<KillZone>& b);
    void onCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game
