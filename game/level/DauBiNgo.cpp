/*
 * Reads the disguise in use from the store once, at start, and shows one head while hiding the
 * other. A change of disguise after that does not swap them.
 */
#include "game/level/DauBiNgo.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/store/Store.h"

namespace game {

void DauBiNgo::describe(engine::ClassBuilder<DauBiNgo>& b) {
    b.field("dauThuong", &DauBiNgo::dauThuong).field("dauBiNgo", &DauBiNgo::dauBiNgo);
}

void DauBiNgo::start() {
    const std::string skin = engine().store().getString("TransInUse");
    const bool pumpkin = skin == "bienhinh_bingo" || skin == "bienhinh_bingo2";
    if (dauThuong) dauThuong->object().setActive(!pumpkin);
    if (dauBiNgo) dauBiNgo->object().setActive(pumpkin);
}

}  // namespace game
