/*
 * Runs one object's animation state machine: it moves time through the current state's clip, sends
 * the clip's events, poses the rig and follows transitions. Frames enter through advance, in the
 * order time, events, fade, pose, transition. Game code enters through the parameter functions and
 * play, which load the controller on demand through ready. Event operations can call back into
 * this same object in mid-frame, so fireEvents compares generation_ and the controller name to
 * find out whether the frame may go on. Parameters, states and conditions refer to each other by
 * index, valid for the loaded controller alone.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerCache.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include <algorithm>
#include <fmt/format.h>
#include <cmath>

namespace engine {

namespace {

const char* typeWord(AnimParamType t) {
    // Indexed by the enum's value, so the order must follow AnimParamType.
    static const char* names[] = {"a float", "an int", "a bool", "a trigger"};
    return names[int(t)];
}

// Whether a looping state passed its exit time this frame: an exit time below
// one is met once in every loop; any other is met from that moment on.
bool exitTimeReached(const AnimTransition& t, const AnimationClip& clip, float from, float to, bool fresh) {
    if (!t.hasExitTime) return true;
    // Everything is measured in clip lengths, so 1.3 is 30% into the second loop.
    const double n0 = clip.normalized(from), n1 = clip.normalized(to), e = t.exitTime;
    if (n1 < e) return false;
    if (!clip.loops() || e >= 1.0) return true;
    // Exit points e, e+1, e+2...: count those up to n1 against those before (or at) n0.
    const double upTo1 = std::floor(n1 - e) + 1.0;
    // Example: e = 0.25, going from 0.9 to 1.3. Points up to 1.3 are 0.25 and 1.25, so 2; up to
    // 0.9 there is 1, so the exit point was crossed. A point exactly at n0 counts as already met,
    // since the last frame ended there, unless the state is fresh and no frame has seen it yet.
    const double before0 = fresh ? (n0 <= e ? 0.0 : std::ceil(n0 - e)) : (n0 < e ? 0.0 : std::floor(n0 - e) + 1.0);
    return upTo1 > before0;
}

}  // namespace

void Animator::describe(ClassBuilder<Animator>& b) {
    b.inherit<Behaviour>().field("controller", &Animator::controller).field("speed", &Animator::speed);
}

void Animator::attached() {
    // Registering makes the system call advance. The controller is loaded here only if already
    // named, as code may fill in the field later.
    scene().system<AnimatorSystem>().add(*this);
    if (!controller.empty()) ready();  // built from data: the field is already set
}

void Animator::detached() {
    // Uses findSystem and a null test, so leaving a scene that has no animator system does
    // nothing.
    if (auto* system = scene().findSystem<AnimatorSystem>()) system->remove(*this);
}

std::string Animator::owner() const {
    return "Animator on '" + object().path() + "' (" + (controller_ ? controller_->file() : controller) + ")";
}

void Animator::reportOnce(const std::string& problem) {
    // Keyed by the message text, so a setter called with the same wrong name every frame logs a
    // single line. The set is kept when another controller is loaded.
    if (reported_.insert(problem).second) log::error("{}: {}", owner(), problem);
}

std::string Animator::dataProblem() {
    // No controller is not an error, because code may set one after adding the component.
    if (controller.empty()) return {};
    auto loaded = engine().service<AnimatorControllerCache>().get(controller);
    if (!loaded) return "controller '" + controller + "' cannot be loaded (assets/anim/" + controller + ".json)";
    const std::string problem = eventProblem(*loaded);
    return problem.empty() ? problem : loaded->file() + ": " + problem;
}

// Events reach their operation on this object only, so one no component has is
// a typo or a missing component, and would otherwise never do anything.
std::string Animator::eventProblem(const AnimatorController& c) const {
    for (const AnimState& state : c.states())
        for (const AnimationEvent& e : state.clip->events) {
            bool received = false;
            for (const auto& component : object().components()) {
                const OperationInfo* op = component->classInfo() ? component->classInfo()->operation(e.operation) : nullptr;
                Value converted;
                // The converted value is thrown away; what matters is that the conversion
                // succeeds. One accepting component is enough.
                if (op && convertArgument(e.argument, op->arg, converted)) received = true;
            }
            if (!received)
                return fmt::format("state '{}': event '{}' at {:.2f} s: no component of '{}' has an operation '{}'"
                                   " taking its argument",
                                   state.name, e.operation, e.time, object().path(), e.operation);
        }
    return {};
}

// The controller is taken when first needed, so code may set the field after
// adding the component; changing the field later loads the new one.
bool Animator::ready() {
    // loaded_ is set even when loading fails, so a missing controller is not asked for again each
    // frame until the field changes.
    if (!loaded_ || loadedName_ != controller) load();
    return controller_ != nullptr;
}

void Animator::load() {
    loaded_ = true;
    loadedName_ = controller;
    controller_.reset();
    // Bindings are keyed by clip address and belong to the old controller's clips. Kept, they
    // could match a new clip that happens to be placed at the same address.
    bindings_.clear();
    fading_ = false;
    state_ = -1;
    if (controller.empty()) return;
    controller_ = engine().service<AnimatorControllerCache>().get(controller);
    if (!controller_) return;  // the cache has reported it
    if (std::string problem = eventProblem(*controller_); !problem.empty()) reportOnce(problem);
    params_.clear();
    // One value per declared parameter in the same order: a condition's parameter index is used
    // directly on params_.
    for (const auto& p : controller_->parameters()) params_.push_back(p.initial);
    enterState(controller_->defaultState(), 0.0f);
}

// Leaves fading_ and the rig alone: callers settle the fade first, and the pose changes at the
// next applyPose. A start of 2.5 in a looping 0.6 s clip gives 1.5 s elapsed; a clip that does not
// loop stops at 0.6.
void Animator::enterState(int state, float normalizedTime) {
    state_ = state;
    const AnimationClip& clip = *controller_->states()[size_t(state)].clip;
    elapsed_ = clip.clampElapsed(std::max(0.0f, normalizedTime) * clip.length);
    freshPass_ = true;
    // Counted even when the same state is entered again, which comparing state_ would miss.
    ++generation_;
}

void Animator::advance(float dt) {
    if (!isActiveAndEnabled() || object().isDestroyed() || !ready()) return;
    const float step = dt * std::max(0.0f, speed);
    // With no time passing, conditions are not looked at either, so triggers set meanwhile stay
    // set until time moves again.
    if (step <= 0.0f) return;

    const AnimState& state = controller_->states()[size_t(state_)];
    const AnimationClip& clip = *state.clip;
    const float from = elapsed_;
    const bool fresh = freshPass_;
    elapsed_ = clip.clampElapsed(elapsed_ + step * state.speed);
    // Must be cleared before events fire: an operation may call play, whose enterState sets it
    // again for the new state, and clearing it later would lose the events at that state's start.
    freshPass_ = false;
    if (!fireEvents(clip, from, elapsed_, fresh)) return;

    if (fading_) {
        // Fades run on the animator's speed but not the state's, so a slow state does not stretch
        // its cross-fade.
        fadeElapsed_ += step;
        if (fadeElapsed_ >= fadeDuration_) fading_ = false;
    }
    applyPose();
    // Comes after the pose, so a cross-fade starts from what this frame shows. At most one
    // transition starts per frame, and events at the very start of the new state fire on the next
    // advance.
    if (const AnimTransition* t = pickTransition(from, elapsed_, fresh)) startTransition(*t);
}

// False when an event took the animator elsewhere (another state, disabled,
// destroyed): the rest of this frame's work is void.
bool Animator::fireEvents(const AnimationClip& clip, float from, float to, bool includeFrom) {
    const unsigned generation = generation_;
    bool still = true;
    clip.forEachEventPassed(from, to, includeFrom, [&](const AnimationEvent& e) {
        object().sendMessage(e.operation, e.argument, false);
        // Tested after each event, since any operation may play a state, disable or destroy the
        // object, or name another controller. The last test catches a changed field that has not
        // been loaded yet.
        still = generation == generation_ && isActiveAndEnabled() && !object().isDestroyed() && controller_ &&
                loadedName_ == controller;
        return still;
    });
    return still;
}

void Animator::applyPose() {
    const AnimationClip& clip = *controller_->states()[size_t(state_)].clip;
    ClipBinding& b = binding(clip);
    // The division is sound because fading_ is set only with a duration above zero. The share
    // stays below 1, as advance ends the fade on reaching the duration.
    if (fading_) b.apply(clip.clipTime(elapsed_), fadeElapsed_ / fadeDuration_, &fadeFrom_);
    else b.apply(clip.clipTime(elapsed_));
}

bool Animator::conditionsHold(const AnimTransition& t) const {
    // An empty list holds, which is how a transition with just an exit time works.
    for (const auto& c : t.conditions)
        if (!c.holds(params_[size_t(c.parameter)])) return false;
    return true;
}

// Any-state transitions first (they may cut into a cross-fade), then the
// current state's own, in the order the file lists them.
const AnimTransition* Animator::pickTransition(float from, float to, bool fresh) const {
    const AnimState& state = controller_->states()[size_t(state_)];
    for (const auto& t : controller_->anyStateTransitions()) {
        // During a cross-fade state_ is already the destination, so a condition that stays true
        // does not restart the fade every frame.
        if (t.to == state_ && !t.canTransitionToSelf) continue;
        if (conditionsHold(t) && exitTimeReached(t, *state.clip, from, to, fresh)) return &t;
    }
    if (fading_) return nullptr;
    for (const auto& t : state.transitions)
        if (conditionsHold(t) && exitTimeReached(t, *state.clip, from, to, fresh)) return &t;
    return nullptr;
}

void Animator::startTransition(const AnimTransition& t) {
    for (const auto& c : t.conditions)
        if (c.type == AnimParamType::Trigger) params_[size_t(c.parameter)].b = false;
    const AnimationClip& next = *controller_->states()[size_t(t.to)].clip;
    fading_ = t.duration > 0.0f;
    if (fading_) {
        // Captured through the next clip's binding, so the values line up with its curves, and
        // before applyPose overwrites the rig. Cutting into a running fade thus starts from the
        // half-blended pose.
        fadeFrom_ = binding(next).capture();
        fadeElapsed_ = 0.0f;
        fadeDuration_ = t.duration;
    }
    enterState(t.to, 0.0f);
    applyPose();
}

ClipBinding& Animator::binding(const AnimationClip& clip) {
    auto it = bindings_.find(&clip);
    // Built on first use and then reused, also by states that share a clip. References into an
    // unordered_map survive later insertions, so the result holds until bindings_ is cleared.
    if (it == bindings_.end()) it = bindings_.try_emplace(&clip, clip, object(), owner()).first;
    return it->second;
}

// The one gate for reading and writing parameters by name. The pointer goes into params_, which
// load rebuilds, so it must be used at once and not kept. `triggerCounts` lets getBool read a
// trigger as well.
AnimParamValue* Animator::parameter(const std::string& name, AnimParamType type, bool triggerCounts) {
    if (!ready()) return nullptr;  // no controller: already reported, nothing to set
    const int i = controller_->parameterIndex(name);
    if (i < 0) {
        reportOnce("no parameter named '" + name + "'");
        return nullptr;
    }
    const AnimParamType actual = controller_->parameters()[size_t(i)].type;
    if (actual != type && !(triggerCounts && actual == AnimParamType::Trigger)) {
        reportOnce("parameter '" + name + "' is " + typeWord(actual) + ", not " + typeWord(type));
        return nullptr;
    }
    return &params_[size_t(i)];
}

void Animator::setFloat(const std::string& name, float value) {
    if (auto* p = parameter(name, AnimParamType::Float)) p->f = value;
}
void Animator::setInt(const std::string& name, int value) {
    if (auto* p = parameter(name, AnimParamType::Int)) p->i = value;
}
void Animator::setBool(const std::string& name, bool value) {
    if (auto* p = parameter(name, AnimParamType::Bool)) p->b = value;
}
void Animator::setTrigger(const std::string& name) {
    // Stays set until a transition consumes it, so a trigger set during a cross-fade can still act
    // afterwards.
    if (auto* p = parameter(name, AnimParamType::Trigger)) p->b = true;
}
void Animator::resetTrigger(const std::string& name) {
    if (auto* p = parameter(name, AnimParamType::Trigger)) p->b = false;
}
float Animator::getFloat(const std::string& name) {
    auto* p = parameter(name, AnimParamType::Float);
    return p ? p->f : 0.0f;
}
int Animator::getInt(const std::string& name) {
    auto* p = parameter(name, AnimParamType::Int);
    return p ? p->i : 0;
}
bool Animator::getBool(const std::string& name) {
    auto* p = parameter(name, AnimParamType::Bool, true);
    return p && p->b;
}
bool Animator::hasParameter(const std::string& name) { return ready() && controller_->parameterIndex(name) >= 0; }

void Animator::play(const std::string& state, float normalizedTime) {
    if (!ready()) return;
    const int i = controller_->stateIndex(state);
    if (i < 0) {
        reportOnce("no state named '" + state + "'");
        return;
    }
    // The captured pose matches the curves of the state being left, so the fade has to end before
    // the state changes.
    fading_ = false;
    enterState(i, normalizedTime);
}

const std::string& Animator::currentState() const {
    // A static empty string, because the function returns a reference that must outlive the call.
    static const std::string none;
    return controller_ && state_ >= 0 ? controller_->states()[size_t(state_)].name : none;
}

float Animator::normalizedTime() const {
    if (!controller_ || state_ < 0) return 0.0f;
    return controller_->states()[size_t(state_)].clip->normalized(elapsed_);
}

}  // namespace engine
