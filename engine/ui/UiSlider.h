#pragma once
#include "engine/core/Component.h"
#include "engine/ui/UiBinding.h"
#include "engine/ui/UiRect.h"
#include <vector>

namespace engine {

class UiImage;

// A value from 0 to 1 set by dragging across the element's rectangle from left
// to right. A touch that begins on it takes it: the value jumps to the touch
// and follows it until that touch ends. Every change fires `onValueChanged`
// with the new value as the argument (a binding's own argument replaces it).
// The value shows as the fill amount of `fillImage` and as the horizontal
// anchors of `handle`.
class UiSlider : public Component {
public:
    static void describe(ClassBuilder<UiSlider>& b);

    float value() const { return value_; }
    // Sets the value (clamped to 0-1) and fires onValueChanged when it changed.
    void setValue(float value);
    void setValueWithoutNotify(float value);
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable);
    std::vector<UiBinding>& onValueChanged() { return onValueChanged_; }

    // The value a screen point stands for, on a frame of this slider.
    static float valueAt(const UiFrame& frame, glm::vec2 screen);

    // Driven by the interface's touch handling (see Ui).
    bool beginDrag(int touchIndex, float value);
    void drag(float value);
    void endDrag();
    int draggedBy() const { return draggedBy_; }

    void attached() override;
    void activityChanged() override;

private:
    void showValue();

    float value_ = 1.0f;
    bool interactable_ = true;
    UiImage* fillImage_ = nullptr;
    UiRect* handle_ = nullptr;
    std::vector<UiBinding> onValueChanged_;
    int draggedBy_ = -1;
};

}  // namespace engine
