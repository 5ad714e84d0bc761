#pragma once
#include "game/meta/StarTree.h"

namespace game {

// The shuriken tree: critical chance.
class StarTreeFi : public StarTree {
public:
    int fiLevel = 0;
    StarTreeFi();
    static void describe(engine::ClassBuilder<StarTreeFi>& b);

protected:
    int& levelField() override { return fiLevel; }
};

}  // namespace game
