#pragma once
#include "engine/core/Behaviour.h"
#include <limits>
#include <vector>

namespace game {

// The level camera: follows its target horizontally with a lag (the camera
// never moves vertically) and drags six background layers along at fixed
// fractions of its own movement. The view stays between `viewLeft` and
// `viewRight`, whatever the screen's shape, so it never shows past the level's
// edges, and its bottom edge is at `viewBottom` when a level sets it.
class CameraFollowTarget : public engine::Behaviour {
public:
    engine::Object* FollowTargetOBJ = nullptr;
    float FollowSpeed = 0;
    std::vector<engine::Object*> BackgroundROOTS;
    // The world x range the view may show; unbounded unless a level sets it.
    float viewLeft = -std::numeric_limits<float>::infinity();
    float viewRight = std::numeric_limits<float>::infinity();
    // The height of the view's bottom edge; the camera keeps its own height unless a level sets it.
    float viewBottom = -std::numeric_limits<float>::infinity();

    // How much of the camera's step each background root travels with it:
    // root 0 looks farthest away, root 5 nearest.
    static constexpr float kParallax[6] = {0.8f, 0.7f, 0.5f, 0.4f, 0.3f, 0.15f};

    static void describe(engine::ClassBuilder<CameraFollowTarget>& b);
    void start() override;
    void fixedUpdate() override;

private:
    // The nearest camera x whose view lies within the bounds (their middle when
    // the view is wider than they are).
    float insideBounds(float x) const;
    // Moves the camera to x and the backgrounds by their share of the step.
    void moveTo(float x);
};

}  // namespace game
