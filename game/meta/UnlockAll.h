#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Developer switch: placed in a scene, it opens every level of the numbered
// level list ("1" ... "35") with one star when created.
class UnlockAll : public engine::Behaviour {
public:
    static constexpr int kLevels = 35;

    static void describe(engine::ClassBuilder<UnlockAll>&) {}
    void awake() override;
};

}  // namespace game
