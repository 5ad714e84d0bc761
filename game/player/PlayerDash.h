#pragma once
#include "engine/core/Behaviour.h"
#include <vector>

namespace engine {
class Animator;
}

namespace game {

class NinjaMovementScript;

// Leaves the dash's after-images and relays footsteps, both called by events
// of the ninja figure's clips.
class PlayerDash : public engine::Behaviour {
public:
    std::vector<engine::Transform*> DGhost;
    NinjaMovementScript* playerScript = nullptr;
    engine::Animator* anim = nullptr;

    static void describe(engine::ClassBuilder<PlayerDash>& b);
    void start() override;
    void ShowGhost(int i);
    void Step();
};

}  // namespace game
