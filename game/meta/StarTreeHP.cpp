/*
 * Builds a star tree from the name "HPLevel" and seven texts that alternate life with shield time,
 * and registers its level as "hpLevel" beside the inherited fields.
 */
#include "game/meta/StarTreeHP.h"

namespace game {

StarTreeHP::StarTreeHP()
    : StarTree("HPLevel", {
                         "Maximum life +1",
                         "Shield duration +2s",
                         "Maximum life +1",
                         "Shield duration +2s",
                         "Maximum life +1",
                         "Shield duration +3s",
                         "Maximum life +1"}) {}

void StarTreeHP::describe(engine::ClassBuilder<StarTreeHP>& b) {
    b.inherit<StarTree>().field("hpLevel", &StarTreeHP::hpLevel);
}

}  // namespace game
