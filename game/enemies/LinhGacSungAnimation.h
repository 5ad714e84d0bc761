#pragma once
#include "engine/core/Behaviour.h"

namespace game {

class LinhGacSung;

// On the figure of a LinhGacSung: forwards the attack clip's events to the soldier.
class LinhGacSungAnimation : public engine::Behaviour {
public:
    LinhGacSung* mainScript = nullptr;

    static void describe(engine::ClassBuilder<LinhGacSungAnimation>& b);
    void nap();
    void Ban();
};

}  // namespace game
