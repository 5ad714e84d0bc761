/*
 * Builds a star tree from the name "FiLevel" and seven critical chance texts in order, and
 * registers its level as "fiLevel" after the fields it inherits from StarTree.
 */
#include "game/meta/StarTreeFi.h"

namespace game {

StarTreeFi::StarTreeFi()
    : StarTree("FiLevel", {
                         "Critical chance +3%",
                         "Critical chance +3%",
                         "Critical chance +4%",
                         "Critical chance +4%",
                         "Critical chance +5%",
                         "Critical chance +5%",
                         "Critical chance +5%"}) {}

void StarTreeFi::describe(engine::ClassBuilder<StarTreeFi>& b) {
    b.inherit<StarTree>().field("fiLevel", &StarTreeFi::fiLevel);
}

}  // namespace game
