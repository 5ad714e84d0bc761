#pragma once
#include "engine/core/Behaviour.h"

namespace game {

class LinhGacKG;

// On the figure of a LinhGacKG: forwards the attack clip's events to the soldier.
class LinhGacKGAnimator : public engine::Behaviour {
public:
    LinhGacKG* mainScript = nullptr;

    static void describe(engine::ClassBuilder<LinhGacKGAnimator>& b);
    void Xien();
};

}  // namespace game
