#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
}

namespace game {

class NinjaHooks;

// A bear trap: it snaps on the ninja and holds it for `timeHold`, following it
// along the ground, then breaks. A shielded ninja, or one dashing at the top
// dash level, breaks it and runs on.
class TrapBayGau : public engine::Behaviour {
public:
    float timeHold = 2.0f;
    engine::Animator* anim = nullptr;
    bool actived = false;                // holding the ninja
    engine::Ref<engine::Object> player;  // the caught ninja
    NinjaHooks* ninjaScript = nullptr;
    bool br = false;                     // broken

    static void describe(engine::ClassBuilder<TrapBayGau>& b);
    void awake() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;

private:
    void Break();
    void followNinja();
    void goLater();
    engine::Routine release();
};

}  // namespace game
