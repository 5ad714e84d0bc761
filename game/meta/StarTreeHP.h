#pragma once
#include "game/meta/StarTree.h"

namespace game {

// The life and shield tree.
class StarTreeHP : public StarTree {
public:
    int hpLevel = 0;
    StarTreeHP();
    static void describe(engine::ClassBuilder<StarTreeHP>& b);

protected:
    int& levelField() override { return hpLevel; }
};

}  // namespace game
