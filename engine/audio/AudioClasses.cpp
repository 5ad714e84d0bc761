#include "engine/audio/AudioSource.h"
#include "engine/core/Reflection.h"

namespace engine {

// The audio module's component classes that data can name.
void registerAudioClasses(ClassRegistry& registry) {
    registry.add<AudioSource>("AudioSource");
}

}  // namespace engine
