#pragma once
#include "game/player/FiTieuBase.h"

namespace game {

// The golden shuriken: pierces enemies and breakables, sending "Hit2" to each,
// and stops only at walls and props.
class FiTieuGolden : public FiTieuBase {
public:
    static void describe(engine::ClassBuilder<FiTieuGolden>& b) { b.inherit<FiTieuBase>(); }

protected:
    bool strike(engine::Object& struck, glm::vec2 point) override;
};

}  // namespace game
