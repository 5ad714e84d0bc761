/*
 * Walks the object's children once, on awake, showing the looks named `world` and hiding the other
 * known ones; `world` must be set before then.
 */
#include "game/level/WorldLook.h"
#include "engine/core/Object.h"
#include <algorithm>
#include <array>
#include <string_view>

namespace game {

namespace {
constexpr std::array<std::string_view, 4> kWorlds = {"truc", "rung", "nui", "boss"};
}

bool WorldLook::isLook(const std::string& name) {
    return std::find(kWorlds.begin(), kWorlds.end(), name) != kWorlds.end();
}

void WorldLook::awake() { wear(transform()); }

void WorldLook::wear(engine::Transform& parent) {
    for (engine::Transform* child : parent.children()) {
        const std::string& name = child->object().name();
        // The walk does not go below a look, so one nested inside another keeps its own active
        // flag.
        if (isLook(name))
            child->object().setActive(name == world);
        else
            wear(*child);
    }
}

}  // namespace game
