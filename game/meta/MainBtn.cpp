/*
 * Switches panels by setting the active flag on two lists of objects.
 */
#include "game/meta/MainBtn.h"

namespace game {

void MainBtn::describe(engine::ClassBuilder<MainBtn>& b) {
    b.field("ShowItem", &MainBtn::ShowItem).field("HireItems", &MainBtn::HireItems).operation("HireAndShow", &MainBtn::HireAndShow);
}

void MainBtn::HireAndShow() {
    for (auto& item : ShowItem)
        if (engine::Object* o = item.get()) o->setActive(true);
    // Hiding runs second, so an object in both lists ends up hidden.
    for (auto& item : HireItems)
        if (engine::Object* o = item.get()) o->setActive(false);
}

}  // namespace game
