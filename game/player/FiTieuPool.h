#pragma once
#include "engine/core/Behaviour.h"
#include <vector>

namespace game {

// Pre-placed shurikens, one set per direction, handed out in strict rotation
// whether or not one is still flying.
class FiTieuPool : public engine::Behaviour {
public:
    std::vector<engine::Transform*> FiL;
    std::vector<engine::Transform*> FiR;
    engine::Transform* GoldFiL = nullptr;
    engine::Transform* GoldFiR = nullptr;
    int l = 0;
    int r = 0;

    static void describe(engine::ClassBuilder<FiTieuPool>& b);
    engine::Transform* GetFiL();
    engine::Transform* GetFiR();

private:
    static engine::Transform* next(std::vector<engine::Transform*>& set, int& index);
};

}  // namespace game
