/*
 * Routes each frame's touches to buttons and sliders. A new touch is hit-tested against the
 * canvases from the top down, and what it lands on is remembered in touches_ under the touch's
 * index. Later phases of that touch go to the remembered element wherever the finger has moved,
 * until it ends, is cancelled or drops out of the list. The button or slider keeps its own record
 * of the touch holding it, and that record is checked before it is dragged or let go.
 */
#include "engine/ui/Ui.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSlider.h"
#include <algorithm>

namespace engine {

namespace {

// The topmost element under the point in this object's subtree, children over parents.
Ui::Hit hitTree(Object& o, const UiFrame& frame, glm::vec2 point) {
    const auto& children = o.transform().children();
    // Backwards, so the last sibling wins. A child is tried even when the point is outside its
    // parent's rectangle.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        Object& c = (*it)->object();
        // A nested canvas is skipped because hitTest starts a separate walk from each canvas in
        // its list.
        if (!c.activeInHierarchy() || c.isDestroyed() || c.getComponent<Canvas>()) continue;
        const UiRect* rect = c.getComponent<UiRect>();
        // A child without a UiRect passes its parent's frame on unchanged.
        if (Ui::Hit h = hitTree(c, rect ? rect->frameIn(frame) : frame, point)) return h;
    }
    auto* button = o.getComponent<UiButton>();
    auto* slider = o.getComponent<UiSlider>();
    auto* image = o.getComponent<UiImage>();
    const bool takesTouches = button || slider || (image && image->blocksTouches());
    if (takesTouches && frame.contains(point)) return {&o, button, slider};
    return {};
}

}  // namespace

void Ui::afterUpdate(Scene& scene, float) {
    Engine& engine = scene.engine();
    handleTouches(engine.service<Input>().touches(), Renderer::screenSizeOf(engine));
}

Ui::Hit Ui::hitTest(glm::vec2 point, glm::vec2 screenSize) const {
    // Sorts a copy, so canvases_ keeps the order of adding. The stable sort lets that order settle
    // ties: with sort orders 0, 5, 5 the third canvas is tried first, then the second, then the
    // first.
    std::vector<Canvas*> order = canvases_;
    std::stable_sort(order.begin(), order.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder() < b->sortOrder(); });
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Object& root = (*it)->object();
        if (!root.activeInHierarchy() || root.isDestroyed()) continue;
        if (Hit h = hitTree(root, (*it)->rootFrame(screenSize), point)) return h;
    }
    return {};
}

bool Ui::isPointerOverUi(glm::vec2 point) const {
    return bool(hitTest(point, Renderer::screenSizeOf(scene_.engine())));
}

bool Ui::touchOnUi(int index) const { return touches_.contains(index); }

void Ui::handleTouches(const std::vector<Touch>& touches, glm::vec2 screenSize) {
    // A touch that vanished without ending lets go of what it held.
    for (auto it = touches_.begin(); it != touches_.end();) {
        const bool listed = std::any_of(touches.begin(), touches.end(), [&](const Touch& t) { return t.index == it->first; });
        if (listed) {
            ++it;
            continue;
        }
        // With ended false the empty position is not looked at and no click can follow.
        finished(it->first, it->second, false, {}, screenSize);
        it = touches_.erase(it);
    }
    for (const Touch& t : touches) {
        if (t.phase == TouchPhase::Began) {
            began(t, screenSize);
            continue;
        }
        auto it = touches_.find(t.index);
        // A touch that began off the interface has no entry and stays ignored, even if it slides
        // over a button.
        if (it == touches_.end()) continue;
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled) {
            finished(t.index, it->second, t.phase == TouchPhase::Ended, t.position, screenSize);
            touches_.erase(it);
        } else if (UiSlider* s = it->second.slider.get(); s && s->draggedBy() == t.index) {
            // The frame is worked out anew each time, so the value stays right if the slider moves
            // under the finger.
            s->drag(UiSlider::valueAt(UiRect::frameOf(s->object(), screenSize), t.position));
        }
    }
}

void Ui::began(const Touch& t, glm::vec2 screenSize) {
    // A stale entry of a reused index goes first.
    if (auto old = touches_.find(t.index); old != touches_.end()) {
        finished(t.index, old->second, false, {}, screenSize);
        touches_.erase(old);
    }
    Hit hit = hitTest(t.position, screenSize);
    if (!hit) return;
    Held held;
    if (hit.button && hit.button->press(t.index)) held.button = hit.button;
    if (hit.slider &&
        hit.slider->beginDrag(t.index, UiSlider::valueAt(UiRect::frameOf(*hit.object, screenSize), t.position)))
        held.slider = hit.slider;
    // Stored even when nothing is held, as with a blocking image or a button that refused the
    // press, so touchOnUi still reports the touch.
    touches_[t.index] = held;
}

void Ui::finished(int index, Held& held, bool ended, glm::vec2 position, glm::vec2 screenSize) {
    // The button may have been released meanwhile and pressed by another touch, so only the touch
    // that still holds it may release it.
    if (UiButton* b = held.button.get(); b && b->pressedBy() == index) {
        const bool inside = ended && UiRect::frameOf(b->object(), screenSize).contains(position);
        b->release(inside);
    }
    if (UiSlider* s = held.slider.get(); s && s->draggedBy() == index) s->endDrag();
}

}  // namespace engine
