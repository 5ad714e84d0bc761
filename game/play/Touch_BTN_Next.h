#pragma once
#include "game/play/TouchSceneButton.h"
#include <string>

namespace game {

// A board's sprite button. Loads the scene its `nextLevel` names.
class Touch_BTN_Next : public TouchSceneButton {
public:
    std::string nextLevel;

    static void describe(engine::ClassBuilder<Touch_BTN_Next>& b);

protected:
    void act() override;
};

}  // namespace game
