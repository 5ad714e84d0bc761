/*
 * Lays out and paints one tree of interface elements in screen space. While attached, the canvas
 * is registered as a screen layer and with the scene's Ui. Painting builds a root frame from
 * reference pixels to screen pixels, then walks down the children, each UiRect deriving its frame
 * from the one above. The root frame is rebuilt on each paint, so changed settings need no
 * invalidation.
 */
#include "engine/ui/Canvas.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"
#include "engine/render/SafeArea.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include <algorithm>

namespace engine {

void Canvas::describe(ClassBuilder<Canvas>& b) {
    b.field("referenceResolution", &Canvas::referenceResolution_)
        .field("scaleMode", &Canvas::scaleMode_)
        .field("sortOrder", &Canvas::sortOrder_)
        .field("safeArea", &Canvas::safeArea_);
}

void Canvas::attached() {
    scene().system<DrawList>().addScreenLayer(this);
    scene().system<Ui>().addCanvas(this);
}

void Canvas::detached() {
    scene().system<DrawList>().removeScreenLayer(this);
    scene().system<Ui>().removeCanvas(this);
}

float Canvas::scaleFor(glm::vec2 view) const {
    // A reference side below 1 counts as 1, so the divisions stay finite.
    const glm::vec2 ref = glm::max(referenceResolution_, glm::vec2(1.0f));
    const float byWidth = view.x / ref.x, byHeight = view.y / ref.y;
    switch (scaleMode_) {
        case CanvasScale::MatchWidth: return byWidth;
        // With a 1920x1080 reference on a 2400x1080 view the scales are 1.25 and 1: Expand takes
        // 1, Shrink 1.25.
        case CanvasScale::Expand: return std::min(byWidth, byHeight);
        case CanvasScale::Shrink: return std::max(byWidth, byHeight);
        case CanvasScale::MatchHeight: break;
    }
    return byHeight;
}

UiFrame Canvas::rootFrame(glm::vec2 screenSize) const {
    const ScreenRect view = Camera::viewportFor(screenSize);
    // The floor keeps the divisions by s finite when the view is empty.
    const float s = std::max(scaleFor(view.size), 1e-6f);
    UiFrame f;
    // Reference pixels, y up from the view's bottom-left corner, to screen pixels.
    f.toScreen = glm::mat3(s, 0.0f, 0.0f, 0.0f, -s, 0.0f, view.origin.x, view.origin.y + view.size.y, 1.0f);
    f.min = glm::vec2(0.0f);
    f.max = view.size / s;
    f.scale = s;
    if (safeArea_) {
        // The usable rectangle in the same reference pixels (y up from the view's bottom).
        const ScreenRect safe = SafeArea::rectOf(engine(), screenSize);
        const float top = view.origin.y + view.size.y;
        // With the view's bottom at 1080, the usable bottom at 1040 and scale 1, min.y is 40;
        // toScreen still starts at the view's corner.
        f.min = glm::vec2(safe.origin.x - view.origin.x, top - (safe.origin.y + safe.size.y)) / s;
        f.max = glm::vec2(safe.origin.x + safe.size.x - view.origin.x, top - safe.origin.y) / s;
    }
    return f;
}

UiFrame Canvas::screenFrame(glm::vec2 screenSize) {
    UiFrame f;
    f.toScreen = glm::mat3(1.0f, 0.0f, 0.0f, 0.0f, -1.0f, 0.0f, 0.0f, screenSize.y, 1.0f);
    f.max = screenSize;
    return f;
}

void Canvas::paint(Painter& painter) {
    if (!object().activeInHierarchy()) return;
    paintTree(object(), rootFrame(painter.screenSize()), painter);
}

void Canvas::paintTree(Object& o, const UiFrame& frame, Painter& painter) {
    for (auto* image : o.getComponents<UiImage>()) image->paint(painter, frame);
    for (auto* text : o.getComponents<UiText>()) text->paint(painter, frame);
    for (Transform* child : o.transform().children()) {
        Object& c = child->object();
        // A nested canvas is a screen layer itself, so painting it here would draw it twice.
        if (!c.activeInHierarchy() || c.isDestroyed() || c.getComponent<Canvas>()) continue;
        // A child without a UiRect passes the frame on unchanged.
        const UiRect* rect = c.getComponent<UiRect>();
        paintTree(c, rect ? rect->frameIn(frame) : frame, painter);
    }
}

}  // namespace engine
