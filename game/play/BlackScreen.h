#pragma once
#include "engine/core/Behaviour.h"

namespace game {

// On the full-screen black panel: its animation's events hand control back to
// the player through the level play controller once the fade in is over.
class BlackScreen : public engine::Behaviour {
public:
    static void describe(engine::ClassBuilder<BlackScreen>& b);

    void okmen();
    void okmenlv1(int i);
};

}  // namespace game
