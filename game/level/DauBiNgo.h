#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class Transform;
}

namespace game {

// A head that turns into a pumpkin while one of the two pumpkin-head
// disguises is the one in use.
class DauBiNgo : public engine::Behaviour {
public:
    engine::Transform* dauThuong = nullptr;
    engine::Transform* dauBiNgo = nullptr;

    static void describe(engine::ClassBuilder<DauBiNgo>& b);
    void start() override;
};

}  // namespace game
