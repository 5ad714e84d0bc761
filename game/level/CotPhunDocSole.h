#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class ParticleEmitter;
}

namespace game {

// A timed poison spout: it sprays for `phunTime`, rests for `phunTime`, and its
// lethal zone follows the spray `delayt` behind. `PhunSau` starts it resting,
// so two spouts set opposite ways take turns.
class CotPhunDocSole : public engine::Behaviour {
public:
    engine::ParticleEmitter* PhunPart = nullptr;
    bool PhunSau = false;
    float phunTime = 2.0f;
    float delayt = 0.5f;
    engine::Object* DocSat = nullptr;  // the lethal zone

    static void describe(engine::ClassBuilder<CotPhunDocSole>& b);
    void start() override;
    void phun();
    void NgungPhun();
    void DocSatOn();
    void DocSatOff();
};

}  // namespace game
