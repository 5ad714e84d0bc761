#pragma once
#include "engine/core/Behaviour.h"
#include <glm/vec2.hpp>

namespace engine {

// Keeps a world object at a fixed place of the main camera's view, whatever
// the screen's aspect ratio: `anchor` is (-1, -1) for the bottom-left corner,
// (1, 1) for the top-right, and `offset` is added in world units. On-screen
// controls made of world sprites use it to sit right on every phone. With
// `safeArea` set the corners are those of the usable part of the view
// (SafeArea), so a control stays clear of a notch or a gesture bar.
class ViewAnchor : public Behaviour {
public:
    glm::vec2 anchor{0.0f};
    glm::vec2 offset{0.0f};
    bool safeArea = false;

    static void describe(ClassBuilder<ViewAnchor>& b);
    void start() override { place(); }
    void lateUpdate() override { place(); }
    void place();
};

}  // namespace engine
