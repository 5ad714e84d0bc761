#pragma once
#include "engine/core/Behaviour.h"
#include <vector>

namespace game {

// The level camera: follows its target horizontally with a lag (the camera
// never moves vertically) and drags six background layers along at fixed
// fractions of its own movement.
class CameraFollowTarget : public engine::Behaviour {
public:
    engine::Object* FollowTargetOBJ = nullptr;
    float FollowSpeed = 0;
    std::vector<engine::Object*> BackgroundROOTS;

    // How much of the camera's step each background root travels with it:
    // root 0 looks farthest away, root 5 nearest.
    static constexpr float kParallax[6] = {0.8f, 0.7f, 0.5f, 0.4f, 0.3f, 0.15f};

    static void describe(engine::ClassBuilder<CameraFollowTarget>& b);
    void fixedUpdate() override;
};

}  // namespace game
