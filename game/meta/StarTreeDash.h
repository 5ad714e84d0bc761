#pragma once
#include "game/meta/StarTree.h"

namespace game {

// The dash tree; from level 6 on it shows `shield`, and level 7 lets a dash break bear traps.
class StarTreeDash : public StarTree {
public:
    int dashLevel = 0;
    engine::Object* shield = nullptr;
    StarTreeDash();
    static void describe(engine::ClassBuilder<StarTreeDash>& b);

protected:
    int& levelField() override { return dashLevel; }
    engine::Object* levelSixMark() override { return shield; }
};

}  // namespace game
