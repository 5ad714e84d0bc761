#pragma once
#include "game/play/TouchSceneButton.h"

namespace game {

// A board's sprite button. Reloads the level it stands in.
class Touch_BTN_Restart : public TouchSceneButton {
public:
    static void describe(engine::ClassBuilder<Touch_BTN_Restart>& b);

protected:
    void act() override;
};

}  // namespace game
