#include "game/meta/StarTreeDash.h"

namespace game {

// The seventh node's spaces push its second phrase onto the text box's next line.
StarTreeDash::StarTreeDash()
    : StarTree("DashLevel", {
                         "Cooldown -1s",
                         "Cooldown -1s",
                         "Cooldown -1s",
                         "Cooldown -1s",
                         "Cooldown -1s",
                         "Cooldown -1s",
                         "Cooldown -1s                       Destroys bear traps"}) {}

void StarTreeDash::describe(engine::ClassBuilder<StarTreeDash>& b) {
    b.inherit<StarTree>().field("dashLevel", &StarTreeDash::dashLevel).field("shield", &StarTreeDash::shield);
}

}  // namespace game
