#pragma once
#include "engine/core/Behaviour.h"
#include <string>

namespace engine {
class Transform;
}

namespace game {

// Something that wears its level's world. A look is an object named after the
// world it belongs to ("truc", "rung", "nui", "boss"), anywhere under the
// object, and only the looks named `world` are shown; everything else (the
// colliders, the moving parts that carry a look) is left as it is. The level
// loader sets `world` from the level list and refuses an object that has no
// look for its level's world.
class WorldLook : public engine::Behaviour {
public:
    std::string world = "truc";

    static void describe(engine::ClassBuilder<WorldLook>& b) { b.field("world", &WorldLook::world); }
    static bool isLook(const std::string& name);
    void awake() override;

private:
    void wear(engine::Transform& parent);
};

}  // namespace game
