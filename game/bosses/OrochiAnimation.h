#pragma once
#include "engine/core/Behaviour.h"

namespace game {

class OrochiBoss;

// On the serpent's figure: forwards its clips' events to the boss.
class OrochiAnimation : public engine::Behaviour {
public:
    OrochiBoss* mainScript = nullptr;

    static void describe(engine::ClassBuilder<OrochiAnimation>& b);
    void Xien();
    void ChemFx();
    void Roi();
    void GoiQuai();
};

}  // namespace game
