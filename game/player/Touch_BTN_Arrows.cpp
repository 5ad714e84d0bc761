/*
 * Turns a touch on the pad into left and right presses and releases on NinjaMovScript. A press
 * picks the side by comparing the touch's world x with the pad's centre, and update swaps sides as
 * the thumb slides over it. Positions are not passed in but read from CameraTouchControl's
 * inputHitPos and DragPos by touch id, so these must be filled before a press is handled.
 */
#include "game/player/Touch_BTN_Arrows.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/player/CameraTouchControl.h"
#include "game/player/NinjaMovementScript.h"

namespace game {

void Touch_BTN_Arrows::describe(engine::ClassBuilder<Touch_BTN_Arrows>& b) {
    b.field("NinjaMovScript", &Touch_BTN_Arrows::NinjaMovScript)
        .field("ColorON", &Touch_BTN_Arrows::ColorON)
        .field("ColorOFF", &Touch_BTN_Arrows::ColorOFF)
        .field("ButtonLeft_EnableSprite", &Touch_BTN_Arrows::ButtonLeft_EnableSprite)
        .field("ButtonRight_EnableSprite", &Touch_BTN_Arrows::ButtonRight_EnableSprite)
        .operation("OnPress_IE", &Touch_BTN_Arrows::OnPress_IE)
        .operation("OnRelease_IE", &Touch_BTN_Arrows::OnRelease_IE);
}

void Touch_BTN_Arrows::awake() {
    LeftSide = false;
    IsPressed = false;
}

// A touch exactly on the centre counts as right.
bool Touch_BTN_Arrows::onRightHalf(float x) const { return x >= transform().position().x; }

void Touch_BTN_Arrows::tint(engine::SpriteRenderer* sprite, engine::Color c) {
    if (sprite) sprite->setColor(c);
}

// The highlight in ButtonLeft_EnableSprite lights for the right direction and
// the one in ButtonRight_EnableSprite for the left, as the pad's art is laid out.
void Touch_BTN_Arrows::OnPress_IE(int touchId) {
    IsPressed = true;
    StoredTouchID = touchId;
    if (onRightHalf(CameraTouchControl::inputHitPos[touchId].x)) {
        tint(ButtonLeft_EnableSprite, ColorON);
        RightSide = true;
        NinjaMovScript->Button_Right_press();
    } else {
        tint(ButtonRight_EnableSprite, ColorON);
        LeftSide = true;
        NinjaMovScript->Button_Left_press();
    }
}

void Touch_BTN_Arrows::update() {
    // Runs before the IsPressed check, so a thumb taken over here is followed from this same
    // frame.
    if (takeHeldTouch_) pressUnderHeldTouch();
    if (!IsPressed) return;
    const float x = CameraTouchControl::DragPos[StoredTouchID].x;
    const float centre = transform().position().x;
    // Both comparisons are strict, so a thumb resting exactly on the centre keeps its side. With
    // the centre at 3, a right press holds at 3.0 and turns left at 2.9. The old direction is
    // released before the new one is pressed.
    if (RightSide && x < centre) {
        tint(ButtonRight_EnableSprite, ColorON);
        RightSide = false;
        LeftSide = true;
        tint(ButtonLeft_EnableSprite, ColorOFF);
        NinjaMovScript->Button_Right_release();
        NinjaMovScript->Button_Left_press();
    } else if (!RightSide && x > centre) {
        tint(ButtonRight_EnableSprite, ColorOFF);
        RightSide = true;
        LeftSide = false;
        tint(ButtonLeft_EnableSprite, ColorON);
        NinjaMovScript->Button_Left_release();
        NinjaMovScript->Button_Right_press();
    }
}

void Touch_BTN_Arrows::pressUnderHeldTouch() {
    // Cleared before the checks, so each request gets one try, even when no thumb is found.
    takeHeldTouch_ = false;
    auto* area = object().getComponent<engine::Collider>();
    engine::Camera* camera = engine::Camera::main(scene());
    if (IsPressed || !area || !camera) return;
    for (const engine::Touch& touch : engine().service<engine::Input>().touches()) {
        // The index goes straight into CameraTouchControl's arrays below, so one outside their
        // range is skipped.
        if (touch.index < 0 || touch.index >= CameraTouchControl::kTouches) continue;
        if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Cancelled) continue;
        const glm::vec2 at = camera->screenToWorld(touch.position);
        if (!area->overlapPoint(at)) continue;
        // Both are written because OnPress_IE picks the side from the first and update follows the
        // second right afterwards; an old drag position could turn the ninja at once.
        CameraTouchControl::inputHitPos[touch.index] = CameraTouchControl::DragPos[touch.index] = {at, 0.0f};
        OnPress_IE(touch.index);
        return;
    }
}

void Touch_BTN_Arrows::OnRelease_IE(int /*touchId*/) {
    if (onRightHalf(CameraTouchControl::inputHitPos[StoredTouchID].x)) {
        RightSide = false;
        NinjaMovScript->Button_Right_release();
        tint(ButtonLeft_EnableSprite, ColorOFF);
    } else {
        LeftSide = false;
        NinjaMovScript->Button_Left_release();
        tint(ButtonRight_EnableSprite, ColorOFF);
    }
    if (!RightSide && !LeftSide) IsPressed = false;
}

}  // namespace game
