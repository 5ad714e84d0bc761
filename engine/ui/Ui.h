#pragma once
#include "engine/core/Object.h"
#include "engine/core/SceneSystem.h"
#include "engine/input/Touch.h"
#include <glm/vec2.hpp>
#include <map>
#include <vector>

namespace engine {

class Canvas;
class UiButton;
class UiSlider;

// The scene's interfaces: their canvases, and the touches that land on them.
//
// Touches are handled in afterUpdate (after the behaviours' updates, timed
// calls and routines, before the late updates), from the Input service's
// touches of the frame, so operations bound to buttons run in the same frame
// as the touch and before any late update. The topmost element that takes
// touches (a button, a slider, or an image that blocks touches) under a
// touch's starting point gets it; later canvases and later siblings are on top.
class Ui : public SceneSystem {
public:
    // What a screen point lands on; all null when nothing takes touches there.
    struct Hit {
        Object* object = nullptr;
        UiButton* button = nullptr;
        UiSlider* slider = nullptr;
        explicit operator bool() const { return object != nullptr; }
    };

    explicit Ui(Scene& scene) : scene_(scene) {}

    void addCanvas(Canvas* canvas) { canvases_.push_back(canvas); }
    void removeCanvas(Canvas* canvas) { std::erase(canvases_, canvas); }

    void afterUpdate(Scene& scene, float dt) override;
    // One frame's touches on a screen of this size (what afterUpdate does with Input's).
    void handleTouches(const std::vector<Touch>& touches, glm::vec2 screenSize);

    Hit hitTest(glm::vec2 screenPoint, glm::vec2 screenSize) const;
    // Whether an element that takes touches is under this point, on the current screen.
    bool isPointerOverUi(glm::vec2 screenPoint) const;
    // Whether the touch with this index began on such an element (world touch
    // handling ignores those for as long as they last).
    bool touchOnUi(int touchIndex) const;

private:
    struct Held {
        Ref<UiButton> button;
        Ref<UiSlider> slider;
    };
    void began(const Touch& t, glm::vec2 screenSize);
    void finished(int index, Held& held, bool ended, glm::vec2 position, glm::vec2 screenSize);

    Scene& scene_;
    std::vector<Canvas*> canvases_;
    std::map<int, Held> touches_;  // the touches that began on the interface
};

}  // namespace engine
