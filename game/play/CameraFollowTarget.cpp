/*
 * Moves the camera in fixed steps towards its target. Each move goes through insideBounds for the
 * allowed x and then moveTo, which also shifts the backgrounds, so the camera and its layers stay
 * in step.
 */
#include "game/play/CameraFollowTarget.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include <algorithm>
#include <cmath>

namespace game {

void CameraFollowTarget::describe(engine::ClassBuilder<CameraFollowTarget>& b) {
    b.field("FollowTargetOBJ", &CameraFollowTarget::FollowTargetOBJ)
        .field("FollowSpeed", &CameraFollowTarget::FollowSpeed)
        .field("BackgroundROOTS", &CameraFollowTarget::BackgroundROOTS)
        .field("viewLeft", &CameraFollowTarget::viewLeft)
        .field("viewRight", &CameraFollowTarget::viewRight)
        .field("viewBottom", &CameraFollowTarget::viewBottom);
}

void CameraFollowTarget::start() {
    const auto* camera = object().getComponent<engine::Camera>();
    // An infinite viewBottom means unset. With -3 and a view 10 high, the camera's y becomes 2.
    if (camera && std::isfinite(viewBottom)) {
        glm::vec3 p = transform().position();
        p.y = viewBottom + camera->viewHeight() * 0.5f;
        transform().setPosition(p);
    }
    // The first frame already keeps to the bounds.
    moveTo(insideBounds(transform().position().x));
}

void CameraFollowTarget::fixedUpdate() {
    if (!FollowTargetOBJ) return;
    const float old = transform().position().x;
    // The share of the gap closed in this step: speed 5 over 0.02 s gives 0.1. The cap at 1
    // prevents overshooting the target.
    const float t = std::clamp(FollowSpeed * deltaTime(), 0.0f, 1.0f);
    moveTo(insideBounds(old + (FollowTargetOBJ->transform().position().x - old) * t));
}

float CameraFollowTarget::insideBounds(float x) const {
    // The view's width follows the screen's shape, so it is asked for every time.
    const auto* camera = object().getComponent<engine::Camera>();
    const float half = camera ? camera->viewWidth() * 0.5f : 0.0f;
    const float lowest = viewLeft + half, highest = viewRight - half;
    // Also keeps std::clamp valid, which needs low <= high. Bounds 0 to 10 with a half width of 6
    // give 6 > 4, so x is 5.
    if (lowest > highest) return (viewLeft + viewRight) * 0.5f;
    return std::clamp(x, lowest, highest);
}

void CameraFollowTarget::moveTo(float x) {
    const glm::vec3 old = transform().position();
    transform().setPosition({x, old.y, old.z});

    const glm::vec3 step = transform().position() - old;
    // Roots beyond the sixth have no fraction in kParallax and stay still.
    const std::size_t roots = std::min<std::size_t>(BackgroundROOTS.size(), 6);
    for (std::size_t i = 0; i < roots; ++i) {
        engine::Transform& root = BackgroundROOTS[i]->transform();
        root.setLocalPosition(root.localPosition() + step * kParallax[i]);
    }
}

}  // namespace game
