#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Turns about the world's vertical (y) axis at `Rot` degrees a second: in the
// flat world a turn about y shows as the figure narrowing, flipping and widening.
class Rotate : public engine::Behaviour {
public:
    float Rot = 80.0f;

    static void describe(engine::ClassBuilder<Rotate>& b) { b.field("Rot", &Rotate::Rot); }
    void start() override;
    void update() override;

    float angle() const { return angle_; }

private:
    float angle_ = 0.0f;
    float baseScaleX_ = 1.0f;
};

}  // namespace game
