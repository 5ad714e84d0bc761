#include "engine/core/Reflection.h"
#include "engine/particles/ParticleEmitter.h"

namespace engine {

// The particles module's component classes that data can name.
void registerParticlesClasses(ClassRegistry& registry) {
    registry.add<ParticleEmitter>("ParticleEmitter");
}

}  // namespace engine
