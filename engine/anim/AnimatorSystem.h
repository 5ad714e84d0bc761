#pragma once
#include "engine/core/SceneSystem.h"
#include <vector>

namespace engine {

class Animator;

// Runs the scene's animators after the frame's updates, timed calls and
// routines, so each pose reflects what game code set this frame.
class AnimatorSystem : public SceneSystem {
public:
    explicit AnimatorSystem(Scene&) {}

    void add(Animator& animator);
    void remove(Animator& animator);
    void afterUpdate(Scene& scene, float dt) override;

private:
    std::vector<Animator*> animators_;
    bool running_ = false;  // animation events may add or remove animators meanwhile
    bool removedWhileRunning_ = false;
};

}  // namespace engine
