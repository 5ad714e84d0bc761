#pragma once

namespace engine {
class ClassRegistry;
}

namespace game {

// The gates and the portal, the tutorials and their cards, and the small
// scenery movers and timed removers.
void registerGateClasses(engine::ClassRegistry& registry);

}  // namespace game
