#pragma once
#include "game/meta/TouchBoardButton.h"

namespace game {

// The rating board's rate answer: never ask again, open the store page, quit.
class RateOk : public TouchBoardButton {
public:
    static void describe(engine::ClassBuilder<RateOk>& b);

protected:
    void act() override;
};

}  // namespace game
