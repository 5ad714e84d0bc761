#pragma once
#include "engine/core/Behaviour.h"

namespace game {

class NinjaHooks;

// The ninja's pickup collector: a trigger carried by the ninja that hands each
// pickup it touches to the ninja by the pickup's tag, then removes the pickup.
class Bonus : public engine::Behaviour {
public:
    NinjaHooks* mainScript = nullptr;

    static void describe(engine::ClassBuilder<Bonus>& b);
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
