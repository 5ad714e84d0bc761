#pragma once
#include "game/enemies/LinhBo.h"

namespace game {

// The swordsman: walks up to the ninja and slashes; hurt, it cries out and turns back.
class LinhCamKiem : public LinhBo {
public:
    static void describe(engine::ClassBuilder<LinhCamKiem>& b) {
        b.inherit<LinhBo>().operation("Chem", &LinhCamKiem::Chem);
    }
    void Chem();

protected:
    void wounded() override;
};

}  // namespace game
