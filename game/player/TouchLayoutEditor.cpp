/*
 * Lets the player drag, resize and fade the touch controls on the live HUD. Open() stops time and
 * takes a working copy, layout_, from the hud; pointer() and keys() change that copy and push it
 * back with hud->apply(). Done() writes the copy to the store, while Reset() deletes the saved key
 * straight away. selected_ is the control being edited; toolbarFocus_ is the toolbar button the
 * keys are on, or -1 when they act on the control; dragTouch_ is the dragging finger, or -1.
 */
#include "game/player/TouchLayoutEditor.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/store/Store.h"
#include "engine/ui/UiBinding.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/player/DeviceControls.h"
#include "game/player/TouchLayoutHud.h"
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace game {

namespace {

// Indexed by selected_, so it must follow the order and length of TouchLayout::kControls: index 2
// is "throw" there and "Shuriken" here.
const char* const kLabels[] = {"Arrow pad", "Jump", "Shuriken", "Dash", "Disguise", "Checkpoint"};

std::string percent(float v) { return std::to_string(int(std::lround(v * 100.0f))) + " %"; }

}  // namespace

void TouchLayoutEditor::describe(engine::ClassBuilder<TouchLayoutEditor>& b) {
    b.field("hud", &TouchLayoutEditor::hud)
        .field("canvas", &TouchLayoutEditor::canvas)
        .field("openDelay", &TouchLayoutEditor::openDelay)
        .field("touchDispatcher", &TouchLayoutEditor::touchDispatcher)
        .field("deviceControls", &TouchLayoutEditor::deviceControls)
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
        .field("pickRing", &TouchLayoutEditor::pickRing)
        .field("ringMargin", &TouchLayoutEditor::ringMargin)
        .field("toolbarButtons", &TouchLayoutEditor::toolbarButtons)
        .field("focusRing", &TouchLayoutEditor::focusRing)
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
    // If Open() has already run before start(), the canvas must stay up.
    if (canvas && !editing_) canvas->setActive(false);
    auto& request = engine().service<TouchLayoutEditorRequest>();
    if (!request.openAtStart) return;
    // Used up here, so a later start() does not open the editor again by itself.
    request.openAtStart = false;
    returnScene_ = request.returnScene;
    invoke("Open", openDelay);
}

void TouchLayoutEditor::Open() {
    // A second Open() would drop unsaved edits and make setShown() record the forced-on states as
    // the ones to restore.
    if (editing_) return;
    editing_ = true;
    dragTouch_ = -1;
    toolbarFocus_ = -1;
    if (hud) {
        hud->reload();
        layout_ = hud->layout();
    }
    time().setTimeScale(0.0f);
    setShown(true);
    showLabels();
    placeRings();
}

void TouchLayoutEditor::Done() {
    // Without this, a stray call would save a layout_ that was not taken from the hud for editing.
    if (!editing_) return;
    if (hud) {
        layout_.save(engine().store(), hud->aspect());
        hud->apply(layout_);
    }
    editing_ = false;
    dragTouch_ = -1;
    setShown(false);
    // With no return scene the time scale stays at the 0 set by Open(); with one, time is set
    // running before the load.
    if (!returnScene_.empty()) {
        time().setTimeScale(1.0f);
        engine().scenes().load(returnScene_);
    }
}

void TouchLayoutEditor::Reset() {
    if (!editing_) return;
    // The saved key goes now, without waiting for Done(); a Done() right after stores the usual
    // layout as {}.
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
        // Each object's own state is noted before it is forced on, so closing puts back a mix of
        // shown and hidden.
        shownBefore_.clear();
        for (engine::Object* o : showWhileEditing)
            if (o) shownBefore_.push_back({o, o->activeSelf()}), o->setActive(true);
    } else {
        for (auto& [o, was] : shownBefore_) o->setActive(was);
        shownBefore_.clear();
    }
    // No earlier state is kept for these: closing turns each one on, so the list suits objects
    // that are normally shown.
    for (engine::Object* o : hideWhileEditing)
        if (o) o->setActive(!open);
    if (touchDispatcher)
        for (auto* b : touchDispatcher->getComponents<engine::Behaviour>())
            if (b->className() == "CameraTouchControl") b->setEnabled(!open);
    if (deviceControls) deviceControls->setEditing(open);
}

void TouchLayoutEditor::update() {
    if (!editing_) return;
    pointer();
    keys();
}

void TouchLayoutEditor::lateUpdate() {
    // After every move of the frame, and after a turn of the screen.
    if (editing_) placeRings();
}

bool TouchLayoutEditor::overToolbar(glm::vec2 screen) const {
    if (!toolbar || !hud) return false;
    return engine::UiRect::frameOf(*toolbar, hud->screenSize()).contains(screen);
}

// Needs hud to be set, which pointer() checks. Where discs overlap the nearest centre wins, and on
// a tie the lower index; -1 means nothing was hit. A radius of 40 pixels picks up to 50.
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
        // One finger drags at a time, and a touch that begins on the toolbar does not pick a
        // control beneath it.
        if (touch.phase == engine::TouchPhase::Began && dragTouch_ < 0 && !overToolbar(touch.position)) {
            const int hit = controlAt(touch.position);
            if (hit < 0) continue;
            selected_ = hit;
            toolbarFocus_ = -1;
            dragTouch_ = touch.index;
            // Each move is measured from this starting point. Motion lost to clamping is not added
            // up, so the control follows the finger again once it is back within the limits.
            dragFrom_ = touch.position;
            offsetFrom_ = layout_.place(hit).offset;
            showLabels();
        } else if (touch.index == dragTouch_) {
            // Pixels to screen heights: with 1080 view pixels, 108 right and 54 down is (0.1,
            // 0.05), added to the offset as (0.1, -0.05).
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
    if (input.controlDown("menuPage")) focusNext();
    if (input.controlDown("layoutSmaller")) SizeDown();
    if (input.controlDown("layoutBigger")) SizeUp();
    if (input.controlDown("layoutFainter")) OpacityDown();
    if (input.controlDown("layoutBolder")) OpacityUp();
    if (toolbarFocus_ >= 0) {
        toolbarKeys();
        // Stops here so that the arrows do not also move the control, and confirm presses the
        // button instead of calling Done().
        return;
    }
    glm::vec2 dir{0.0f};
    if (input.control("left")) dir.x -= 1.0f;
    if (input.control("right")) dir.x += 1.0f;
    if (input.control("layoutUp")) dir.y += 1.0f;
    if (input.control("layoutDown")) dir.y -= 1.0f;
    if (dir != glm::vec2(0.0f) && dragTouch_ < 0) {
        TouchControlPlace& p = layout_.place(selected_);
        // Open() set the time scale to 0, hence the unscaled delta. The cap keeps a hitch from
        // throwing the control: at moveSpeed 0.4, half a second moves it 0.04, not 0.2.
        p.offset += dir * moveSpeed * std::min(time().unscaledDelta(), 0.1f);
        p = TouchLayout::clamped(p);
        if (hud) hud->apply(layout_);
    }
    if (input.controlDown("menuConfirm")) Done();
}

void TouchLayoutEditor::focusNext() {
    const int controls = int(TouchLayout::kControls.size()), buttons = int(toolbarButtons.size());
    // One cycle over controls and then buttons: with 6 controls and 3 buttons it goes through
    // controls 0 to 5, buttons 0 to 2, then control 0. With no buttons, NextControl() does the
    // wrapping.
    if (toolbarFocus_ < 0 && (selected_ + 1 < controls || buttons == 0)) {
        NextControl();
    } else if (toolbarFocus_ + 1 < buttons) {
        ++toolbarFocus_;
    } else {
        // Round again from the first control.
        toolbarFocus_ = -1;
        selected_ = 0;
        showLabels();
    }
}

void TouchLayoutEditor::toolbarKeys() {
    auto& input = engine().service<engine::Input>();
    const int buttons = int(toolbarButtons.size());
    const int step = (input.controlDown("right") || input.controlDown("menuNext") ? 1 : 0) -
                     (input.controlDown("left") || input.controlDown("menuPrev") ? 1 : 0);
    // The divisor is above 0, since focusNext() gives focus only to an existing button. Adding it
    // keeps the remainder from going negative: one step back from 0 of 3 is (0 - 1 + 3) % 3 = 2.
    if (step) toolbarFocus_ = (toolbarFocus_ + step + buttons) % buttons;
    if (input.controlDown("menuConfirm")) pressFocused();
}

void TouchLayoutEditor::pressFocused() {
    if (toolbarFocus_ < 0 || toolbarFocus_ >= int(toolbarButtons.size())) return;
    engine::Object* button = toolbarButtons[size_t(toolbarFocus_)];
    auto* b = button ? button->getComponent<engine::UiButton>() : nullptr;
    if (b && b->interactable()) engine::fireBindings(b->onClick(), std::nullopt, "key on '" + button->path() + "'");
}

void TouchLayoutEditor::placeRings() {
    if (pickRing && hud && canvas) {
        // Laid out in the canvas's reference pixels, y up from the view's bottom left.
        const engine::UiFrame root = engine::UiRect::frameOf(*canvas, hud->screenSize());
        const engine::ScreenRect box = hud->screenBox(selected_);
        const glm::vec2 half = box.size * 0.5f / std::max(root.scale, 1e-4f) + glm::vec2(ringMargin);
        auto* image = pickRing->getComponent<engine::UiImage>();
        const float spriteHeight = image && image->sprite() ? image->sprite()->size.y * 100.0f : 2.0f * half.y;
        // Scaled as a whole so the rounded ends stay half circles: a circle
        // round a disc, a rounded bar round the arrow pad.
        const float scale = 2.0f * half.y / std::max(spriteHeight, 1.0f);
        if (auto* rect = pickRing->getComponent<engine::UiRect>()) {
            rect->setPosition(root.localPoint(box.origin + box.size * 0.5f));
            // Divided by the scale put on the whole ring below: a half of (150, 50) with a sprite
            // 200 high gives scale 0.5 and a rect of 600 by 200, drawn 300 by 100.
            rect->setSize({2.0f * half.x / std::max(scale, 1e-4f), spriteHeight});
        }
        pickRing->transform().setLocalScale({scale, scale, 1.0f});
        if (image) {
            // A slow breath, as everything alive in the game has.
            engine::Color c = image->color();
            c.a = 0.85f + 0.15f * float(std::sin(time().realTime() * 4.0));
            image->setColor(c);
        }
        pickRing->setActive(true);
    }
    if (focusRing) {
        // The ring shows only when the last input came from keys or a controller; toolbarFocus_ is
        // not changed here.
        const auto device = engine().service<engine::Input>().lastDevice();
        const bool keys = device == engine::InputDevice::Keyboard || device == engine::InputDevice::Controller;
        engine::Object* button = keys && toolbarFocus_ >= 0 && toolbarFocus_ < int(toolbarButtons.size())
                                     ? toolbarButtons[size_t(toolbarFocus_)]
                                     : nullptr;
        if (button && focusRing->parent() != button) focusRing->transform().setParent(&button->transform(), false);
        focusRing->setActive(button != nullptr);
    }
}

void TouchLayoutEditor::resize(float by) {
    if (!editing_) return;
    TouchControlPlace& p = layout_.place(selected_);
    // Rounded to hundredths so repeated steps do not gather float error, then clamped: 1.58 plus
    // 0.05 is 1.63 and ends at 1.6.
    p.size = std::round((p.size + by) * 100.0f) / 100.0f;
    p = TouchLayout::clamped(p);
    changed();
}

void TouchLayoutEditor::fade(float by) {
    if (!editing_) return;
    TouchControlPlace& p = layout_.place(selected_);
    // Same order as in resize(): 0.22 less 0.05 is 0.17, which clamps to 0.2, so the control
    // cannot fade out entirely.
    p.opacity = std::round((p.opacity + by) * 100.0f) / 100.0f;
    p = TouchLayout::clamped(p);
    changed();
}

// For edits that alter the labels; moves call hud->apply() directly, as no label shows the offset.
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
