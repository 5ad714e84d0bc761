#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class Animator;
}

namespace game {

// Moves the ninja's respawn point here the first time the ninja passes.
class Checkpoint : public engine::Behaviour {
public:
    engine::Animator* anim = nullptr;
    bool action = false;

    static void describe(engine::ClassBuilder<Checkpoint>&) {}
    void awake() override;
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
