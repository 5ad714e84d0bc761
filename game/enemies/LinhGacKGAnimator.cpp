/*
 * Hands the clip's Xien event to the soldier, which casts its spear ray then; without mainScript
 * nothing happens.
 */
#include "game/enemies/LinhGacKGAnimator.h"
#include "game/enemies/LinhGacKG.h"

namespace game {

void LinhGacKGAnimator::describe(engine::ClassBuilder<LinhGacKGAnimator>& b) {
    b.field("mainScript", &LinhGacKGAnimator::mainScript)
        .operation("Xien", &LinhGacKGAnimator::Xien);
}

void LinhGacKGAnimator::Xien() {
    if (mainScript) mainScript->Xien();
}

}  // namespace game
