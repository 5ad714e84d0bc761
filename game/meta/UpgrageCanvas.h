#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Marks the skills page that holds the four upgrade trees; it has no behaviour.
class UpgrageCanvas : public engine::Behaviour {
public:
    static void describe(engine::ClassBuilder<UpgrageCanvas>&) {}
};

}  // namespace game
