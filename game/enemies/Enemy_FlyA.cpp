#include "game/enemies/Enemy_FlyA.h"
#include "engine/core/Object.h"
#include "game/play/LevelHooks.h"

namespace game {

void Enemy_FlyA::describe(engine::ClassBuilder<Enemy_FlyA>& b) {
    b.inherit<FlyingInsect>().operation("Hit", &Enemy_FlyA::Hit);
}

void Enemy_FlyA::start() {
    FlyingInsect::start();
    if (PlayerScript) player = &PlayerScript->ninjaObject().transform();
}

// The shuriken's hit point is not needed. A stomped insect waiting for its
// end is already counted.
void Enemy_FlyA::Hit() {
    if (EnemyDead) return;
    EnemyDead = true;
    reportKillAndVanish();
}

}  // namespace game
