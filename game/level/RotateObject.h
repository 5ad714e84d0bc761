#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Turns about its own y axis at 7 degrees a second while `rotate` is set (a
// slowly turning sign or coin); shown, like every turn about y in the flat
// world, by the width of the figure.
class RotateObject : public engine::Behaviour {
public:
    static constexpr float kSpeed = 7.0f;

    bool rotate = true;

    static void describe(engine::ClassBuilder<RotateObject>& b) { b.field("rotate", &RotateObject::rotate); }
    void start() override;
    void update() override;

    float angle() const { return angle_; }

private:
    float angle_ = 0.0f;
    float baseScaleX_ = 1.0f;
};

}  // namespace game
