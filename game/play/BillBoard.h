#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Keeps its object turned like the main camera.
class BillBoard : public engine::Behaviour {
public:
    static void describe(engine::ClassBuilder<BillBoard>&) {}
    void update() override;
};

}  // namespace game
