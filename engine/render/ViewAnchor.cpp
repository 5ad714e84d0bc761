/*
 * Turns an anchor in -1..1 into a world position from the main camera's current view, redone at
 * start and on each late update, so other changes to the object's x or y are overwritten.
 */
#include "engine/render/ViewAnchor.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/SafeArea.h"
#include <glm/common.hpp>

namespace engine {

void ViewAnchor::describe(ClassBuilder<ViewAnchor>& b) {
    b.field("anchor", &ViewAnchor::anchor).field("offset", &ViewAnchor::offset).field("safeArea", &ViewAnchor::safeArea);
}

void ViewAnchor::place() {
    Camera* camera = Camera::main(scene());
    // Without a main camera the object stays where it is.
    if (!camera) return;
    const glm::vec3 centre = camera->transform().position();
    glm::vec2 at = glm::vec2(centre) + anchor * glm::vec2(camera->viewWidth() * 0.5f, camera->viewHeight() * 0.5f);
    if (safeArea) {
        // Between the usable rectangle's bottom-left and top-right corners, in the world.
        const ScreenRect safe = SafeArea::rectOf(engine(), camera->screenSize());
        const glm::vec2 low = camera->screenToWorld({safe.origin.x, safe.origin.y + safe.size.y});
        const glm::vec2 high = camera->screenToWorld({safe.origin.x + safe.size.x, safe.origin.y});
        // Maps -1..1 to a blend of 0..1: 0 lands midway between the corners.
        at = glm::mix(low, high, (anchor + 1.0f) * 0.5f);
    }
    at += offset;
    transform().setPosition({at, transform().position().z});
}

}  // namespace engine
