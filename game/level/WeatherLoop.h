#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// A weather band (snow, rain, falling leaves) 90 units wide that keeps up with
// the ninja: it jumps a whole width ahead or back whenever the ninja nears its
// edge, so the weather never runs out.
class WeatherLoop : public engine::Behaviour {
public:
    static constexpr float kWidth = 90.0f;
    static constexpr float kBehind = 46.0f;  // the band's x may fall this far behind the ninja's
    static constexpr float kAhead = 44.0f;   // and run this far ahead of it

    engine::Object* player = nullptr;

    static void describe(engine::ClassBuilder<WeatherLoop>& b);
    void start() override;
    void update() override;
};

}  // namespace game
