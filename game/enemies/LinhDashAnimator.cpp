/*
 * Relays the Chem event, registered by name, to the soldier's strike; an unset mainScript drops
 * it.
 */
#include "game/enemies/LinhDashAnimator.h"
#include "game/enemies/LinhDash.h"

namespace game {

void LinhDashAnimator::describe(engine::ClassBuilder<LinhDashAnimator>& b) {
    b.field("mainScript", &LinhDashAnimator::mainScript)
        .operation("Chem", &LinhDashAnimator::Chem);
}

void LinhDashAnimator::Chem() {
    if (mainScript) mainScript->Chem();
}

}  // namespace game
