#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Slides back and forth along x between -7 and +7, 14 s a round trip, from -7 at game time 0.
class TranslateObject : public engine::Behaviour {
public:
    static void describe(engine::ClassBuilder<TranslateObject>&) {}
    void update() override;
    // The x at game time t: a triangle wave.
    static float xAt(float t);
};

}  // namespace game
