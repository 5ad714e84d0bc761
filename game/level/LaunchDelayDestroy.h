#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Removes its object 7.5 s after it starts (a launched effect that has long landed).
class LaunchDelayDestroy : public engine::Behaviour {
public:
    static constexpr float kDelay = 7.5f;

    static void describe(engine::ClassBuilder<LaunchDelayDestroy>&) {}
    void start() override;

private:
    engine::Routine removeLater();
};

}  // namespace game
