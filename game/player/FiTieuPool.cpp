/*
 * Hands out placed shurikens in rotation, with a separate index for each direction.
 */
#include "game/player/FiTieuPool.h"

namespace game {

void FiTieuPool::describe(engine::ClassBuilder<FiTieuPool>& b) {
    b.field("FiL", &FiTieuPool::FiL)
        .field("FiR", &FiTieuPool::FiR)
        .field("GoldFiL", &FiTieuPool::GoldFiL)
        .field("GoldFiR", &FiTieuPool::GoldFiR);
}

engine::Transform* FiTieuPool::next(std::vector<engine::Transform*>& set, int& index) {
    if (set.empty()) return nullptr;
    // Wrapped before use, so a set of 3 gives 0, 1, 2, 0, and a set that shrank starts over.
    if (index >= int(set.size())) index = 0;
    return set[index++];
}

engine::Transform* FiTieuPool::GetFiL() { return next(FiL, l); }
engine::Transform* FiTieuPool::GetFiR() { return next(FiR, r); }

}  // namespace game
