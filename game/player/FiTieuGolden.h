#pragma once
#include "game/player/FiTieuBase.h"

namespace game {

// The golden shuriken: pierces enemies and breakables, sending "Hit2" to each,
// and stops only at walls and props; a barrel is just another prop to it.
class FiTieuGolden : public FiTieuBase {
public:
    FiTieuGolden() : FiTieuBase(Kind::Golden) {}
    static void describe(engine::ClassBuilder<FiTieuGolden>& b) { b.inherit<FiTieuBase>(); }
};

}  // namespace game
