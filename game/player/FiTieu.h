#pragma once
#include "game/player/FiTieuBase.h"

namespace game {

// The ordinary shuriken: on a hit it tells the struck object "Hit", shows the
// effect that fits the material and goes back to the pool.
class FiTieu : public FiTieuBase {
public:
    FiTieu() : FiTieuBase(Kind::Ordinary) {}
    static void describe(engine::ClassBuilder<FiTieu>& b) { b.inherit<FiTieuBase>(); }
};

}  // namespace game
