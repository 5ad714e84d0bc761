/*
 * Holds one number between 0 and 1 and mirrors it in a fill image and a handle. Touch handling
 * turns a screen point into a value with valueAt and hands it to beginDrag, then to drag until
 * endDrag. Both pass it to setValue, which clamps it, updates the visuals and fires the bindings
 * on a real change. draggedBy_ holds the touch that owns the slider, or -1 when it is free.
 */
#include "engine/ui/UiSlider.h"
#include "engine/core/Object.h"
#include "engine/ui/UiImage.h"
#include <algorithm>

namespace engine {

void UiSlider::describe(ClassBuilder<UiSlider>& b) {
    b.field("value", &UiSlider::value_)
        .field("interactable", &UiSlider::interactable_)
        .field("fillImage", &UiSlider::fillImage_)
        .field("handle", &UiSlider::handle_)
        .field("onValueChanged", &UiSlider::onValueChanged_)
        .operation("SetValue", &UiSlider::setValue);
}

void UiSlider::setValueWithoutNotify(float value) {
    value_ = std::clamp(value, 0.0f, 1.0f);
    showValue();
}

void UiSlider::setValue(float value) {
    const float before = value_;
    setValueWithoutNotify(value);
    // Compared after clamping, so asking for 1.5 while the value is already 1.0 fires nothing.
    if (value_ != before) fireBindings(onValueChanged_, Value(value_), "UiSlider '" + object().path() + "'");
}

void UiSlider::setInteractable(bool interactable) {
    interactable_ = interactable;
    // Drops the current touch too; otherwise drag would go on changing a slider that is switched
    // off.
    if (!interactable_) endDrag();
}

float UiSlider::valueAt(const UiFrame& frame, glm::vec2 screen) {
    const float width = frame.max.x - frame.min.x;
    // A frame without width has no left-to-right range, and dividing by it would be meaningless.
    if (width <= 0.0f) return 0.0f;
    // With the frame from -100 to 100, a local x of 50 gives 150 / 200 = 0.75; points past either
    // edge give 0 or 1.
    return std::clamp((frame.localPoint(screen).x - frame.min.x) / width, 0.0f, 1.0f);
}

bool UiSlider::beginDrag(int touchIndex, float value) {
    if (!interactable_ || draggedBy_ >= 0 || !object().activeInHierarchy()) return false;
    // Taken before setValue fires the bindings, so a binding that switches the slider off also
    // releases this touch.
    draggedBy_ = touchIndex;
    setValue(value);
    return true;
}

void UiSlider::drag(float value) {
    // The touch index is not checked here: the caller has to match it against draggedBy() first.
    if (draggedBy_ >= 0) setValue(value);
}

void UiSlider::endDrag() { draggedBy_ = -1; }

void UiSlider::showValue() {
    if (fillImage_) fillImage_->setFillAmount(value_);
    if (handle_) {
        const glm::vec2 a0 = handle_->anchorMin(), a1 = handle_->anchorMax();
        // Both x anchors meet at the value, which pins the handle to one point across its parent;
        // its vertical anchors stay as they were.
        handle_->setAnchors({value_, a0.y}, {value_, a1.y});
    }
}

// Shows the starting value without firing onValueChanged.
void UiSlider::attached() { showValue(); }

void UiSlider::activityChanged() {
    if (!object().activeInHierarchy()) endDrag();
}

}  // namespace engine
