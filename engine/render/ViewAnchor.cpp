#include "engine/render/ViewAnchor.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

namespace engine {

void ViewAnchor::describe(ClassBuilder<ViewAnchor>& b) {
    b.field("anchor", &ViewAnchor::anchor).field("offset", &ViewAnchor::offset);
}

void ViewAnchor::place() {
    Camera* camera = Camera::main(scene());
    if (!camera) return;
    const glm::vec3 centre = camera->transform().position();
    const glm::vec2 half{camera->viewWidth() * 0.5f, camera->viewHeight() * 0.5f};
    const glm::vec2 at = glm::vec2(centre) + anchor * half + offset;
    transform().setPosition({at, transform().position().z});
}

}  // namespace engine
