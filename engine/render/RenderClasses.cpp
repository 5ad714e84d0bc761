#include "engine/core/Reflection.h"

namespace engine {

// The render module's component classes that data can name.
void registerRenderClasses(ClassRegistry& registry) {
    (void)registry;
}

}  // namespace engine
