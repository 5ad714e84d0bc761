#pragma once
#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "engine/data/Codecs.h"
#include <optional>
#include <string>
#include <vector>

namespace engine {

// One reaction of an interface event: the named operation sent to an object
// as a message. In data:
//   {"target": "Level/Ninja", "operation": "Button_Fi_press", "argument": 3.0}
// `argument` is optional: a number (integer or not), true/false, a string,
// [x, y], [x, y, z], or {"object": "path"} for an object. The loader refuses
// a target that has no component with that operation, or an argument the
// operation cannot take.
struct UiBinding {
    Ref<Object> target;  // the object at the path, resolved by the loader
    std::string operation;
    std::optional<Value> argument;
};

// Runs every binding of an event: the target gets sendMessage(operation,
// argument, requireReceiver = true). `eventValue` is passed to bindings that
// name no argument of their own (a slider's new value). `source` names the
// sender in error messages.
void fireBindings(const std::vector<UiBinding>& bindings, const std::optional<Value>& eventValue,
                  const std::string& source);

template <>
struct FieldCodec<UiBinding> {
    static const char* typeName() { return "binding"; }
    static void read(UiBinding& out, const nlohmann::json& j, FieldReader& r);
};

}  // namespace engine
