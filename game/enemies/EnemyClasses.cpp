#include "engine/core/Reflection.h"

namespace game {

// The enemies and their projectiles and bombs that maps and templates can name.
void registerEnemyClasses(engine::ClassRegistry& registry) {}

}  // namespace game
