#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include <glm/vec2.hpp>

namespace game {

// A poison pillar: poison falls from its mouth while nothing blocks it; a
// block above the mouth stops the fall and the poison overflows instead.
class CotPhunDoc : public engine::Behaviour {
public:
    engine::Transform* Trigger = nullptr;  // where the test ray starts
    engine::LayerMask layer;
    engine::Object* DocRoi = nullptr;   // the falling poison
    engine::Object* DocTran = nullptr;  // the overflowing poison; optional
    bool bichan = false;                // blocked
    glm::vec2 dir{0.0f, 1.0f};

    static void describe(engine::ClassBuilder<CotPhunDoc>& b);
    void start() override;
    void update() override;
};

}  // namespace game
