#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Removes a short-lived object (a flame, a spark) a fixed time after it is made.
class DeadTime : public engine::Behaviour {
public:
    float deadTime = 1.5f;
    bool destroyRoot = false;  // remove the whole hierarchy it belongs to

    static void describe(engine::ClassBuilder<DeadTime>& b) {
        b.field("deadTime", &DeadTime::deadTime).field("destroyRoot", &DeadTime::destroyRoot);
    }
    void awake() override;
};

}  // namespace game
