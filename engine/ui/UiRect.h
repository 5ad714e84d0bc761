#pragma once
#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include <array>
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

namespace engine {

class Canvas;

// Where one interface element is on the screen: its rectangle in its own
// coordinates (reference pixels, y up, origin at its pivot) and the mapping
// from those to screen pixels.
struct UiFrame {
    glm::mat3 toScreen{1.0f};
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    float scale = 1.0f;  // screen pixels per reference pixel

    glm::vec2 size() const { return max - min; }
    glm::vec2 screenPoint(glm::vec2 local) const;
    glm::vec2 localPoint(glm::vec2 screen) const;
    // Bottom-left, bottom-right, top-right, top-left, in screen pixels.
    std::array<glm::vec2, 4> screenCorners() const;
    // The axis-aligned screen rectangle around the element.
    ScreenRect screenBounds() const;
    bool contains(glm::vec2 screen) const;
};

// An interface element's rectangle inside its parent's. The anchors (0-1 of
// the parent's rectangle) pin the element's corners: equal anchors pin one
// point and `size` is the element's size; anchors apart stretch it with the
// parent and `size` is added to the stretched size (negative for insets).
// `position` moves the pivot from the anchor point; `pivot` (0-1 of the
// element) is what sits there and what the object's rotation and scale turn
// around. All lengths are in the canvas's reference pixels.
class UiRect : public Component {
public:
    static void describe(ClassBuilder<UiRect>& b);

    glm::vec2 anchorMin() const { return anchorMin_; }
    glm::vec2 anchorMax() const { return anchorMax_; }
    void setAnchors(glm::vec2 min, glm::vec2 max) { anchorMin_ = min; anchorMax_ = max; }
    glm::vec2 pivot() const { return pivot_; }
    void setPivot(glm::vec2 p) { pivot_ = p; }
    glm::vec2 position() const { return position_; }
    void setPosition(glm::vec2 p) { position_ = p; }
    glm::vec2 size() const { return size_; }
    void setSize(glm::vec2 s) { size_ = s; }

    // This element's frame inside its parent's.
    UiFrame frameIn(const UiFrame& parent) const;
    // This element's frame on a screen of this size, through its canvas.
    UiFrame frame(glm::vec2 screenSize) const;
    // The frame of any object under a canvas (objects without a UiRect fill their parent).
    static UiFrame frameOf(const Object& object, glm::vec2 screenSize);
    // The canvas this element is drawn by.
    Canvas* canvas() const;

private:
    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 position_{0.0f};
    glm::vec2 size_{100.0f};
};

}  // namespace engine
