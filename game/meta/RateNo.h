#pragma once
#include "game/meta/TouchBoardButton.h"

namespace game {

// The rating board's no answer: never ask again, quit.
class RateNo : public TouchBoardButton {
public:
    static void describe(engine::ClassBuilder<RateNo>& b);

protected:
    void act() override;
};

}  // namespace game
