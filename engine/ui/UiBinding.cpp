/*
 * Reads bindings from JSON and fires them. Reading happens in two stages: the operation and plain
 * arguments are taken at once, while object paths are handed to the FieldReader and filled in by
 * callbacks. The operation is checked against the target's components only in the target's
 * callback, when the object is known. Firing sends each binding's operation to its target as a
 * message.
 */
#include "engine/ui/UiBinding.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"

namespace engine {

namespace {

Value readArgument(const nlohmann::json& j, FieldReader& r, UiBinding& out) {
    if (j.is_boolean()) return j.get<bool>();
    // Integers are tested before the general number case, which accepts them too and would turn 3
    // into 3.0f.
    if (j.is_number_integer()) return j.get<int>();
    if (j.is_number()) return j.get<float>();
    if (j.is_string()) return j.get<std::string>();
    if (j.is_array() && (j.size() == 2 || j.size() == 3)) {
        // Both lengths are read through the vec3 codec; for [x, y] the vector is then cut down to
        // a vec2.
        glm::vec3 v{0.0f};
        FieldCodec<glm::vec3>::read(v, j, r);
        return j.size() == 2 ? Value(glm::vec2(v)) : Value(v);
    }
    if (j.is_object() && j.size() == 1 && j.contains("object") && j["object"].is_string()) {
        // The callback has to run after this function returns, or the null returned below would
        // overwrite the object it stored.
        r.deferReference(j["object"].get<std::string>(), [&out](Object& o) { out.argument = &o; });
        // A null of type Object* marks the argument as an object until the path is resolved.
        return static_cast<Object*>(nullptr);
    }
    r.fail("a binding's argument is a number, a bool, a string, [x, y], [x, y, z] or {\"object\": path}; found " +
           j.dump());
    return {};
}

// Whether some component of the object has the operation and takes the argument.
void checkReceiver(Object& o, const UiBinding& b, FieldReader& r) {
    // Tells a missing operation apart from one that exists but cannot take the argument.
    bool named = false;
    for (auto& c : o.components()) {
        const ClassInfo* info = c->classInfo();
        const OperationInfo* op = info ? info->operation(b.operation) : nullptr;
        if (!op) continue;
        named = true;
        Value converted;
        // Without an argument of its own only the operation's name is checked, since the value
        // then comes from the event.
        if (!b.argument || convertArgument(*b.argument, op->arg, converted)) return;
        r.fail("operation '" + b.operation + "' of " + info->name + " on '" + o.path() + "' takes " +
               argKindName(op->arg) + ", the binding gives " + valueTypeName(*b.argument));
    }
    if (!named) r.fail("object '" + o.path() + "' has no operation '" + b.operation + "'");
}

}  // namespace

void FieldCodec<UiBinding>::read(UiBinding& out, const nlohmann::json& j, FieldReader& r) {
    // Clears what an earlier read left, so an omitted argument does not keep an old value.
    out = {};
    if (!j.is_object()) r.fail("a binding is {\"target\": path, \"operation\": name, \"argument\": value}; found " + j.dump());
    for (auto& [key, value] : j.items())
        if (key != "target" && key != "operation" && key != "argument") r.fail("unknown binding key '" + key + "'");
    if (!j.contains("operation") || !j["operation"].is_string() || j["operation"].get<std::string>().empty())
        r.fail("a binding needs an \"operation\" name");
    out.operation = j["operation"].get<std::string>();
    // An explicit null counts as no argument.
    if (j.contains("argument") && !j["argument"].is_null()) out.argument = readArgument(j["argument"], r, out);
    if (!j.contains("target") || !j["target"].is_string()) r.fail("a binding needs a \"target\" object path");
    // The callback keeps references to out and r, so both must stay in place until it has run.
    r.deferReference(j["target"].get<std::string>(), [&out, &r](Object& o) {
        out.target.reset(&o);
        checkReceiver(o, out, r);
    });
}

void fireBindings(const std::vector<UiBinding>& bindings, const std::optional<Value>& eventValue,
                  const std::string& source) {
    for (const UiBinding& b : bindings) {
        if (!b.target) {
            log::error("{}: the binding of '{}' has no target (it was never set or is gone)", source, b.operation);
            continue;
        }
        // The binding's own argument wins: with an event value of 0.4, a binding that names 3.0
        // sends 3.0 and one without an argument sends 0.4.
        const Value argument = b.argument ? *b.argument : eventValue.value_or(Value{});
        b.target->sendMessage(b.operation, argument, /*requireReceiver=*/true);
    }
}

}  // namespace engine
