#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"

namespace game {

// The object a drop trap lets fall: deadly by its tag; in a kill zone it falls
// through, falls silent and is gone.
class Trap2Childrent : public engine::Behaviour {
public:
    engine::AudioSource* trap2Sound = nullptr;

    static void describe(engine::ClassBuilder<Trap2Childrent>& b) {
        b.field("trap2Sound", &Trap2Childrent::trap2Sound);
    }
    void onCollisionEnter(const engine::Collision& collision) override;

private:
    bool sinking_ = false;
};

}  // namespace game
