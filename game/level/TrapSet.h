#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
}

namespace game {

class LevelPlayHooks;

// A lightning beam between two posts. Its animation runs only while the ninja
// is near and opens and closes each discharge; while it is live, the first
// thing on the line between the posts takes the shock.
class TrapSet : public engine::Behaviour {
public:
    engine::Transform* tiaSet = nullptr;  // the beam's start
    engine::Transform* target = nullptr;  // its end
    engine::LayerMask layer;              // what the beam can strike
    bool danger = false;
    engine::Ref<engine::Object> player;  // found at set-up
    bool active = true;                  // the animator runs
    engine::Animator* anim = nullptr;

    static void describe(engine::ClassBuilder<TrapSet>& b);
    void start() override;
    void update() override;
    void Giat();
    void StopGiat();

private:
    LevelPlayHooks* level_ = nullptr;
};

}  // namespace game
