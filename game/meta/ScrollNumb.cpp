/*
 * Colours up to three scroll images by a count.
 */
#include "game/meta/ScrollNumb.h"
#include "engine/ui/UiImage.h"

namespace game {

void ScrollNumb::describe(engine::ClassBuilder<ScrollNumb>& b) {
    b.field("scroll1", &ScrollNumb::scroll1)
        .field("scroll2", &ScrollNumb::scroll2)
        .field("scroll3", &ScrollNumb::scroll3)
        .field("colorGray", &ScrollNumb::colorGray)
        .field("colorBright", &ScrollNumb::colorBright)
        .operation("ShowStar", &ScrollNumb::ShowStar);
}

// Scrolls light from the first on: n = 2 gives bright, bright, gray. Zero or less grays them all,
// 3 or more lights them all.
void ScrollNumb::ShowStar(int n) {
    engine::UiImage* scrolls[] = {scroll1, scroll2, scroll3};
    for (int i = 0; i < 3; ++i)
        if (scrolls[i]) scrolls[i]->setColor(i < n ? colorBright : colorGray);
}

}  // namespace game
