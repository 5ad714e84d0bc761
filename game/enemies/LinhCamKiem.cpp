/*
 * Reports slashes and wounds to the level hooks, then leaves their effect to LinhBo.
 */
#include "game/enemies/LinhCamKiem.h"
#include "game/play/LevelHooks.h"

namespace game {

void LinhCamKiem::Chem() {
    if (mainEvent) mainEvent->EnemyChemK();
    strike(false);
}

void LinhCamKiem::wounded() {
    if (mainEvent) mainEvent->EnemiesGoBack1();
    reversePatrol();
}

}  // namespace game
