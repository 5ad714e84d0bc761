#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// The release of a drop trap: the ninja passing under it sets the hanging
// object loose; the release itself goes a while later.
class Trap2 : public engine::Behaviour {
public:
    engine::Transform* mainTrap = nullptr;  // the object it sets loose; may be empty
    engine::Object* hanging = nullptr;      // its look while it hangs, hidden as it falls; may be empty

    static void describe(engine::ClassBuilder<Trap2>& b) {
        b.field("mainTrap", &Trap2::mainTrap).field("hanging", &Trap2::hanging);
    }
    void onTriggerEnter(engine::Collider& other) override;

private:
    bool sprung_ = false;
};

}  // namespace game
