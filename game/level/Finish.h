#pragma once
#include "engine/core/Behaviour.h"

namespace game {

class MainEventsLog;

// The finish point: the level is won by walking into it.
class Finish : public engine::Behaviour {
public:
    MainEventsLog* mainEventLogScript = nullptr;
    bool tg = false;

    static void describe(engine::ClassBuilder<Finish>&) {}
    void start() override;
    void onCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game
