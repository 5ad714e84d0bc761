#include "engine/core/Reflection.h"

namespace game {

// The online services' objects (remote configuration and version gate,
// cross-promotion panel, advertising) that scenes can name.
void registerServiceClasses(engine::ClassRegistry& registry) {}

}  // namespace game
