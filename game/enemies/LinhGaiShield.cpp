/*
 * Turns the KilledPlayer call into a NangKhien message to the bearer's object, which starts the
 * delayed shield raise.
 */
#include "game/enemies/LinhGaiShield.h"
#include "engine/core/Object.h"

namespace game {

void LinhGaiShield::describe(engine::ClassBuilder<LinhGaiShield>& b) {
    b.field("mainEnemyScript", &LinhGaiShield::mainEnemyScript).operation("KilledPlayer", &LinhGaiShield::KilledPlayer);
}

void LinhGaiShield::KilledPlayer() {
    if (mainEnemyScript) mainEnemyScript->object().sendMessage("NangKhien");
}

}  // namespace game
