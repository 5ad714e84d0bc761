#pragma once
#include "game/play/TouchSceneButton.h"

namespace game {

// A board's sprite button. Goes back to the numbered level-select screen.
class Touch_BTN_Back : public TouchSceneButton {
public:
    static void describe(engine::ClassBuilder<Touch_BTN_Back>& b);

protected:
    void act() override;
};

}  // namespace game
