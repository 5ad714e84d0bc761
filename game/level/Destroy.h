#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Removes its object `lifetime` seconds after it is made.
class Destroy : public engine::Behaviour {
public:
    float lifetime = 2.0f;

    static void describe(engine::ClassBuilder<Destroy>& b) { b.field("lifetime", &Destroy::lifetime); }
    void awake() override;
};

}  // namespace game
