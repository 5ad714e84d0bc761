#pragma once
#include "engine/core/Object.h"
#include "engine/physics/PhysicsWorld.h"
#include <cmath>

namespace game::trap {

// How far, horizontally and both ends included, the flame jets, the proximity
// sound and the storm cloud reach; the lightning beam reaches a little farther.
constexpr float kReach = 20.0f;
constexpr float kBeamReach = 23.0f;

inline bool withinReach(float trapX, float ninjaX, float reach) { return std::abs(trapX - ninjaX) <= reach; }

// The ninja struck by a ray: the collider's object when it is tagged "Player",
// or the ninja a part of it belongs to (its pickup collector shares its layer
// and is wider than its body, so a ray often meets that first).
inline engine::Object* ninjaStruck(const engine::RaycastHit& hit) {
    for (engine::Object* o = hit.object; o; o = o->parent())
        if (o->compareTag("Player")) return o;
    return nullptr;
}

}  // namespace game::trap
