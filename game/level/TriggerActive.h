#pragma once
#include "engine/core/Behaviour.h"
#include <vector>

namespace game {

// Wakes the listed objects (a boss, a gate) with "Active" when the ninja enters.
class TriggerActive : public engine::Behaviour {
public:
    std::vector<engine::Transform*> activeOBJ;

    static void describe(engine::ClassBuilder<TriggerActive>& b) { b.field("activeOBJ", &TriggerActive::activeOBJ); }
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
