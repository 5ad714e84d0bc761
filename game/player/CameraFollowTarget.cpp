/*
 * Eases the camera's x towards its target on each fixed step, then shifts the background roots by
 * fractions of the distance moved.
 */
#include "game/player/CameraFollowTarget.h"
#include "engine/core/Object.h"
#include <algorithm>

namespace game {

void CameraFollowTarget::describe(engine::ClassBuilder<CameraFollowTarget>& b) {
    b.field("FollowTargetOBJ", &CameraFollowTarget::FollowTargetOBJ)
        .field("FollowSpeed", &CameraFollowTarget::FollowSpeed)
        .field("BackgroundROOTS", &CameraFollowTarget::BackgroundROOTS);
}

void CameraFollowTarget::fixedUpdate() {
    if (!FollowTargetOBJ) return;
    const glm::vec3 old = transform().position();
    // At FollowSpeed 5 and a 0.02 s step this is 0.1, a tenth of the gap; the cap at 1 prevents
    // overshoot.
    const float t = std::clamp(FollowSpeed * deltaTime(), 0.0f, 1.0f);
    const float x = old.x + (FollowTargetOBJ->transform().position().x - old.x) * t;
    transform().setPosition({x, old.y, old.z});

    const glm::vec3 step = transform().position() - old;
    // kParallax has six entries, so further roots stay put.
    const std::size_t roots = std::min<std::size_t>(BackgroundROOTS.size(), 6);
    for (std::size_t i = 0; i < roots; ++i) {
        engine::Transform& root = BackgroundROOTS[i]->transform();
        root.setLocalPosition(root.localPosition() + step * kParallax[i]);
    }
}

}  // namespace game
