/*
 * Each activation starts a routine that polls the object's emitter; an object without one is never
 * ended here.
 */
#include "game/level/AutoDestruct.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/particles/ParticleEmitter.h"
namespace game {

void AutoDestruct::onEnable() {
    if (auto* emitter = object().getComponent<engine::ParticleEmitter>()) startRoutine(watch(*emitter));
}

engine::Routine AutoDestruct::watch(engine::ParticleEmitter& emitter) {
    for (;;) {
        co_await engine::wait::seconds(kCheckInterval);
        if (emitter.isAlive(true)) continue;
        if (Deactive) object().setActive(false);
        else scene().destroy(object());
        // The watch ends with the effect; a pooled object gets a new one from onEnable.
        co_return;
    }
}

}  // namespace game
