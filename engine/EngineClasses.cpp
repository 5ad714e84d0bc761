/*
 * Fills a class registry with the engine's component classes by calling one register function per
 * module.
 */
#include "engine/EngineClasses.h"
#include "engine/core/Reflection.h"

namespace engine {

// Declared by hand, without a header: a parameter changed in a module's definition must be changed
// here too, or linking fails.
void registerPhysicsClasses(ClassRegistry& registry);
void registerRenderClasses(ClassRegistry& registry);
void registerAnimClasses(ClassRegistry& registry);
void registerAudioClasses(ClassRegistry& registry);
void registerUiClasses(ClassRegistry& registry);
void registerParticlesClasses(ClassRegistry& registry);

void registerEngineClasses(ClassRegistry& registry) {
    registerPhysicsClasses(registry);
    registerRenderClasses(registry);
    registerAnimClasses(registry);
    registerAudioClasses(registry);
    registerParticlesClasses(registry);
    registerUiClasses(registry);
}

}  // namespace engine
