#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Spins about its z axis at `RotationSpeed` degrees a second.
class AutoRotator : public engine::Behaviour {
public:
    float RotationSpeed = 0.0f;

    static void describe(engine::ClassBuilder<AutoRotator>& b) { b.field("RotationSpeed", &AutoRotator::RotationSpeed); }
    void update() override;
};

}  // namespace game
