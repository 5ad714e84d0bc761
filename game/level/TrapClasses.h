#pragma once

namespace engine {
class ClassRegistry;
}

namespace game {

// The traps, the pickups' props and their helpers.
void registerTrapClasses(engine::ClassRegistry& registry);

}  // namespace game
