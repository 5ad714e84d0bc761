#pragma once
#include "game/enemies/Explosive.h"

namespace game {

// The grenade: it goes off on its first collision with anything, or 5 s after
// it appeared if it meets nothing.
class LuuDan : public Explosive {
public:
    static constexpr float kFuse = 5.0f;

    static void describe(engine::ClassBuilder<LuuDan>& b) { b.inherit<Explosive>(); }
    void start() override { invoke("Explor", kFuse); }
    void onCollisionEnter(const engine::Collision&) override { Explor(); }
};

}  // namespace game
