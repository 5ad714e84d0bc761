#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"

namespace engine {
class UiImage;
}

namespace game {

// The three-scroll display of the selected level: as many bright scrolls as
// the level's best run found, the rest gray.
class ScrollNumb : public engine::Behaviour {
public:
    engine::UiImage* scroll1 = nullptr;
    engine::UiImage* scroll2 = nullptr;
    engine::UiImage* scroll3 = nullptr;
    engine::Color colorGray;
    engine::Color colorBright;

    static void describe(engine::ClassBuilder<ScrollNumb>& b);
    void ShowStar(int n);
};

}  // namespace game
