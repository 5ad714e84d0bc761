#pragma once
#include "engine/core/Behaviour.h"
#include "engine/render/Camera.h"
#include "game/player/TouchLayout.h"
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace game {

// Puts the level's touch controls where the player laid them out: each
// control keeps its usual anchor and is moved, sized and faded by the saved
// layout for the screen's shape. The controls work as before wherever they
// sit: the arrow pad and the jump button are found by their colliders, the
// ability buttons by their rectangles, and both follow the control.
class TouchLayoutHud : public engine::Behaviour {
public:
    // In TouchLayout::kControls order: pad, jump, throw, dash, transform, check.
    std::vector<engine::Object*> controls;

    static void describe(engine::ClassBuilder<TouchLayoutHud>& b);
    void start() override;
    void lateUpdate() override;

    // Shows `layout` (the editor's live view); nothing is saved.
    void apply(const TouchLayout& layout);
    // Reads and shows the saved layout for the screen's present shape.
    void reload();
    const TouchLayout& layout() const { return layout_; }
    TouchLayout::Aspect aspect() const { return aspect_; }
    const std::vector<std::string>& problems() const { return problems_; }

    // Where a control is on the screen (pixels, y down) and about how far it reaches.
    glm::vec2 screenCentre(int control) const;
    float screenRadius(int control) const;
    // The screen rectangle a control answers touches in (pixels, y down): its
    // collider's box for the world controls, its frame for the interface ones.
    engine::ScreenRect screenBox(int control) const;
    // The height of the view in screen pixels: the unit of a place's offset.
    float viewPixels() const;
    glm::vec2 screenSize() const;

private:
    struct Usual {
        bool world = false;          // a world control with a ViewAnchor, else an interface element
        glm::vec2 position{0.0f};    // the anchor's offset (world units) or the rectangle's position
        glm::vec3 scale{1.0f};
        std::vector<std::pair<engine::Component*, float>> alphas;  // sprites or images and their own alpha
    };
    void remember();
    void place(int control, const TouchControlPlace& p);

    std::vector<Usual> usual_;
    TouchLayout layout_;
    TouchLayout::Aspect aspect_ = TouchLayout::Aspect::Phone;
    std::vector<std::string> problems_;
};

}  // namespace game
