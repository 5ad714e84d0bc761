#include "engine/core/Reflection.h"

namespace engine {

// The ui module's component classes that data can name.
void registerUiClasses(ClassRegistry& registry) {
    (void)registry;
}

}  // namespace engine
