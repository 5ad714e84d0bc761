/*
 * Thrusts by casting a ray of attackDistance, reporting the attack, then resolving that same hit
 * as a blade.
 */
#include "game/enemies/LinhGacKG.h"
#include "game/play/LevelHooks.h"

namespace game {

bool LinhGacKG::shout() {
    if (mainEvent) mainEvent->EnemyXienKG();
    return true;
}

void LinhGacKG::Xien() {
    const auto hit = castAhead(attackDistance);
    if (mainEvent) mainEvent->EnemyChem();  // hit or miss
    landStrike(hit, false);
}

}  // namespace game
