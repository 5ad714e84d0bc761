#pragma once
#include "engine/anim/AnimationClip.h"
#include "engine/core/Object.h"
#include <string>
#include <vector>

namespace engine {

class SpriteRenderer;

// One clip's curves resolved to the objects and renderers of one animator's
// rig, found once when the binding is made. Curves whose target is missing are
// reported once and skipped.
class ClipBinding {
public:
    // `owner` names the animator and controller in reports.
    ClipBinding(const AnimationClip& clip, Object& root, const std::string& owner);

    // Writes the pose at a clip time. With `from` (the pose a cross-fade started
    // from, one value per curve), blending curves move from it by `weight`;
    // stepped curves always take the clip's value.
    void apply(float clipTime, float weight = 1.0f, const std::vector<float>* from = nullptr);
    // The current values of the curves' targets, to cross-fade from.
    std::vector<float> capture() const;

private:
    struct Target {
        Ref<Object> object;
        SpriteRenderer* renderer = nullptr;
    };
    static float read(const Target& t, AnimProperty p);
    static void write(Target& t, const AnimationCurve& curve, float value);

    const AnimationClip& clip_;
    std::vector<Target> targets_;  // one per curve
};

}  // namespace engine
