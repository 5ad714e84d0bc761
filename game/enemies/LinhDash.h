#pragma once
#include "game/enemies/LinhBo.h"

namespace game {

// The silent swordsman: never sleeps, sees through the disguise, keeps the
// ninja in sight anywhere in its stretch and dies only of its wounds (no
// critical hit).
class LinhDash : public LinhBo {
public:
    static void describe(engine::ClassBuilder<LinhDash>& b) { b.inherit<LinhBo>().operation("Chem", &LinhDash::Chem); }
    void Chem() { strike(false); }

protected:
    bool sleeps() const override { return false; }
    bool seesThroughDisguise() const override { return true; }
    bool losesSightBehindCover() const override { return false; }
    bool rollsCritical() const override { return false; }
};

}  // namespace game
