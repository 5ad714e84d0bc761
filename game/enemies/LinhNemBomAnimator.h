#pragma once
#include "engine/core/Behaviour.h"

namespace game {

class LinhNemBom;

// On the figure of a LinhNemBom: forwards the attack clip's events to the soldier.
class LinhNemBomAnimator : public engine::Behaviour {
public:
    LinhNemBom* mainScript = nullptr;

    static void describe(engine::ClassBuilder<LinhNemBomAnimator>& b);
    void Nem();
    void NemBom();
};

}  // namespace game
