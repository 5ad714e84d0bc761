#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Spins about its forward (z) axis at `speed` degrees a second.
class RotanteZ : public engine::Behaviour {
public:
    float speed = 0.0f;

    static void describe(engine::ClassBuilder<RotanteZ>& b) { b.field("speed", &RotanteZ::speed); }
    void update() override;
};

}  // namespace game
