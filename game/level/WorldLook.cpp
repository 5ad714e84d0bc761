#include "game/level/WorldLook.h"
#include "engine/core/Object.h"

namespace game {

void WorldLook::awake() {
    for (engine::Transform* child : transform().children()) child->object().setActive(child->object().name() == world);
}

}  // namespace game
