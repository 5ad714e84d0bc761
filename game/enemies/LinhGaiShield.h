#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// On the spikes of a shield (a trigger tagged "Trap2"): when they have killed
// the ninja, the shield's bearer raises it again.
class LinhGaiShield : public engine::Behaviour {
public:
    engine::Transform* mainEnemyScript = nullptr;

    static void describe(engine::ClassBuilder<LinhGaiShield>& b);
    void KilledPlayer();
};

}  // namespace game
