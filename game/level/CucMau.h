#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class Animator;
}

namespace game {

// A health drop let go from the air: it comes alive (its animator starts) when
// it first lands. It is collected by its tag like any pickup.
class CucMau : public engine::Behaviour {
public:
    engine::Animator* anim = nullptr;  // may be missing
    bool action = false;

    static void describe(engine::ClassBuilder<CucMau>&) {}
    void awake() override;
    void onCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game
