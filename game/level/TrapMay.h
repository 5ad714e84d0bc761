#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
}

namespace game {

class LevelPlayHooks;

// A storm cloud: its animation gathers and lets go a bolt straight down. A
// bolt is live, and heard, only when it starts while the ninja is near.
class TrapMay : public engine::Behaviour {
public:
    engine::Transform* StartPoint = nullptr;  // where the bolt leaves the cloud
    bool danger = false;
    engine::Animator* anim = nullptr;
    engine::Ref<engine::Object> player;  // found at set-up

    static void describe(engine::ClassBuilder<TrapMay>& b);
    void start() override;
    void update() override;
    void StartDelay();
    void Giat();
    void StopGiat();

private:
    LevelPlayHooks* level_ = nullptr;
};

}  // namespace game
