/*
 * Maps between world units and screen pixels for a scene's cameras and picks the one in charge.
 * Cameras add themselves to a per-scene list on attach and leave it on detach, and main() searches
 * that list. The conversions all start from viewport(): its height and viewHeight_ give the pixels
 * per unit, which worldToScreenMatrix() combines with the camera's pose. Both point conversions
 * use that one matrix, so they stay inverses of each other.
 */
#include "engine/render/Camera.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneSystem.h"
#include "engine/data/Codecs.h"
#include "engine/render/Renderer.h"
#include <algorithm>
#include <cmath>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>
#include <vector>

namespace engine {

namespace {
// The scene's cameras in the order they entered it.
struct CameraList : SceneSystem {
    explicit CameraList(Scene&) {}
    std::vector<Camera*> cameras;
};
}  // namespace

void Camera::describe(ClassBuilder<Camera>& b) {
    b.field("viewHeight", &Camera::viewHeight_).field("backgroundColor", &Camera::backgroundColor_);
}

void Camera::attached() { scene().system<CameraList>().cameras.push_back(this); }

void Camera::detached() { std::erase(scene().system<CameraList>().cameras, this); }

// The camera attached earliest wins among those active and not destroyed; the result is null if
// there is none, so callers must check.
Camera* Camera::main(Scene& scene) {
    auto* list = scene.findSystem<CameraList>();
    if (!list) return nullptr;
    for (Camera* c : list->cameras)
        if (c->object().activeInHierarchy() && !c->object().isDestroyed()) return c;
    return nullptr;
}

// Keeps the view's aspect within limits by centring bars at the sides or at top and bottom. If
// kMaxAspect were 2, a 1000 x 400 screen would get a view 800 wide starting at x = 100. Rounding
// and flooring keep the edges on whole pixels.
ScreenRect Camera::viewportFor(glm::vec2 screen) {
    if (screen.x <= 0.0f || screen.y <= 0.0f) return {};
    const float aspect = screen.x / screen.y;
    if (aspect > kMaxAspect) {
        const float w = std::round(screen.y * kMaxAspect);
        return {{std::floor((screen.x - w) * 0.5f), 0.0f}, {w, screen.y}};
    }
    if (aspect < kMinAspect) {
        const float h = std::round(screen.x / kMinAspect);
        return {{0.0f, std::floor((screen.y - h) * 0.5f)}, {screen.x, h}};
    }
    return {{0.0f, 0.0f}, screen};
}

glm::vec2 Camera::screenSize() const {
    if (screenOverride_) return *screenOverride_;
    return Renderer::screenSizeOf(engine());
}

float Camera::viewWidth() const {
    const ScreenRect v = viewport();
    // Without a usable viewport a 16:9 view is assumed, so a viewHeight_ of 9 gives 16.
    return v.size.y > 0.0f ? viewHeight_ * v.size.x / v.size.y : viewHeight_ * 16.0f / 9.0f;
}

float Camera::pixelsPerUnit() const {
    const ScreenRect v = viewport();
    // A view 720 pixels high showing 10 units gives 72; the fallback of 1 avoids dividing by zero.
    return viewHeight_ > 0.0f ? v.size.y / viewHeight_ : 1.0f;
}

glm::mat3 Camera::worldToScreenMatrix() const {
    const ScreenRect v = viewport();
    const float ppu = pixelsPerUnit();
    const glm::vec3 eye = transform().position();
    // Negated because the view turns the world opposite to the camera.
    const float r = glm::radians(-transform().rotation());
    const float c = std::cos(r), s = std::sin(r);
    // Column-major: undo the camera's pose, scale to pixels, flip y, centre in the view.
    const glm::mat3 view(c, s, 0.0f, -s, c, 0.0f, -(c * eye.x - s * eye.y), -(s * eye.x + c * eye.y), 1.0f);
    const glm::vec2 centre = v.origin + v.size * 0.5f;
    const glm::mat3 toPixels(ppu, 0.0f, 0.0f, 0.0f, -ppu, 0.0f, centre.x, centre.y, 1.0f);
    // The right-hand matrix acts first. For an unrotated camera at (3, 2) with 100 pixels per
    // unit, the point (4, 3) becomes (1, 1) in view space, then lands 100 pixels right of the
    // centre and 100 above it, where y is smaller.
    return toPixels * view;
}

glm::vec2 Camera::worldToScreen(glm::vec2 world) const {
    const glm::vec3 p = worldToScreenMatrix() * glm::vec3(world, 1.0f);
    return {p.x, p.y};
}

glm::vec2 Camera::screenToWorld(glm::vec2 screen) const {
    // Inverting needs a non-zero pixelsPerUnit(), so the viewport must have some height.
    const glm::vec3 p = glm::inverse(worldToScreenMatrix()) * glm::vec3(screen, 1.0f);
    return {p.x, p.y};
}

}  // namespace engine
