#include "engine/anim/AnimatorSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include <algorithm>

namespace engine {

AnimatorSystem::AnimatorSystem(Scene& scene) : lastStepTime_(scene.engine().time().lastStepTime()) {}

void AnimatorSystem::add(Animator& animator) {
    if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end()) animators_.push_back(&animator);
}

void AnimatorSystem::remove(Animator& animator) {
    auto it = std::find(animators_.begin(), animators_.end(), &animator);
    if (it == animators_.end()) return;
    if (running_) {
        *it = nullptr;
        removedWhileRunning_ = true;
    } else {
        animators_.erase(it);
    }
}

void AnimatorSystem::afterUpdate(Scene& scene, float) {
    // Animation events and transitions drive the game, so animators move on by
    // the physics time since their last pass: the same poses, events and
    // transitions at the same steps whatever the frame rate.
    const double stepTime = scene.engine().time().lastStepTime();
    const float dt = float(std::max(0.0, stepTime - lastStepTime_));
    lastStepTime_ = stepTime;
    if (dt <= 0.0f) return;
    running_ = true;
    // Animators added by this pass's events start next frame.
    const size_t count = animators_.size();
    for (size_t i = 0; i < count; ++i)
        if (Animator* a = animators_[i]) a->advance(dt);
    running_ = false;
    if (removedWhileRunning_) {
        std::erase(animators_, nullptr);
        removedWhileRunning_ = false;
    }
}

}  // namespace engine
