#pragma once
// The animator: a state machine of clips driven by parameters that game code
// sets, posing a cut-out rig (the animator's object and its descendants).
//
// Controller file, assets/anim/<name>.json (full description in assets/anim/README.md):
//   {"parameters": [{"name": "HorizontalSpeed", "type": "float", "default": 0},   // float|int|bool|trigger
//                   {"name": "Grounded", "type": "bool"}, {"name": "Fi", "type": "trigger"}],
//    "defaultState": "Idle",                                   // else the first state
//    "clips": {"idle": {...clip...}},                          // optional clips by name
//    "states": [{"name": "Idle", "clip": "idle", "speed": 1,   // clip: name or inline object
//                "transitions": [{"to": "Run", "duration": 0.1,
//                                 "conditions": [{"param": "HorizontalSpeed", "op": "Greater", "value": 0.1}]}]}],
//    "anyState": [{"to": "Throw", "conditions": [{"param": "Fi"}], "canTransitionToSelf": false}]}
//   Conditions: float Greater|Less value; int Equals|NotEquals|Greater|Less value; bool True|False
//   (default True); trigger (no op; consumed by the transition that fires). Transitions: "exitTime"
//   (normalised; giving it turns "hasExitTime" on), "duration" (cross-fade, seconds).
// A clip named but not in "clips" is read from assets/anim/clips/<name>.json:
//   {"loop": false, "length": 0.6,                             // length defaults to the last key/event
//    "curves": [{"path": "Torso/ArmFront", "property": "rotation", "interpolation": "linear",
//                "keys": [[0, 10], [0.3, -10]]}],
//    "events": [{"time": 0.3, "operation": "Step"}, {"time": 0.1, "operation": "ShowGhost", "int": 2}]}
//   Properties: position(.x|.y), rotation (degrees), scale(.x|.y), color(.r|.g|.b|.a) and sprite of
//   a SpriteRenderer, active. Sprites and activation are stepped; the others linear or "stepped".
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipBinding.h"
#include "engine/core/Behaviour.h"
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

// Plays a controller on its object. It runs after every update of the frame on
// the scaled frame time (so pausing stops it); disabled, or on an inactive
// object, it freezes where it is. A cross-fade blends the position, rotation,
// scale and colour curves of the new state linearly from the pose at the
// moment it began; sprites and activation switch at once. Events call their
// operation on the animator's object (no receiver required), once per pass of
// the clip, even when a long frame skips over them.
class Animator : public Behaviour {
public:
    std::string controller;  // asset name: assets/anim/<controller>.json
    float speed = 1.0f;

    static void describe(ClassBuilder<Animator>& b);

    // Parameters. A name the controller does not declare, or of another type, is
    // reported once and ignored.
    void setFloat(const std::string& name, float value);
    void setInt(const std::string& name, int value);
    void setBool(const std::string& name, bool value);
    void setTrigger(const std::string& name);
    void resetTrigger(const std::string& name);
    float getFloat(const std::string& name);
    int getInt(const std::string& name);
    bool getBool(const std::string& name);  // bools and triggers
    bool hasParameter(const std::string& name);

    // Jumps to a state at once (no cross-fade), at a normalised time.
    void play(const std::string& state, float normalizedTime = 0.0f);
    // The state now playing (the destination, during a cross-fade); empty without a
    // controller (one set by code after adding the component loads on first use).
    const std::string& currentState() const;
    // Time in the current state in lengths of its clip (2.5: half way through the third loop).
    float normalizedTime() const;
    bool isInTransition() const { return fading_; }
    // Forgets the resolved rig targets, for when the rig's children changed.
    void rebind() { bindings_.clear(); }

    void attached() override;
    void detached() override;
    // An event whose operation no component of this object has (or takes with
    // that argument): the loader refuses the object with it.
    std::string dataProblem() override;
    // One frame of animation: the animator system calls it after the updates.
    void advance(float dt);

private:
    bool ready();
    void load();
    void enterState(int state, float normalizedTime);
    void applyPose();
    bool fireEvents(const AnimationClip& clip, float from, float to, bool includeFrom);
    const AnimTransition* pickTransition(float from, float to, bool fresh) const;
    bool conditionsHold(const AnimTransition& t) const;
    void startTransition(const AnimTransition& t);
    ClipBinding& binding(const AnimationClip& clip);
    AnimParamValue* parameter(const std::string& name, AnimParamType type, bool triggerCounts = false);
    void reportOnce(const std::string& problem);
    // What is wrong with the controller's events for this object; empty when nothing.
    std::string eventProblem(const AnimatorController& controller) const;
    std::string owner() const;

    std::shared_ptr<const AnimatorController> controller_;
    std::string loadedName_;
    bool loaded_ = false;
    std::vector<AnimParamValue> params_;
    int state_ = -1;
    float elapsed_ = 0.0f;   // seconds of clip time in the current state
    bool freshPass_ = true;  // nothing played yet in this state: its first instant still counts
    unsigned generation_ = 0;  // changes with every state entered
    bool fading_ = false;
    float fadeElapsed_ = 0.0f;
    float fadeDuration_ = 0.0f;
    std::vector<float> fadeFrom_;  // per curve of the current state's clip
    std::unordered_map<const AnimationClip*, ClipBinding> bindings_;
    std::unordered_set<std::string> reported_;
};

}  // namespace engine
