/*
 * Lays the touch controls out from two sources: the usual position, scale and alphas read once at
 * start, and the layout now in force. Each placement is computed afresh from the usual values, so
 * applying layouts repeatedly never piles one change on another. usual_ runs parallel to controls,
 * and its world flag decides whether a control is handled through its ViewAnchor and the camera or
 * through its UiRect and the canvas. Loading, the editor's live view and a change of screen shape
 * all end in apply.
 */
#include "game/player/TouchLayoutHud.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/ViewAnchor.h"
#include "engine/store/Store.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include <algorithm>

namespace game {

void TouchLayoutHud::describe(engine::ClassBuilder<TouchLayoutHud>& b) {
    b.field("controls", &TouchLayoutHud::controls);
}

void TouchLayoutHud::start() {
    // A wrong count only warns: apply stops at the shorter list, while the screen queries use at()
    // and throw for an index that has no control.
    if (controls.size() != TouchLayout::kControls.size())
        engine::log::warn("TouchLayoutHud on '{}': expected {} controls, has {}", object().name(),
                          TouchLayout::kControls.size(), controls.size());
    // Must come before reload, which moves and fades the controls; read afterwards, the altered
    // values would be taken for the usual ones.
    remember();
    reload();
}

void TouchLayoutHud::lateUpdate() {
    // A window turned or resized into the other shape brings that shape's layout.
    if (TouchLayout::aspectOf(screenSize()) != aspect_) reload();
}

glm::vec2 TouchLayoutHud::screenSize() const {
    if (engine::Camera* camera = engine::Camera::main(const_cast<TouchLayoutHud*>(this)->scene()))
        return camera->screenSize();
    return engine::Renderer::screenSizeOf(const_cast<TouchLayoutHud*>(this)->engine());
}

float TouchLayoutHud::viewPixels() const { return engine::Camera::viewportFor(screenSize()).size.y; }

void TouchLayoutHud::remember() {
    usual_.clear();
    for (engine::Object* control : controls) {
        Usual u;
        if (!control) {
            // The blank entry keeps later controls at the same index in both lists.
            usual_.push_back(u);
            continue;
        }
        u.scale = control->transform().localScale();
        if (auto* anchor = control->getComponent<engine::ViewAnchor>()) {
            u.world = true;
            u.position = anchor->offset;
            for (auto* sprite : control->getComponentsInChildren<engine::SpriteRenderer>(true))
                u.alphas.push_back({sprite, sprite->color().a});
        } else if (auto* rect = control->getComponent<engine::UiRect>()) {
            u.position = rect->position();
            for (auto* image : control->getComponentsInChildren<engine::UiImage>(true))
                u.alphas.push_back({image, image->color().a});
        }
        usual_.push_back(u);
    }
}

void TouchLayoutHud::reload() {
    aspect_ = TouchLayout::aspectOf(screenSize());
    // Problems describe the latest load only, so those of the previous shape are dropped first.
    problems_.clear();
    TouchLayout saved = TouchLayout::load(engine().store(), aspect_, problems_);
    for (const auto& problem : problems_) engine::log::warn("touch layout: {}", problem);
    apply(saved);
}

void TouchLayoutHud::apply(const TouchLayout& layout) {
    layout_ = layout;
    for (int i = 0; i < int(std::min(controls.size(), usual_.size())); ++i) place(i, layout.place(i));
}

// Offsets are fractions of the view's height, while size and opacity multiply the usual scale and
// alpha: a sprite at alpha 0.8 with opacity 0.5 shows at 0.4. A control with neither a ViewAnchor
// nor a UiRect is only scaled.
void TouchLayoutHud::place(int i, const TouchControlPlace& p) {
    engine::Object* control = controls[size_t(i)];
    const Usual& u = usual_[size_t(i)];
    if (!control) return;
    control->transform().setLocalScale(u.scale * p.size);
    if (u.world) {
        auto* anchor = control->getComponent<engine::ViewAnchor>();
        engine::Camera* camera = engine::Camera::main(scene());
        // With a view 10 units high, an offset of 0.1 moves the control 1 unit. Without a camera
        // the offset counts as zero and the control stays at its usual place.
        const float unitsPerView = camera ? camera->viewHeight() : 0.0f;
        anchor->offset = u.position + p.offset * unitsPerView;
        anchor->place();
        for (auto& [component, alpha] : u.alphas) {
            auto* sprite = static_cast<engine::SpriteRenderer*>(component);
            engine::Color c = sprite->color();
            c.a = alpha * p.opacity;
            sprite->setColor(c);
        }
    } else if (auto* rect = control->getComponent<engine::UiRect>()) {
        engine::Canvas* canvas = rect->canvas();
        const float pixelsPerReference = canvas ? canvas->scaleFor(engine::Camera::viewportFor(screenSize()).size) : 1.0f;
        // Turns view heights into the canvas's reference pixels: 0.1 of a 1080 pixel view at scale
        // 2 is 0.1 * 1080 / 2 = 54. The lower bound keeps a zero scale from dividing.
        rect->setPosition(u.position + p.offset * (viewPixels() / std::max(pixelsPerReference, 1e-4f)));
        for (auto& [component, alpha] : u.alphas) {
            auto* image = static_cast<engine::UiImage*>(component);
            engine::Color c = image->color();
            c.a = alpha * p.opacity;
            image->setColor(c);
        }
    }
}

glm::vec2 TouchLayoutHud::screenCentre(int i) const {
    engine::Object* control = controls.at(size_t(i));
    if (!control) return {};
    auto& self = const_cast<TouchLayoutHud&>(*this);
    if (usual_.at(size_t(i)).world) {
        engine::Camera* camera = engine::Camera::main(self.scene());
        return camera ? camera->worldToScreen(control->transform().position()) : glm::vec2{};
    }
    const engine::ScreenRect r = engine::UiRect::frameOf(*control, screenSize()).screenBounds();
    return r.origin + r.size * 0.5f;
}

float TouchLayoutHud::screenRadius(int i) const {
    engine::Object* control = controls.at(size_t(i));
    if (!control) return 0.0f;
    auto& self = const_cast<TouchLayoutHud&>(*this);
    if (usual_.at(size_t(i)).world) {
        engine::Camera* camera = engine::Camera::main(self.scene());
        const float s = control->transform().localScale().x;
        // The pad is wide, the jump button round: about the size of their discs.
        const float units = i == TouchLayout::indexOf("pad") ? 2.2f : 1.1f;
        return camera ? units * s * camera->pixelsPerUnit() : 0.0f;
    }
    // The longer side counts, so for an oblong frame the radius reaches past the short sides.
    const engine::ScreenRect r = engine::UiRect::frameOf(*control, screenSize()).screenBounds();
    return std::max(r.size.x, r.size.y) * 0.5f;
}

engine::ScreenRect TouchLayoutHud::screenBox(int i) const {
    engine::Object* control = controls.at(size_t(i));
    if (!control) return {};
    auto& self = const_cast<TouchLayoutHud&>(*this);
    if (!usual_.at(size_t(i)).world) return engine::UiRect::frameOf(*control, screenSize()).screenBounds();
    engine::Camera* camera = engine::Camera::main(self.scene());
    if (!camera) return {};
    const glm::vec2 scale = glm::abs(glm::vec2(control->transform().localScale()));
    // The radius, turned back from pixels to world units, serves when the control has neither a
    // box nor a circle collider. The absolute scale keeps the extents positive for a mirrored
    // control.
    glm::vec2 half(screenRadius(i) / camera->pixelsPerUnit());
    glm::vec2 offset(0.0f);
    if (auto* box = control->getComponent<engine::BoxCollider2D>()) {
        // A 4 by 2 box at scale 1.5 gives half extents of 3 by 1.5.
        half = box->size() * 0.5f * scale;
        offset = box->offset() * scale;
    } else if (auto* circle = control->getComponent<engine::CircleCollider2D>()) {
        // The larger scale is used for both axes, so the box stays square around the circle.
        half = glm::vec2(circle->radius() * std::max(scale.x, scale.y));
        offset = circle->offset() * scale;
    }
    const glm::vec2 centre = camera->worldToScreen(glm::vec2(control->transform().position()) + offset);
    const glm::vec2 halfPixels = half * camera->pixelsPerUnit();
    return {centre - halfPixels, halfPixels * 2.0f};
}

}  // namespace game
