#pragma once
#include "engine/data/Template.h"
#include "game/enemies/FlyingInsect.h"

namespace engine {
class Transform;
}

namespace game {

// The great insect: it hunts the ninja like the stomp-only insect, and only a
// stomp brings it down; then it bursts into four smaller fliers at the corners
// of a square around the ninja.
class Enemy_FlyBoss : public FlyingInsect {
public:
    engine::Template EnemyChildrent;      // the flier it bursts into
    engine::Transform* player = nullptr;  // found at creation

    // Where the fliers appear, from the ninja, in the order they are made.
    static constexpr glm::vec3 kBrood[4] = {{-2, -2, 0}, {2, -2, 0}, {-2, 2, 0}, {2, 2, 0}};

    static void describe(engine::ClassBuilder<Enemy_FlyBoss>& b);
    void start() override;
    void iDied() override;
};

}  // namespace game
