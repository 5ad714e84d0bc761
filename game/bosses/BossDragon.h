#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Marks a dragon figure in a scene; it does nothing of its own.
class BossDragon : public engine::Behaviour {
public:
    static void describe(engine::ClassBuilder<BossDragon>&) {}
};

}  // namespace game
