#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
}

namespace game {

class NinjaHooks;

// A cage trap: the first time the ninja steps on it, a cage with a spearman
// inside drops on it and follows it until it dies. A shielded ninja, or one
// dashing at the top dash level, breaks it and runs on.
class TrapLong : public engine::Behaviour {
public:
    float timeHold = 3.5f;
    engine::Object* CaiLong = nullptr;  // the cage with its spearman, hidden until it shuts
    engine::Animator* anim = nullptr;
    bool actived = false;
    engine::Ref<engine::Object> player;
    NinjaHooks* ninjaScript = nullptr;
    bool used = false;  // sprung once
    bool br = false;    // broken

    static void describe(engine::ClassBuilder<TrapLong>& b);
    void awake() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
    void TrapBreak();

private:
    void Break();
    void followNinja();
};

}  // namespace game
