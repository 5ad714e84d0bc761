#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// The falling body of a cage: its first landing is heard.
class TrapLongCaiLong : public engine::Behaviour {
public:
    bool sended = false;

    static void describe(engine::ClassBuilder<TrapLongCaiLong>&) {}
    void onCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game
