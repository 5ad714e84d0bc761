#pragma once
#include "game/enemies/FlyingInsect.h"

namespace engine {
class Transform;
}

namespace game {

// The insect that also dies to an ordinary shuriken, awake or asleep.
class Enemy_FlyA : public FlyingInsect {
public:
    engine::Transform* player = nullptr;  // found at creation

    static void describe(engine::ClassBuilder<Enemy_FlyA>& b);
    void start() override;
    void Hit();
};

}  // namespace game
