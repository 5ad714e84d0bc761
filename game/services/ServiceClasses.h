#pragma once

namespace engine {
class ClassRegistry;
}

namespace game {

// The online services' behaviours: remote configuration, version gate, cross-promotion and ads.
void registerServiceClasses(engine::ClassRegistry& registry);

}  // namespace game
