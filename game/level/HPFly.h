#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Lets the health-carrying dragon fly in when the ninja enters.
class HPFly : public engine::Behaviour {
public:
    engine::Transform* Dragon = nullptr;

    static void describe(engine::ClassBuilder<HPFly>& b) { b.field("Dragon", &HPFly::Dragon); }
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
