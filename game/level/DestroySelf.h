#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Deactivates its object `timeout` seconds after it was last reset, so a pool
// can hand it out again; whoever reuses it may set a new time-out.
class DestroySelf : public engine::Behaviour {
public:
    float timeout = 0.5f;
    float time = 0.0f;

    static void describe(engine::ClassBuilder<DestroySelf>& b);
    void update() override;
    void SetTimeOut(float t) { timeout = t; }
    void ResetTime() { time = 0.0f; }
};

}  // namespace game
