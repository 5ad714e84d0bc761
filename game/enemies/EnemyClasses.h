#pragma once

namespace engine {
class ClassRegistry;
}

namespace game {

// The enemies' behaviour classes that data can name.
void registerEnemyClasses(engine::ClassRegistry& registry);

}  // namespace game
