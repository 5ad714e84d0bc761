#include "game/bosses/Enemy_FlyBoss.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/play/LevelHooks.h"

namespace game {

void Enemy_FlyBoss::describe(engine::ClassBuilder<Enemy_FlyBoss>& b) {
    b.inherit<FlyingInsect>().field("EnemyChildrent", &Enemy_FlyBoss::EnemyChildrent);
}

void Enemy_FlyBoss::start() {
    FlyingInsect::start();
    if (PlayerScript) player = &PlayerScript->ninjaObject().transform();
}

// The kill is reported first, so the diamond chance comes from the big one.
void Enemy_FlyBoss::iDied() {
    if (PlayerScript) PlayerScript->NinjaKilledEnemy(glm::vec2(transform().position()));
    if (player && EnemyChildrent)
        for (const glm::vec3& corner : kBrood) scene().instantiate(EnemyChildrent, player->position() + corner);
    scene().destroy(object());
}

}  // namespace game
