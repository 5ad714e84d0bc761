#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// Removes its object a second after it starts.
class AutoDestruc : public engine::Behaviour {
public:
    static constexpr float kLifetime = 1.0f;

    static void describe(engine::ClassBuilder<AutoDestruc>&) {}
    void start() override;
};

}  // namespace game
