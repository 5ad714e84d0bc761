#pragma once
#include "engine/core/Behaviour.h"
#include <string>
#include <vector>

namespace game {

// Developer switch: placed in a scene, it opens every level of its worlds with
// three scrolls each when created. The first world of the list stands for the
// boss level (Boss1); the others open levels 1-15. Nothing is committed: the
// next commit of the game (or quitting) keeps it.
class waigua : public engine::Behaviour {
public:
    std::vector<std::string> worlds{"Boss", "Nui", "Rung", "Truc"};

    static void describe(engine::ClassBuilder<waigua>& b);
    void awake() override;
};

}  // namespace game
