#pragma once
#include "game/player/FiTieuBase.h"

namespace game {

// The ordinary shuriken: on a hit it tells the struck object "Hit", shows the
// effect that fits the material and goes back to the pool.
class FiTieu : public FiTieuBase {
public:
    static void describe(engine::ClassBuilder<FiTieu>& b) { b.inherit<FiTieuBase>(); }

protected:
    bool strike(engine::Object& struck, glm::vec2 point) override;
};

}  // namespace game
