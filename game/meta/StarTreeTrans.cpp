/*
 * Builds a star tree from the name "TransLevel" and seven texts that alternate cooldown with
 * disguise time, and registers its level as "transLevel" beside the inherited fields.
 */
#include "game/meta/StarTreeTrans.h"

namespace game {

StarTreeTrans::StarTreeTrans()
    : StarTree("TransLevel", {
                         "Cooldown -1s",
                         "Disguise duration +1s",
                         "Cooldown -1s",
                         "Disguise duration +1s",
                         "Cooldown -1s",
                         "Disguise duration +1s",
                         "Cooldown -2s"}) {}

void StarTreeTrans::describe(engine::ClassBuilder<StarTreeTrans>& b) {
    b.inherit<StarTree>().field("transLevel", &StarTreeTrans::transLevel);
}

}  // namespace game
