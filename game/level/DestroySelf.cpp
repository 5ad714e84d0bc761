/*
 * Adds up frame time and deactivates the object, without destroying it, once `timeout` is passed.
 */
#include "game/level/DestroySelf.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace game {

void DestroySelf::describe(engine::ClassBuilder<DestroySelf>& b) {
    b.field("timeout", &DestroySelf::timeout)
        .field("time", &DestroySelf::time)
        .operation("SetTimeOut", &DestroySelf::SetTimeOut)
        .operation("ResetTime", &DestroySelf::ResetTime);
}

void DestroySelf::update() {
    time += deltaTime();
    if (time <= timeout) return;
    // Cleared first, so the object's next activation gets a full wait.
    time = 0.0f;
    object().setActive(false);
}

}  // namespace game
