/*
 * Both operations end in the same call, mainScript->Nem(), so a clip may raise either name with
 * one result; without a mainScript they do nothing.
 */
#include "game/enemies/LinhNemBomAnimator.h"
#include "game/enemies/LinhNemBom.h"

namespace game {

void LinhNemBomAnimator::describe(engine::ClassBuilder<LinhNemBomAnimator>& b) {
    b.field("mainScript", &LinhNemBomAnimator::mainScript)
        .operation("Nem", &LinhNemBomAnimator::Nem)
        .operation("NemBom", &LinhNemBomAnimator::NemBom);
}

void LinhNemBomAnimator::Nem() {
    if (mainScript) mainScript->Nem();
}

void LinhNemBomAnimator::NemBom() {
    if (mainScript) mainScript->Nem();
}

}  // namespace game
