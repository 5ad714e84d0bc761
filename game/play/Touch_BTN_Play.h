#pragma once
#include "game/play/TouchSceneButton.h"

namespace game {

// A board's sprite button. Opens the numbered level-select screen.
class Touch_BTN_Play : public TouchSceneButton {
public:
    static void describe(engine::ClassBuilder<Touch_BTN_Play>& b);

protected:
    void act() override;
};

}  // namespace game
