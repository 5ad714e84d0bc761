/*
 * Relays clip events to the boss script, since the clips play on the figure and the fight logic
 * lives elsewhere. Names differ across the relay: ChemFx calls XienFx, Roi calls RoiXuong and
 * GoiQuai calls SummonBee. Without a mainScript the events are dropped.
 */
#include "game/bosses/OrochiAnimation.h"
#include "game/bosses/OrochiBoss.h"

namespace game {

void OrochiAnimation::describe(engine::ClassBuilder<OrochiAnimation>& b) {
    b.field("mainScript", &OrochiAnimation::mainScript)
        .operation("Xien", &OrochiAnimation::Xien)
        .operation("ChemFx", &OrochiAnimation::ChemFx)
        .operation("Roi", &OrochiAnimation::Roi)
        .operation("GoiQuai", &OrochiAnimation::GoiQuai);
}

void OrochiAnimation::Xien() {
    if (mainScript) mainScript->Xien();
}
void OrochiAnimation::ChemFx() {
    if (mainScript) mainScript->XienFx();
}
void OrochiAnimation::Roi() {
    if (mainScript) mainScript->RoiXuong();
}
void OrochiAnimation::GoiQuai() {
    if (mainScript) mainScript->SummonBee();
}

}  // namespace game
