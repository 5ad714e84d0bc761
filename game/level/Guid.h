#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// A help card that goes away when tapped ("OnPress_IE").
class Guid : public engine::Behaviour {
public:
    engine::Object* guid = nullptr;  // the card itself

    static void describe(engine::ClassBuilder<Guid>& b);
    void OnPress_IE(int touchId);
};

}  // namespace game
