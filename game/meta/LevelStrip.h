#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include <glm/vec2.hpp>
#include <unordered_map>

namespace engine {
class UiButton;
class UiImage;
class UiRect;
class UiText;
}  // namespace engine

namespace game {

class MainSlideLevels;

// The window a world's level strip shows through: the strip follows a finger
// dragged across the window and the mouse wheel over it, stays within its
// ends, and the buttons fade out (and stop taking touches) past the window's
// edges. A drag that starts on a level button does not tap it.
class LevelStrip : public engine::Behaviour {
public:
    engine::UiRect* content = nullptr;
    float fade = 90.0f;           // reference pixels over which a button fades at the edge
    float wheelStep = 200.0f;     // strip travel per wheel notch
    float dragThreshold = 24.0f;  // screen pixels a finger moves before it drags

    static void describe(engine::ClassBuilder<LevelStrip>& b);
    void awake() override;
    void update() override;
    void onDisable() override;

    // The strip's x range (the content's local x) that keeps the window filled.
    glm::vec2 range() const;
    // Moves the strip by this much, within its range.
    void moveBy(float dx);
    // Slides what is needed to show this button whole.
    void reveal(const engine::Object& button);

private:
    void followTouches();
    void followWheel();
    void fadeButtons();
    void applyAlpha(engine::Object& o, float alpha);
    void stopSlide();
    void letGoOfButtons();

    MainSlideLevels* slide_ = nullptr;
    int touch_ = -1;          // the finger on the window, or -1
    float travelled_ = 0.0f;  // screen pixels since it landed
    bool dragging_ = false;
    std::unordered_map<const engine::UiImage*, float> imageAlpha_;
    std::unordered_map<const engine::UiText*, float> textAlpha_;
};

}  // namespace game
