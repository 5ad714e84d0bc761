#include "game/player/TouchLayoutEditor.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/store/Store.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/player/TouchLayoutHud.h"
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace game {

namespace {

const char* const kLabels[] = {"Arrow pad", "Jump", "Shuriken", "Dash", "Disguise", "Checkpoint"};

std::string percent(float v) { return std::to_string(int(std::lround(v * 100.0f))) + " %"; }

}  // namespace

void TouchLayoutEditor::describe(engine::ClassBuilder<TouchLayoutEditor>& b) {
    b.field("hud", &TouchLayoutEditor::hud)
        .field("canvas", &TouchLayoutEditor::canvas)
        .field("openDelay", &TouchLayoutEditor::openDelay)
        .field("touchDispatcher", &TouchLayoutEditor::touchDispatcher)
        .field("showWhileEditing", &TouchLayoutEditor::showWhileEditing)
        .field("hideWhileEditing", &TouchLayoutEditor::hideWhileEditing)
        .field("toolbar", &TouchLayoutEditor::toolbar)
        .field("selectedText", &TouchLayoutEditor::selectedText)
        .field("sizeText", &TouchLayoutEditor::sizeText)
        .field("opacityText", &TouchLayoutEditor::opacityText)
        .field("shapeText", &TouchLayoutEditor::shapeText)
        .field("sizeStep", &TouchLayoutEditor::sizeStep)
        .field("opacityStep", &TouchLayoutEditor::opacityStep)
        .field("moveSpeed", &TouchLayoutEditor::moveSpeed)
        .operation("Open", &TouchLayoutEditor::Open)
        .operation("Done", &TouchLayoutEditor::Done)
        .operation("Reset", &TouchLayoutEditor::Reset)
        .operation("SizeUp", &TouchLayoutEditor::SizeUp)
        .operation("SizeDown", &TouchLayoutEditor::SizeDown)
        .operation("OpacityUp", &TouchLayoutEditor::OpacityUp)
        .operation("OpacityDown", &TouchLayoutEditor::OpacityDown)
        .operation("NextControl", &TouchLayoutEditor::NextControl);
}

void TouchLayoutEditor::start() {
    if (canvas && !editing_) canvas->setActive(false);
    auto& request = engine().service<TouchLayoutEditorRequest>();
    if (!request.openAtStart) return;
    request.openAtStart = false;
    returnScene_ = request.returnScene;
    invoke("Open", openDelay);
}

void TouchLayoutEditor::Open() {
    if (editing_) return;
    editing_ = true;
    dragTouch_ = -1;
    if (hud) {
        hud->reload();
        layout_ = hud->layout();
    }
    time().setTimeScale(0.0f);
    setShown(true);
    showLabels();
}

void TouchLayoutEditor::Done() {
    if (!editing_) return;
    if (hud) {
        layout_.save(engine().store(), hud->aspect());
        hud->apply(layout_);
    }
    editing_ = false;
    dragTouch_ = -1;
    setShown(false);
    if (!returnScene_.empty()) {
        time().setTimeScale(1.0f);
        engine().scenes().load(returnScene_);
    }
}

void TouchLayoutEditor::Reset() {
    if (!editing_) return;
    if (hud) TouchLayout::reset(engine().store(), hud->aspect());
    layout_ = TouchLayout{};
    changed();
}

void TouchLayoutEditor::NextControl() {
    selected_ = (selected_ + 1) % int(TouchLayout::kControls.size());
    showLabels();
}

void TouchLayoutEditor::setShown(bool open) {
    if (canvas) canvas->setActive(open);
    if (open) {
        shownBefore_.clear();
        for (engine::Object* o : showWhileEditing)
            if (o) shownBefore_.push_back({o, o->activeSelf()}), o->setActive(true);
    } else {
        for (auto& [o, was] : shownBefore_) o->setActive(was);
        shownBefore_.clear();
    }
    for (engine::Object* o : hideWhileEditing)
        if (o) o->setActive(!open);
    if (touchDispatcher)
        for (auto* b : touchDispatcher->getComponents<engine::Behaviour>())
            if (b->className() == "CameraTouchControl") b->setEnabled(!open);
}

void TouchLayoutEditor::update() {
    if (!editing_) return;
    pointer();
    keys();
}

bool TouchLayoutEditor::overToolbar(glm::vec2 screen) const {
    if (!toolbar || !hud) return false;
    return engine::UiRect::frameOf(*toolbar, hud->screenSize()).contains(screen);
}

int TouchLayoutEditor::controlAt(glm::vec2 screen) const {
    int best = -1;
    float bestDistance = 0.0f;
    for (int i = 0; i < int(TouchLayout::kControls.size()); ++i) {
        const float d = glm::distance(screen, hud->screenCentre(i));
        // A little beyond the disc, so a small control is easy to pick up.
        if (d > hud->screenRadius(i) * 1.25f) continue;
        if (best < 0 || d < bestDistance) best = i, bestDistance = d;
    }
    return best;
}

void TouchLayoutEditor::pointer() {
    if (!hud) return;
    auto& input = engine().service<engine::Input>();
    for (const engine::Touch& touch : input.touches()) {
        if (touch.phase == engine::TouchPhase::Began && dragTouch_ < 0 && !overToolbar(touch.position)) {
            const int hit = controlAt(touch.position);
            if (hit < 0) continue;
            selected_ = hit;
            dragTouch_ = touch.index;
            dragFrom_ = touch.position;
            offsetFrom_ = layout_.place(hit).offset;
            showLabels();
        } else if (touch.index == dragTouch_) {
            const glm::vec2 moved = (touch.position - dragFrom_) / std::max(hud->viewPixels(), 1.0f);
            // Screen y points down, a place's offset up.
            layout_.place(selected_).offset = offsetFrom_ + glm::vec2(moved.x, -moved.y);
            layout_.place(selected_) = TouchLayout::clamped(layout_.place(selected_));
            hud->apply(layout_);
            if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Cancelled) dragTouch_ = -1;
        }
    }
}

void TouchLayoutEditor::keys() {
    auto& input = engine().service<engine::Input>();
    if (input.controlDown("menuPage")) NextControl();
    if (input.controlDown("layoutSmaller")) SizeDown();
    if (input.controlDown("layoutBigger")) SizeUp();
    if (input.controlDown("layoutFainter")) OpacityDown();
    if (input.controlDown("layoutBolder")) OpacityUp();
    glm::vec2 dir{0.0f};
    if (input.control("left")) dir.x -= 1.0f;
    if (input.control("right")) dir.x += 1.0f;
    if (input.control("layoutUp")) dir.y += 1.0f;
    if (input.control("layoutDown")) dir.y -= 1.0f;
    if (dir != glm::vec2(0.0f) && dragTouch_ < 0) {
        TouchControlPlace& p = layout_.place(selected_);
        p.offset += dir * moveSpeed * std::min(time().unscaledDelta(), 0.1f);
        p = TouchLayout::clamped(p);
        if (hud) hud->apply(layout_);
    }
    if (input.controlDown("menuConfirm")) Done();
}

void TouchLayoutEditor::resize(float by) {
    if (!editing_) return;
    TouchControlPlace& p = layout_.place(selected_);
    p.size = std::round((p.size + by) * 100.0f) / 100.0f;
    p = TouchLayout::clamped(p);
    changed();
}

void TouchLayoutEditor::fade(float by) {
    if (!editing_) return;
    TouchControlPlace& p = layout_.place(selected_);
    p.opacity = std::round((p.opacity + by) * 100.0f) / 100.0f;
    p = TouchLayout::clamped(p);
    changed();
}

void TouchLayoutEditor::changed() {
    if (hud) hud->apply(layout_);
    showLabels();
}

void TouchLayoutEditor::showLabels() {
    const TouchControlPlace& p = layout_.place(selected_);
    if (selectedText) selectedText->setText(kLabels[selected_]);
    if (sizeText) sizeText->setText(percent(p.size));
    if (opacityText) opacityText->setText(percent(p.opacity));
    if (shapeText && hud)
        shapeText->setText(std::string("Layout for this ") + TouchLayout::aspectName(hud->aspect()) + " screen");
}

}  // namespace game
