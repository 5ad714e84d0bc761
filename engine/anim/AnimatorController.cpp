/*
 * Builds a controller from JSON and evaluates the conditions on its transitions.
 * AnimatorController::parse sets up a reader and a Parser, whose run fills the controller in
 * dependency order: parameters and named clips first, then all state names, then the states with
 * their clips and transitions. Names are turned into indexes along the way, so the animator does
 * not search by name while it plays. Since unknown names, wrong types and doubtful ranges are
 * refused here, the animator can use these indexes without testing them.
 */
#include "engine/anim/AnimatorController.h"
#include "engine/data/DataChecks.h"
#include "engine/anim/AnimDataReader.h"
#include <nlohmann/json.hpp>

namespace engine {

// Picks the field of the value by the condition's type: ints compare as ints, while bools and
// triggers share `b`. Equals and NotEquals read `i` alone, which fits because allowedOps offers
// them to int parameters only.
bool AnimCondition::holds(const AnimParamValue& v) const {
    switch (op) {
        case AnimConditionOp::Greater: return type == AnimParamType::Int ? v.i > intThreshold : v.f > threshold;
        case AnimConditionOp::Less: return type == AnimParamType::Int ? v.i < intThreshold : v.f < threshold;
        case AnimConditionOp::Equals: return v.i == intThreshold;
        case AnimConditionOp::NotEquals: return v.i != intThreshold;
        case AnimConditionOp::True:
        case AnimConditionOp::Set: return v.b;
        case AnimConditionOp::False: return !v.b;
    }
    return false;
}

namespace {

const char* typeName(AnimParamType t) {
    // Indexed by the enum's value, so the order must follow AnimParamType.
    static const char* names[] = {"float", "int", "bool", "trigger"};
    return names[int(t)];
}

struct OpName {
    const char* name;
    AnimConditionOp op;
};
// Serves both ways: readCondition matches file text against these names, and error messages print
// them.
constexpr OpName kOps[] = {{"Greater", AnimConditionOp::Greater}, {"Less", AnimConditionOp::Less},
                           {"Equals", AnimConditionOp::Equals},   {"NotEquals", AnimConditionOp::NotEquals},
                           {"True", AnimConditionOp::True},       {"False", AnimConditionOp::False},
                           {"Set", AnimConditionOp::Set}};

// Which comparisons each parameter type allows; the first is the default.
std::vector<AnimConditionOp> allowedOps(AnimParamType t) {
    switch (t) {
        case AnimParamType::Float: return {AnimConditionOp::Greater, AnimConditionOp::Less};
        case AnimParamType::Int:
            return {AnimConditionOp::Equals, AnimConditionOp::NotEquals, AnimConditionOp::Greater, AnimConditionOp::Less};
        case AnimParamType::Bool: return {AnimConditionOp::True, AnimConditionOp::False};
        case AnimParamType::Trigger: return {AnimConditionOp::Set};
    }
    return {};
}

const char* opName(AnimConditionOp op) {
    for (const auto& o : kOps)
        if (o.op == op) return o.name;
    return "?";
}

}  // namespace

// Works for the length of one parse call. It keeps references to the controller, reader and
// lookups, so it must not outlive them.
class AnimatorController::Parser {
public:
    Parser(AnimatorController& c, AnimDataReader& r, const ClipFiles& clipFiles, const AnimationClip::SpriteLookup& sprites)
        : c_(c), r_(r), clipFiles_(clipFiles), sprites_(sprites) {}

    void run(const nlohmann::json& j) {
        r_.expectObject(j, {"parameters", "states", "anyState", "defaultState", "clips"});
        // Comes first because conditions look up their parameter's index and type while the
        // transitions are read.
        readParameters(r_.array(j, "parameters"));
        if (auto it = j.find("clips"); it != j.end()) {
            if (!it->is_object()) r_.failField("clips", "expected an object of clips by name");
            for (const auto& [clipName, clip] : it->items()) {
                AnimDataReader::Scope scope(r_, "clip '" + data::cut(clipName) + "'");
                // Parsed once and held by shared pointer, so states naming the same clip share one
                // object. This has to happen before the states, which look their clips up here.
                parsedInline_.emplace(clipName, std::make_shared<AnimationClip>(AnimationClip::parse(clip, clipName, r_, sprites_)));
            }
        }
        const auto& states = r_.array(j, "states");
        if (states.empty()) r_.failField("states", "a controller needs at least one state");
        // Names first, so transitions may point forward.
        for (size_t i = 0; i < states.size(); ++i) {
            AnimDataReader::Scope scope(r_, "state " + std::to_string(i + 1));
            r_.expectObject(states[i], {"name", "clip", "speed", "transitions"});
            const std::string name = r_.requireString(states[i], "name");
            // The index stored is the position in the file, which equals the position in states_
            // because the loop adds one state per entry or fails.
            if (!c_.stateIndex_.emplace(name, int(i)).second) r_.failField("name", "a second state named '" + data::cut(name) + "'");
            // The clip stays null until readState fills it in.
            c_.states_.push_back(AnimState{name, nullptr, 1.0f, {}});
        }
        // Passing references into states_ is fine at this point, because the vector no longer
        // grows.
        for (size_t i = 0; i < states.size(); ++i) readState(states[i], c_.states_[i]);
        {
            AnimDataReader::Scope scope(r_, "anyState");
            const auto& any = r_.array(j, "anyState");
            for (size_t i = 0; i < any.size(); ++i) c_.anyState_.push_back(readTransition(any[i], int(i), true));
        }
        // The first state is the fallback, and it exists because an empty list was refused above.
        c_.defaultState_ = 0;
        if (j.contains("defaultState")) {
            const std::string name = r_.string(j, "defaultState", "");
            c_.defaultState_ = c_.stateIndex(name);
            if (c_.defaultState_ < 0) r_.failField("defaultState", "no state named '" + data::cut(name) + "'");
        }
    }

private:
    void readParameters(const nlohmann::json& list) {
        for (size_t i = 0; i < list.size(); ++i) {
            AnimDataReader::Scope scope(r_, "parameter " + std::to_string(i + 1));
            const auto& p = list[i];
            r_.expectObject(p, {"name", "type", "default"});
            AnimParameter param;
            param.name = r_.requireString(p, "name");
            const std::string type = r_.requireString(p, "type");
            if (type == "float") param.type = AnimParamType::Float;
            else if (type == "int") param.type = AnimParamType::Int;
            else if (type == "bool") param.type = AnimParamType::Bool;
            else if (type == "trigger") param.type = AnimParamType::Trigger;
            else r_.failField("type", "expected float, int, bool or trigger, found \"" + type + "\"");
            // Sets just the field that belongs to the type, so an int parameter with default 3
            // gets initial.i = 3. Without a default, the initial value stays as AnimParamValue
            // starts out.
            if (auto it = p.find("default"); it != p.end()) {
                switch (param.type) {
                    case AnimParamType::Float: param.initial.f = r_.number(p, "default", 0.0f); break;
                    case AnimParamType::Int: param.initial.i = r_.integer(p, "default", 0); break;
                    case AnimParamType::Bool: param.initial.b = r_.boolean(p, "default", false); break;
                    // A trigger is an event waiting to be consumed, not a lasting setting, so a
                    // default is refused rather than ignored.
                    case AnimParamType::Trigger: r_.failField("default", "a trigger has no default");
                }
            }
            // emplace leaves an existing entry alone and reports it through `second`, which
            // catches duplicates. The index matches the position in parameters_, and the
            // animator's values follow the same order.
            if (!c_.parameterIndex_.emplace(param.name, int(i)).second)
                r_.failField("name", "a second parameter named '" + data::cut(param.name) + "'");
            c_.parameters_.push_back(std::move(param));
        }
    }

    void readState(const nlohmann::json& j, AnimState& state) {
        AnimDataReader::Scope scope(r_, "state '" + data::cut(state.name) + "'");
        state.speed = r_.number(j, "speed", 1.0f);
        // Elapsed time is meant to move forward: forEachEventPassed fires nothing when `to` lies
        // before `from`. Zero is allowed and holds the state at its starting time.
        if (state.speed < 0.0f) r_.failField("speed", "is negative");
        state.clip = readClipReference(j, state.name);
        const auto& transitions = r_.array(j, "transitions");
        for (size_t i = 0; i < transitions.size(); ++i) state.transitions.push_back(readTransition(transitions[i], int(i), false));
    }

    // "clip": an inline clip object, or a name from the controller's "clips" or
    // from assets/anim/clips; no clip is an empty one. An inline clip takes the state's name.
    std::shared_ptr<const AnimationClip> readClipReference(const nlohmann::json& state, const std::string& stateName) {
        auto it = state.find("clip");
        // The result is not null, so the animator can follow a state's clip pointer without a
        // test. The empty clip has no curves or events and poses nothing.
        if (it == state.end() || it->is_null()) return std::make_shared<AnimationClip>();
        if (it->is_object()) {
            AnimDataReader::Scope scope(r_, "clip");
            return std::make_shared<AnimationClip>(AnimationClip::parse(*it, stateName, r_, sprites_));
        }
        if (!it->is_string()) r_.failField("clip", "expected a clip name or a clip object, found " + data::quote(*it));
        const std::string name = it->get<std::string>();
        // The controller's own clips win over clip files of the same name.
        if (auto found = parsedInline_.find(name); found != parsedInline_.end()) return found->second;
        if (!clipFiles_) r_.failField("clip", "no clip named '" + data::cut(name) + "'");
        try {
            return clipFiles_(name);
        } catch (const DataError& e) {
            // Raised again as a problem of this "clip" field, so the message also tells which
            // state wanted the clip. As nothing is returned after it, failField must not return.
            r_.failField("clip", e.what());
        }
    }

    AnimTransition readTransition(const nlohmann::json& j, int index, bool anyState) {
        std::string where = "transition " + std::to_string(index + 1);
        // Runs before expectObject has looked at `j`, so it checks for itself that `j` is an
        // object with a text "to". Adding the target helps to find the entry, as in "transition 2
        // (to 'Run')".
        if (j.is_object() && j.contains("to") && j["to"].is_string()) where += " (to '" + data::cut(j["to"].get<std::string>()) + "')";
        AnimDataReader::Scope scope(r_, where);
        if (anyState) r_.expectObject(j, {"to", "conditions", "hasExitTime", "exitTime", "duration", "canTransitionToSelf"});
        else r_.expectObject(j, {"to", "conditions", "hasExitTime", "exitTime", "duration"});
        AnimTransition t;
        const std::string to = r_.requireString(j, "to");
        // Works for states further down the file too, because run has registered all the names by
        // now.
        t.to = c_.stateIndex(to);
        if (t.to < 0) r_.failField("to", "no state named '" + data::cut(to) + "'");
        t.exitTime = r_.number(j, "exitTime", 1.0f);
        if (t.exitTime < 0.0f) r_.failField("exitTime", "is negative");
        // Giving an exit time switches it on: {"exitTime": 0.9} waits for 90% of the clip. An
        // explicit "hasExitTime": false still turns it off, and "hasExitTime": true alone uses the
        // default of 1, the end of the first pass.
        t.hasExitTime = r_.boolean(j, "hasExitTime", j.contains("exitTime"));
        t.duration = r_.number(j, "duration", 0.0f);
        if (t.duration < 0.0f) r_.failField("duration", "is negative");
        // Accepted as a key for any-state transitions, which could otherwise keep re-entering
        // their own target while a condition holds. The animator does not consult it for a state's
        // own transitions.
        t.canTransitionToSelf = r_.boolean(j, "canTransitionToSelf", false);
        const auto& conditions = r_.array(j, "conditions");
        for (size_t i = 0; i < conditions.size(); ++i) t.conditions.push_back(readCondition(conditions[i], int(i)));
        // With neither, both tests in the animator would pass at once and the state would be left
        // in its first frame.
        if (t.conditions.empty() && !t.hasExitTime) r_.fail("a transition needs conditions or an exit time");
        return t;
    }

    AnimCondition readCondition(const nlohmann::json& j, int index) {
        AnimDataReader::Scope scope(r_, "condition " + std::to_string(index + 1));
        r_.expectObject(j, {"param", "op", "value"});
        AnimCondition c;
        const std::string param = r_.requireString(j, "param");
        c.parameter = c_.parameterIndex(param);
        if (c.parameter < 0) r_.failField("param", "no parameter named '" + data::cut(param) + "'");
        // Copied into the condition so that holds can choose the right field without looking at
        // the controller.
        c.type = c_.parameters_[c.parameter].type;
        const auto allowed = allowedOps(c.type);
        // The default when "op" is left out: Greater for floats, Equals for ints, True for bools
        // and Set for triggers. So {"param": "Grounded"} means that Grounded is true.
        c.op = allowed.front();
        if (j.contains("op")) {
            const std::string op = r_.string(j, "op", "");
            bool ok = false;
            // Searches the operators of this type alone, so "Equals" on a float is refused
            // although the name is known. The message below lists what the type does take.
            for (AnimConditionOp a : allowed) {
                if (op == opName(a)) {
                    c.op = a;
                    ok = true;
                }
            }
            if (!ok) {
                std::string list;
                for (AnimConditionOp a : allowed) list += std::string(list.empty() ? "" : ", ") + opName(a);
                r_.failField("op", "a " + std::string(typeName(c.type)) + " parameter takes " + list + ", found \"" + op + "\"");
            }
        }
        const bool needsValue = c.type == AnimParamType::Float || c.type == AnimParamType::Int;
        if (needsValue) {
            // Asked for explicitly, because the reads below supply a default of 0 and would turn a
            // forgotten value into a comparison with zero.
            r_.require(j, "value");
            c.intThreshold = c.type == AnimParamType::Int ? r_.integer(j, "value", 0) : 0;
            // Filled in for ints as well, but holds compares ints with intThreshold, so large
            // whole numbers lose nothing to float rounding.
            c.threshold = r_.number(j, "value", 0.0f);
        } else if (j.contains("value")) {
            r_.failField("value", std::string("a ") + typeName(c.type) + " condition takes no value");
        }
        return c;
    }

    AnimatorController& c_;
    AnimDataReader& r_;
    const ClipFiles& clipFiles_;
    const AnimationClip::SpriteLookup& sprites_;
    // Goes away with the parser. Clips used by a state live on through the state's shared pointer;
    // a named clip that no state uses is dropped.
    std::unordered_map<std::string, std::shared_ptr<const AnimationClip>> parsedInline_;
};

std::shared_ptr<const AnimatorController> AnimatorController::parse(const nlohmann::json& j, const std::string& name,
                                                                    const std::string& file, const ClipFiles& clipFiles,
                                                                    const AnimationClip::SpriteLookup& sprites) {
    auto controller = std::make_shared<AnimatorController>();
    controller->name_ = name;
    controller->file_ = file;
    AnimDataReader reader(file);
    // Fills the controller in place. A failure leaves this function before the return, so callers
    // do not receive a half-filled controller, and a finished one is handed out as const because
    // animators may share it.
    Parser(*controller, reader, clipFiles, sprites).run(j);
    return controller;
}

int AnimatorController::parameterIndex(const std::string& name) const {
    auto it = parameterIndex_.find(name);
    // -1 means the name is not declared. Callers test for it before using the result as an index:
    // the parser refuses the file, and the animator reports the name or answers false.
    return it == parameterIndex_.end() ? -1 : it->second;
}

int AnimatorController::stateIndex(const std::string& name) const {
    auto it = stateIndex_.find(name);
    // -1 for an unknown name, as above; the parser checks it for "to" and "defaultState", and the
    // animator's play does so at run time.
    return it == stateIndex_.end() ? -1 : it->second;
}

}  // namespace engine
