#pragma once
#include "engine/core/Behaviour.h"
#include <string>

namespace game {

// Scenery that wears its level's world: each child is one look, named after
// the world it belongs to ("truc", "rung", "nui", "boss"), and only the child
// named `world` is shown. The level loader sets `world` from the level list and
// refuses a prop that has no look for its level's world.
class WorldLook : public engine::Behaviour {
public:
    std::string world = "truc";

    static void describe(engine::ClassBuilder<WorldLook>& b) { b.field("world", &WorldLook::world); }
    void awake() override;
};

}  // namespace game
