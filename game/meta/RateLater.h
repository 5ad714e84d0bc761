#pragma once
#include "game/meta/TouchBoardButton.h"

namespace game {

// The rating board's later answer: quit; the board may come again.
class RateLater : public TouchBoardButton {
public:
    static void describe(engine::ClassBuilder<RateLater>& b);

protected:
    void act() override;
};

}  // namespace game
