#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class Animator;
}

namespace game {

// The boss gate: it opens when the ninja touches it. Once the arena is woken
// ("Active") it shuts at once, and after every later opening it shuts again
// `TimeToClose` seconds on. It answers a touch again only 2 s after it has
// closed.
class CongBoss : public engine::Behaviour {
public:
    bool open = false;     // opening or open, not yet armed again
    engine::Animator* anim = nullptr;
    float TimeToClose = 2.0f;
    bool active = false;   // the arena has been woken

    static constexpr float kRearm = 2.0f;

    static void describe(engine::ClassBuilder<CongBoss>& b);
    void awake() override;
    void onTriggerEnter(engine::Collider& other) override;

    void Close();
    void Active();
    void Closed();     // animation event: the gate is shut
    void TriggerOn();
};

}  // namespace game
