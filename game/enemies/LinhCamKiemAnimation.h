#pragma once
#include "engine/core/Behaviour.h"

namespace game {

class LinhCamKiem;

// On the figure of a LinhCamKiem: forwards the attack clip's events to the soldier.
class LinhCamKiemAnimation : public engine::Behaviour {
public:
    LinhCamKiem* mainScript = nullptr;

    static void describe(engine::ClassBuilder<LinhCamKiemAnimation>& b);
    void Chem();
};

}  // namespace game
