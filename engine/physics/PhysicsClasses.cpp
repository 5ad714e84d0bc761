#include "engine/core/Reflection.h"

namespace engine {

// The physics module's component classes that data can name.
void registerPhysicsClasses(ClassRegistry& registry) {
    (void)registry;
}

}  // namespace engine
