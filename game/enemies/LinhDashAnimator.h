#pragma once
#include "engine/core/Behaviour.h"

namespace game {

class LinhDash;

// On the figure of a LinhDash: forwards the attack clip's events to the soldier.
class LinhDashAnimator : public engine::Behaviour {
public:
    LinhDash* mainScript = nullptr;

    static void describe(engine::ClassBuilder<LinhDashAnimator>& b);
    void Chem();
};

}  // namespace game
