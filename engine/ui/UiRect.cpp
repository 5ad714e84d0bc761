/*
 * Works out where an interface element lies on the screen. A UiFrame pairs a rectangle in the
 * element's own coordinates with a matrix to screen pixels, and each UiRect derives its frame from
 * its parent's. frameOf chains these from the canvas down, while the hit test and screen bounds
 * use the finished frame.
 */
#include "engine/ui/UiRect.h"
#include "engine/core/Object.h"
#include "engine/data/Codecs.h"
#include "engine/ui/Canvas.h"
#include <algorithm>
#include <cmath>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>
#include <vector>

namespace engine {

glm::vec2 UiFrame::screenPoint(glm::vec2 local) const {
    // The third component of 1 lets the matrix's translation take effect.
    const glm::vec3 p = toScreen * glm::vec3(local, 1.0f);
    return {p.x, p.y};
}

glm::vec2 UiFrame::localPoint(glm::vec2 screen) const {
    const glm::vec3 p = glm::inverse(toScreen) * glm::vec3(screen, 1.0f);
    return {p.x, p.y};
}

std::array<glm::vec2, 4> UiFrame::screenCorners() const {
    return {screenPoint({min.x, min.y}), screenPoint({max.x, min.y}), screenPoint({max.x, max.y}),
            screenPoint({min.x, max.y})};
}

ScreenRect UiFrame::screenBounds() const {
    auto c = screenCorners();
    glm::vec2 lo = c[0], hi = c[0];
    // Turned elements need all four corners, as min and max alone may not be the extremes on
    // screen.
    for (auto& p : c) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo, hi - lo};
}

bool UiFrame::contains(glm::vec2 screen) const {
    // Tested before localPoint, which inverts the matrix and needs a non-zero determinant.
    if (std::abs(glm::determinant(toScreen)) < 1e-12f) return false;  // scaled to nothing
    const glm::vec2 p = localPoint(screen);
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
}

void UiRect::describe(ClassBuilder<UiRect>& b) {
    b.field("anchorMin", &UiRect::anchorMin_)
        .field("anchorMax", &UiRect::anchorMax_)
        .field("pivot", &UiRect::pivot_)
        .field("position", &UiRect::position_)
        .field("size", &UiRect::size_);
}

UiFrame UiRect::frameIn(const UiFrame& parent) const {
    const glm::vec2 parentSize = parent.max - parent.min;
    const glm::vec2 a0 = parent.min + anchorMin_ * parentSize;
    const glm::vec2 a1 = parent.min + anchorMax_ * parentSize;
    // size_ is added to the span between the anchors. In a parent from 0 to 100, anchors 0.25 and
    // 0.75 with size 10, pivot 0.5 and position 0 give a size of 60 around 50, so the element
    // covers 20 to 80.
    const glm::vec2 size = (a1 - a0) + size_;
    const glm::vec2 at = a0 + (a1 - a0) * pivot_ + position_;

    // The object's own rotation and scale turn the element around its pivot.
    const float r = glm::radians(transform().localRotation());
    const glm::vec2 s(transform().localScale());
    const float c = std::cos(r), sn = std::sin(r);
    // glm takes columns: the turned and scaled x axis, the y axis, then the pivot's place in the
    // parent.
    const glm::mat3 local(c * s.x, sn * s.x, 0.0f, -sn * s.y, c * s.y, 0.0f, at.x, at.y, 1.0f);

    UiFrame f;
    f.toScreen = parent.toScreen * local;
    // The pivot is the local origin, so min and max are measured from it.
    f.min = -pivot_ * size;
    f.max = (glm::vec2(1.0f) - pivot_) * size;
    f.scale = parent.scale * std::max(std::abs(s.x), std::abs(s.y));
    return f;
}

UiFrame UiRect::frameOf(const Object& object, glm::vec2 screenSize) {
    std::vector<const Object*> chain;
    const Canvas* root = nullptr;
    for (const Object* o = &object; o; o = o->parent()) {
        // Stops before adding the canvas's own object, whose UiRect, if it has one, plays no part;
        // hitTest likewise starts from rootFrame.
        if ((root = o->getComponent<Canvas>())) break;
        chain.push_back(o);
    }
    UiFrame f = root ? root->rootFrame(screenSize) : Canvas::screenFrame(screenSize);
    // The chain was gathered upwards, so it is walked backwards to apply parents before children.
    // Objects without a UiRect leave the frame as it is.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (const UiRect* rect = (*it)->getComponent<UiRect>()) f = rect->frameIn(f);
    return f;
}

UiFrame UiRect::frame(glm::vec2 screenSize) const { return frameOf(object(), screenSize); }

Canvas* UiRect::canvas() const { return object().getComponentInParent<Canvas>(); }

}  // namespace engine
