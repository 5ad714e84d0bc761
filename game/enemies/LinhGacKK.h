#pragma once
#include "game/enemies/LinhBo.h"

namespace game {

// The spearman without a shield: charges from one pursuit limit to the other
// and pierces the ninja the moment its spear reaches it.
class LinhGacKK : public LinhBo {
public:
    static void describe(engine::ClassBuilder<LinhGacKK>& b) { b.inherit<LinhBo>(); }

protected:
    Pursuit pursuit() const override { return Pursuit::Charge; }
    bool shout() override;
    void wounded() override;
};

}  // namespace game
