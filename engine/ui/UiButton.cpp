/*
 * Keeps a button's pressed state, its image tint and its events in step. pressedBy_ is the single
 * source of that state, so it is changed first, then the tint is applied, then the bindings run.
 * Loss of activity or interactability ends a press through the same release path as a lifted
 * finger.
 */
#include "engine/ui/UiButton.h"
#include "engine/core/Object.h"
#include "engine/ui/UiImage.h"

namespace engine {

void UiButton::describe(ClassBuilder<UiButton>& b) {
    b.field("interactable", &UiButton::interactable_)
        .field("colorOn", &UiButton::colorOn_)
        .field("colorOff", &UiButton::colorOff_)
        .field("targetImage", &UiButton::targetImage_)
        .field("onPress", &UiButton::onPress_)
        .field("onRelease", &UiButton::onRelease_)
        .field("onClick", &UiButton::onClick_)
        .operation("SetInteractable", &UiButton::setInteractable);
}

UiImage* UiButton::image() const { return targetImage_ ? targetImage_ : object().getComponent<UiImage>(); }

void UiButton::applyTint() {
    if (UiImage* img = image()) img->setTint(pressed() ? colorOn_ : colorOff_);
}

void UiButton::setColors(Color on, Color off) {
    colorOn_ = on;
    colorOff_ = off;
    applyTint();
}

void UiButton::setInteractable(bool interactable) {
    interactable_ = interactable;
    // The flag is already false here, so an onRelease binding cannot press the button again.
    if (!interactable_ && pressed()) release(false);
}

bool UiButton::press(int touchIndex) {
    if (!interactable_ || pressed() || !object().activeInHierarchy()) return false;
    // Set before the bindings run, so they see the button as pressed and a nested press is
    // refused.
    pressedBy_ = touchIndex;
    applyTint();
    fireBindings(onPress_, std::nullopt, "UiButton '" + object().path() + "' press");
    return true;
}

void UiButton::release(bool inside) {
    if (!pressed()) return;
    // Cleared before the bindings run: if one of them deactivates the button, the nested release
    // finds nothing pressed and onRelease is not fired twice.
    pressedBy_ = -1;
    applyTint();
    const std::string source = "UiButton '" + object().path() + "'";
    fireBindings(onRelease_, std::nullopt, source + " release");
    if (inside) fireBindings(onClick_, std::nullopt, source + " click");
}

void UiButton::attached() { applyTint(); }

void UiButton::detached() {
    // No events from a button that is being freed: its targets may be going too.
    pressedBy_ = -1;
}

void UiButton::activityChanged() {
    if (!object().activeInHierarchy() && pressed()) release(false);
}

}  // namespace engine
