#include "game/level/Trap2.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"

namespace game {

namespace {
constexpr float kReleaseLifetime = 5.0f;
}

void Trap2::onTriggerEnter(engine::Collider& other) {
    // One drop: the loosed object may be gone before the release is.
    if (sprung_ || !other.object().compareTag("Player")) return;
    sprung_ = true;
    if (mainTrap) mainTrap->object().setActive(true);
    if (hanging) hanging->setActive(false);
    scene().destroy(object(), kReleaseLifetime);
}

}  // namespace game
