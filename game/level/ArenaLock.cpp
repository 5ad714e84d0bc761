/*
 * Active shuts the arena and starts the repeating Look, which counts clear looks in a row and, at
 * kClearLooks, stops itself and opens the way.
 */
#include "game/level/ArenaLock.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace game {

void ArenaLock::describe(engine::ClassBuilder<ArenaLock>& b) {
    b.field("walls", &ArenaLock::walls)
        .field("opens", &ArenaLock::opens)
        .field("radius", &ArenaLock::radius)
        .field("layer", &ArenaLock::layer)
        .operation("Active", &ArenaLock::Active)
        .operation("Look", &ArenaLock::Look);
}

void ArenaLock::Active() {
    // `active` is never cleared, so a second wake-up neither starts another repeat nor shuts an
    // arena already won.
    if (active) return;
    active = true;
    show(walls, true);
    invokeRepeating("Look", kLookInterval, kLookInterval);
}

void ArenaLock::Look() {
    const auto found = scene().system<engine::PhysicsWorld>().overlapCircle(glm::vec2(transform().position()), radius, layer);
    // Looks of clear, occupied, clear, clear count 1, 0, 1, 2, so the arena opens on the fourth.
    clearLooks_ = found.empty() ? clearLooks_ + 1 : 0;
    if (clearLooks_ < kClearLooks) return;
    cancelInvoke("Look");
    done = true;
    show(walls, false);
    show(opens, true);
}

void ArenaLock::show(const std::vector<engine::Transform*>& objects, bool shown) {
    for (engine::Transform* t : objects)
        if (t) t->object().setActive(shown);
}

}  // namespace game
