#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/UiBinding.h"
#include <vector>

namespace engine {

class UiImage;

// A touch target on an interface element's rectangle. A touch that begins on
// it presses it (if interactable and not already pressed) and fires `onPress`;
// when that same touch ends the button fires `onRelease`, then `onClick` if
// the touch ended inside. Each button follows its own touch, so several
// buttons can be held at once by different fingers. While pressed its image
// (`targetImage`, or the UiImage on its own object) is tinted `colorOn`,
// otherwise `colorOff`. A button that is deactivated or made not interactable
// while pressed fires `onRelease` (never `onClick`), so nothing stays held; a
// destroyed one fires nothing.
class UiButton : public Component {
public:
    static void describe(ClassBuilder<UiButton>& b);

    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable);
    Color colorOn() const { return colorOn_; }
    Color colorOff() const { return colorOff_; }
    void setColors(Color on, Color off);

    std::vector<UiBinding>& onPress() { return onPress_; }
    std::vector<UiBinding>& onRelease() { return onRelease_; }
    std::vector<UiBinding>& onClick() { return onClick_; }

    bool pressed() const { return pressedBy_ >= 0; }
    // The touch holding the button, or -1.
    int pressedBy() const { return pressedBy_; }

    // Driven by the interface's touch handling (see Ui).
    bool press(int touchIndex);
    void release(bool inside);

    void attached() override;
    void detached() override;
    void activityChanged() override;

private:
    UiImage* image() const;
    void applyTint();

    bool interactable_ = true;
    Color colorOn_{1.0f, 1.0f, 1.0f, 1.0f};
    Color colorOff_{0.82f, 0.82f, 0.82f, 1.0f};
    UiImage* targetImage_ = nullptr;
    std::vector<UiBinding> onPress_;
    std::vector<UiBinding> onRelease_;
    std::vector<UiBinding> onClick_;
    int pressedBy_ = -1;
};

}  // namespace engine
