#pragma once
#include "engine/anim/AnimationClip.h"
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

enum class AnimParamType { Float, Int, Bool, Trigger };

// A parameter's value; only the member of its type is used.
struct AnimParamValue {
    float f = 0.0f;
    int i = 0;
    bool b = false;  // bools and triggers
};

struct AnimParameter {
    std::string name;
    AnimParamType type = AnimParamType::Float;
    AnimParamValue initial;
};

enum class AnimConditionOp { Greater, Less, Equals, NotEquals, True, False, Set };

struct AnimCondition {
    int parameter = 0;
    AnimParamType type = AnimParamType::Float;
    AnimConditionOp op = AnimConditionOp::Set;
    float threshold = 0.0f;
    int intThreshold = 0;

    bool holds(const AnimParamValue& v) const;
};

struct AnimTransition {
    int to = 0;
    std::vector<AnimCondition> conditions;  // all must hold
    bool hasExitTime = false;
    float exitTime = 1.0f;  // in lengths of the source state's clip
    float duration = 0.0f;  // cross-fade, seconds
    bool canTransitionToSelf = false;  // any-state transitions only
};

struct AnimState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // never null (an empty clip for a state without one)
    float speed = 1.0f;
    std::vector<AnimTransition> transitions;
};

// A parsed animator controller: parameters, states with their clips and
// transitions, the any-state transitions and the default state. Shared by
// every animator that names it; never changed once parsed.
class AnimatorController {
public:
    // A clip in its own file (assets/anim/clips/<name>.json); throws DataError.
    using ClipFiles = std::function<std::shared_ptr<const AnimationClip>(const std::string& name)>;

    // Reads a controller; throws DataError naming the file, state or clip and field.
    static std::shared_ptr<const AnimatorController> parse(const nlohmann::json& j, const std::string& name,
                                                           const std::string& file, const ClipFiles& clipFiles,
                                                           const AnimationClip::SpriteLookup& sprites);

    const std::string& name() const { return name_; }
    const std::string& file() const { return file_; }
    const std::vector<AnimParameter>& parameters() const { return parameters_; }
    const std::vector<AnimState>& states() const { return states_; }
    const std::vector<AnimTransition>& anyStateTransitions() const { return anyState_; }
    int defaultState() const { return defaultState_; }
    // Indices by name, or -1.
    int parameterIndex(const std::string& name) const;
    int stateIndex(const std::string& name) const;

private:
    class Parser;
    std::string name_;
    std::string file_;
    std::vector<AnimParameter> parameters_;
    std::vector<AnimState> states_;
    std::vector<AnimTransition> anyState_;
    int defaultState_ = 0;
    std::unordered_map<std::string, int> parameterIndex_;
    std::unordered_map<std::string, int> stateIndex_;
};

}  // namespace engine
