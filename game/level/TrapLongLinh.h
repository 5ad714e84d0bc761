#pragma once
#include "engine/core/Behaviour.h"

namespace game {

class NinjaHooks;

// The spearman inside a cage: he laughs as it shuts and, at the thrust of his
// animation, runs the caged ninja through.
class TrapLongLinh : public engine::Behaviour {
public:
    engine::Transform* dauGiao = nullptr;  // the spear tip
    NinjaHooks* playerScript = nullptr;    // found at set-up

    static void describe(engine::ClassBuilder<TrapLongLinh>& b);
    void start() override;
    void Hehe();
    void Xien();
};

}  // namespace game
