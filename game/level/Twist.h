#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Spins about its back (-z) axis, clockwise, at `twist` degrees a second.
class Twist : public engine::Behaviour {
public:
    float twist = 10.0f;

    static void describe(engine::ClassBuilder<Twist>& b) { b.field("twist", &Twist::twist); }
    void update() override;
};

}  // namespace game
