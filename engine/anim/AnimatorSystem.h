#pragma once
#include "engine/core/SceneSystem.h"
#include <vector>

namespace engine {

class Animator;

// Runs the scene's animators after the frame's updates, timed calls and
// routines, so each pose reflects what game code set this frame. They move on
// by the physics steps run since their last pass.
class AnimatorSystem : public SceneSystem {
public:
    explicit AnimatorSystem(Scene& scene);

    void add(Animator& animator);
    void remove(Animator& animator);
    void afterUpdate(Scene& scene, float dt) override;

private:
    std::vector<Animator*> animators_;
    bool running_ = false;  // animation events may add or remove animators meanwhile
    bool removedWhileRunning_ = false;
    double lastStepTime_ = 0.0;  // the physics time animators have reached
};

}  // namespace engine
