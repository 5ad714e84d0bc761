#pragma once
#include "game/enemies/LinhBo.h"

namespace game {

// The spear guard: walks up to the ninja and thrusts (`Xien`, at the frame of
// the attack clip where the spear is furthest out).
class LinhGacKG : public LinhBo {
public:
    static void describe(engine::ClassBuilder<LinhGacKG>& b) { b.inherit<LinhBo>().operation("Xien", &LinhGacKG::Xien); }
    void Xien();

protected:
    bool shout() override;
};

}  // namespace game
