#pragma once
#include "game/enemies/FlyingInsect.h"

namespace game {

// The insect that only a stomp kills: shurikens, dashes and blasts pass it by.
// It wakes nearer than its cousin.
class Enemy_FlyingA : public FlyingInsect {
public:
    Enemy_FlyingA() { AwakeDistance = 10.0f; }

    static void describe(engine::ClassBuilder<Enemy_FlyingA>& b) { b.inherit<FlyingInsect>(); }
};

}  // namespace game
