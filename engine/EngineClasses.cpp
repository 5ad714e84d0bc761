#include "engine/EngineClasses.h"
#include "engine/core/Reflection.h"

namespace engine {

void registerEngineClasses(ClassRegistry& registry) {
    (void)registry;
}

}  // namespace engine
