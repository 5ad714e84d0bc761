#include "engine/core/Reflection.h"

namespace engine {

// The particles module's component classes that data can name.
void registerParticlesClasses(ClassRegistry& registry) {
    (void)registry;
}

}  // namespace engine
