#pragma once
#include "game/meta/StarTree.h"

namespace game {

// The transformation tree: its cooldown and the disguise's length.
class StarTreeTrans : public StarTree {
public:
    int transLevel = 0;
    StarTreeTrans();
    static void describe(engine::ClassBuilder<StarTreeTrans>& b);

protected:
    int& levelField() override { return transLevel; }
};

}  // namespace game
