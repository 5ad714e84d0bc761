/*
 * Scrolls a strip of buttons inside a window and fades those that cross its edges. Each update
 * takes touches first, then the wheel, and fades last, so the fade matches the strip's final
 * position in that frame. Every move goes through moveBy(), which clamps to range(). A drag, a
 * wheel turn or reveal() also stops the MainSlideLevels found among the parents, if there is one.
 */
#include "game/meta/LevelStrip.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/meta/MainSlideLevels.h"
#include <algorithm>
#include <cmath>

namespace game {

void LevelStrip::describe(engine::ClassBuilder<LevelStrip>& b) {
    b.field("content", &LevelStrip::content)
        .field("fade", &LevelStrip::fade)
        .field("wheelStep", &LevelStrip::wheelStep)
        .field("dragThreshold", &LevelStrip::dragThreshold);
}

void LevelStrip::awake() { slide_ = object().getComponentInParent<MainSlideLevels>(); }

// Forgets the finger, so a strip hidden in mid-drag does not wait for a touch whose end it never
// saw.
void LevelStrip::onDisable() {
    touch_ = -1;
    dragging_ = false;
}

glm::vec2 LevelStrip::range() const {
    const auto* window = object().getComponent<engine::UiRect>();
    if (!content || !window) return glm::vec2(0.0f);
    // The strip's left edge sits at its x (pivot on the left, anchored at the window's centre).
    const float half = window->size().x * 0.5f, width = content->size().x;
    if (width <= 2.0f * half) return glm::vec2(-width * 0.5f);
    // With a window 800 wide and a strip of 2000, x runs from -1600 (right ends meet) to -400
    // (left ends meet). A strip of 600 fits, so the line above returns -300 for both ends and
    // keeps it centred.
    return {half - width, -half};
}

void LevelStrip::moveBy(float dx) {
    if (!content) return;
    const glm::vec2 r = range();
    content->setPosition({std::clamp(content->position().x + dx, r.x, r.y), content->position().y});
}

void LevelStrip::reveal(const engine::Object& button) {
    const auto* window = object().getComponent<engine::UiRect>();
    const auto* rect = button.getComponent<engine::UiRect>();
    if (!content || !window || !rect) return;
    // The margin is a quarter of the fade width. With a half width of 400 and fade 90 the limit is
    // 377.5, so a button reaching to 440 moves the strip by -62.5, unless the strip's end stops it
    // sooner.
    const float half = window->size().x * 0.5f - fade * 0.25f;
    const float centre = content->position().x + rect->position().x, extent = rect->size().x * 0.5f;
    if (centre - extent < -half) moveBy(-half - (centre - extent));
    else if (centre + extent > half) moveBy(half - (centre + extent));
    stopSlide();
}

void LevelStrip::update() {
    followTouches();
    followWheel();
    fadeButtons();
}

void LevelStrip::stopSlide() {
    if (slide_) slide_->StopSlide();
}

void LevelStrip::followTouches() {
    auto& input = engine().service<engine::Input>();
    const glm::vec2 screen = engine::Renderer::screenSizeOf(engine());
    const engine::UiFrame frame = engine::UiRect::frameOf(object(), screen);
    for (const engine::Touch& t : input.touches()) {
        // Only one finger is followed: while touch_ is set, a second one landing on the window is
        // ignored.
        if (t.phase == engine::TouchPhase::Began && touch_ < 0 && frame.contains(t.position)) {
            touch_ = t.index;
            travelled_ = 0.0f;
            dragging_ = false;
            continue;
        }
        if (t.index != touch_) continue;
        if (t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Cancelled) {
            touch_ = -1;
            dragging_ = false;
            continue;
        }
        // Adds up the path, not the net distance: 15 pixels left and 15 back make 30, which passes
        // the default threshold of 24.
        travelled_ += std::abs(t.delta.x);
        if (!dragging_ && travelled_ > dragThreshold) {
            dragging_ = true;
            stopSlide();
            letGoOfButtons();
        }
        // Touch movement is in screen pixels and the strip's position in layout units, so at scale
        // 2 a 30 pixel move shifts it by 15. The lower bound prevents a division by zero.
        if (dragging_) moveBy(t.delta.x / std::max(frame.scale, 1e-6f));
    }
}

void LevelStrip::letGoOfButtons() {
    // The finger is moving the strip, not tapping: whatever it pressed lets go without a click.
    if (!content) return;
    for (engine::UiButton* b : content->object().getComponentsInChildren<engine::UiButton>())
        if (b->pressed()) {
            // Switching the button off and on drops its press. This also enables a faded button
            // for a moment, but fadeButtons() sets the flag again later in the same update.
            b->setInteractable(false);
            b->setInteractable(true);
        }
}

void LevelStrip::followWheel() {
    auto& input = engine().service<engine::Input>();
    const glm::vec2 wheel = input.mouseWheel();
    if (wheel == glm::vec2(0.0f)) return;
    const glm::vec2 screen = engine::Renderer::screenSizeOf(engine());
    if (!engine::UiRect::frameOf(object(), screen).contains(input.mousePosition())) return;
    stopSlide();
    // Away from the player or to the left shows the earlier levels.
    moveBy((wheel.y - wheel.x) * wheelStep);
}

void LevelStrip::fadeButtons() {
    const auto* window = object().getComponent<engine::UiRect>();
    if (!content || !window) return;
    const float half = window->size().x * 0.5f;
    for (engine::Transform* child : content->object().transform().children()) {
        engine::Object& button = child->object();
        const auto* rect = button.getComponent<engine::UiRect>();
        if (!rect) continue;
        const float centre = content->position().x + rect->position().x;
        // How far the button's outer edge lies past the window's edge, negative when inside. With
        // half 400, centre 380 and a button 100 wide it is 30, so at fade 90 alpha is about 0.67
        // and the button still takes touches; at 45 alpha is 0.5 and it no longer does.
        const float outside = std::abs(centre) + rect->size().x * 0.5f - half;
        const float alpha = std::clamp(1.0f - outside / std::max(fade, 1.0f), 0.0f, 1.0f);
        applyAlpha(button, alpha);
        if (auto* b = button.getComponent<engine::UiButton>()) b->setInteractable(alpha > 0.5f);
    }
}

void LevelStrip::applyAlpha(engine::Object& o, float alpha) {
    for (engine::UiImage* image : o.getComponents<engine::UiImage>()) {
        // The alpha found on first sight is kept as the base. Multiplying the current colour
        // instead would compound every frame: 0.8 at half fade would go to 0.4, then 0.2. An alpha
        // set elsewhere later is therefore overwritten.
        auto [it, fresh] = imageAlpha_.try_emplace(image, image->color().a);
        engine::Color c = image->color();
        c.a = it->second * alpha;
        image->setColor(c);
    }
    for (engine::UiText* text : o.getComponents<engine::UiText>()) {
        auto [it, fresh] = textAlpha_.try_emplace(text, text->color().a);
        engine::Color c = text->color();
        c.a = it->second * alpha;
        text->setColor(c);
    }
    // Children get the same factor on their own base alpha, so labels and icons fade together with
    // the button.
    for (engine::Transform* child : o.transform().children()) applyAlpha(child->object(), alpha);
}

}  // namespace game
