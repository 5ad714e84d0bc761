#include "engine/core/Reflection.h"

namespace game {

// The bosses and their encounters that maps and templates can name.
void registerBossClasses(engine::ClassRegistry& registry) {}

}  // namespace game
