#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>

namespace engine {

// A rectangle of the screen in pixels, origin at the top-left, y down.
struct ScreenRect {
    glm::vec2 origin{0.0f};
    glm::vec2 size{0.0f};
    bool contains(glm::vec2 p) const {
        return p.x >= origin.x && p.y >= origin.y && p.x < origin.x + size.x && p.y < origin.y + size.y;
    }
    bool operator==(const ScreenRect&) const = default;
};

// The view of the world. It always shows `viewHeight` world units from the
// bottom to the top of the view, centred on its object, and as much width as
// the screen's aspect ratio gives: 4:3 shows the least, 21:9 the most. Screens
// outside that range keep the nearest ratio with black bars (at the sides of a
// wider screen, above and below a narrower one); the interface sits inside the
// same view rectangle. The camera's world rotation turns the view; its scale
// is ignored. The main camera is the first active one.
class Camera : public Component {
public:
    static constexpr float kMinAspect = 4.0f / 3.0f;
    static constexpr float kMaxAspect = 21.0f / 9.0f;

    static void describe(ClassBuilder<Camera>& b);

    // The first camera on an active object, or null.
    static Camera* main(Scene& scene);
    // Where on a screen of this size the game is drawn.
    static ScreenRect viewportFor(glm::vec2 screenSize);

    float viewHeight() const { return viewHeight_; }
    void setViewHeight(float units) { viewHeight_ = units; }
    Color backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(Color c) { backgroundColor_ = c; }

    // The screen in pixels: the renderer's, or the size set here (tests, tools).
    glm::vec2 screenSize() const;
    void setScreenSize(std::optional<glm::vec2> size) { screenOverride_ = size; }
    ScreenRect viewport() const { return viewportFor(screenSize()); }
    // World units shown across the view, for the current screen.
    float viewWidth() const;
    float pixelsPerUnit() const;

    glm::vec2 worldToScreen(glm::vec2 world) const;
    glm::vec2 worldToScreen(glm::vec3 world) const { return worldToScreen(glm::vec2(world)); }
    glm::vec2 screenToWorld(glm::vec2 screen) const;
    // World to screen pixels as a 2D affine matrix.
    glm::mat3 worldToScreenMatrix() const;

    void attached() override;
    void detached() override;

private:
    float viewHeight_ = 12.0f;
    Color backgroundColor_{0.11f, 0.1f, 0.14f, 1.0f};
    std::optional<glm::vec2> screenOverride_;
};

}  // namespace engine
