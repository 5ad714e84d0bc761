/*
 * Passes the clip's Chem event from the figure to the soldier; with mainScript unset, the event
 * does nothing.
 */
#include "game/enemies/LinhCamKiemAnimation.h"
#include "game/enemies/LinhCamKiem.h"

namespace game {

void LinhCamKiemAnimation::describe(engine::ClassBuilder<LinhCamKiemAnimation>& b) {
    b.field("mainScript", &LinhCamKiemAnimation::mainScript)
        .operation("Chem", &LinhCamKiemAnimation::Chem);
}

void LinhCamKiemAnimation::Chem() {
    if (mainScript) mainScript->Chem();
}

}  // namespace game
