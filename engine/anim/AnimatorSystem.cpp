#include "engine/anim/AnimatorSystem.h"
#include "engine/anim/Animator.h"
#include <algorithm>

namespace engine {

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

void AnimatorSystem::afterUpdate(Scene&, float dt) {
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
