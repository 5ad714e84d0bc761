/*
 * Steps the registered emitters whose objects are active, and skips frames with no positive time
 * delta.
 */
#include "engine/particles/EmitterSystem.h"
#include "engine/core/Object.h"
#include "engine/particles/ParticleEmitter.h"

namespace engine {

void EmitterSystem::afterUpdate(Scene&, float dt) {
    if (dt <= 0.0f) return;
    for (ParticleEmitter* e : emitters_)
        if (e->object().activeInHierarchy()) e->simulate(dt);
}

}  // namespace engine
