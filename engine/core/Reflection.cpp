/*
 * Looks up component classes, their fields and their operations by name, and fits message
 * arguments to the types that operations take. The registry keeps two parallel lists, the
 * descriptions and an entry per class that identifies it and can clear its description pointer.
 * Names are checked before a class is added, so a refused class leaves both lists unchanged. A
 * routine returned by an operation is handed to the behaviour it was called on.
 */
#include "engine/core/Reflection.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include <stdexcept>

namespace engine {

// The first match wins, so of two fields with one name the one declared or inherited earlier is
// found.
const FieldInfo* ClassInfo::field(const std::string& fieldName) const {
    for (auto& f : fields)
        if (f.name == fieldName) return &f;
    return nullptr;
}

const OperationInfo* ClassInfo::operation(const std::string& operationName) const {
    for (auto& o : operations)
        if (o.name == operationName) return &o;
    return nullptr;
}

const char* argKindName(ArgKind kind) {
    // Indexed by the enum's value: the order must match ArgKind, and a new kind needs its text
    // here.
    static const char* names[] = {"nothing", "an int", "a float", "a bool", "a string", "a 2-vector", "a 3-vector", "an object"};
    return names[int(kind)];
}

// The calls built by ClassBuilder fetch the argument with std::get, which throws unless the value
// holds exactly the operation's type. Only int to float and conversions between the two vector
// types are made; a float is not cut down to an int. On failure the output is left untouched.
bool convertArgument(const Value& in, ArgKind kind, Value& out) {
    switch (kind) {
        case ArgKind::None: out = std::monostate{}; return true;  // an unused argument is dropped
        case ArgKind::Int:
            if (auto* i = std::get_if<int>(&in)) { out = *i; return true; }
            return false;
        case ArgKind::Float:
            if (auto* f = std::get_if<float>(&in)) { out = *f; return true; }
            // An int 3 reaches a float operation as 3.0.
            if (auto* i = std::get_if<int>(&in)) { out = float(*i); return true; }
            return false;
        case ArgKind::Bool:
            if (auto* b = std::get_if<bool>(&in)) { out = *b; return true; }
            return false;
        case ArgKind::String:
            if (auto* s = std::get_if<std::string>(&in)) { out = *s; return true; }
            return false;
        case ArgKind::Vec2:
            if (auto* v = std::get_if<glm::vec2>(&in)) { out = *v; return true; }
            // The z part is dropped here; the opposite conversion below fills z with 0.
            if (auto* v3 = std::get_if<glm::vec3>(&in)) { out = glm::vec2(*v3); return true; }
            return false;
        case ArgKind::Vec3:
            if (auto* v = std::get_if<glm::vec3>(&in)) { out = *v; return true; }
            if (auto* v2 = std::get_if<glm::vec2>(&in)) { out = glm::vec3(*v2, 0.0f); return true; }
            return false;
        case ArgKind::Object:
            if (auto* o = std::get_if<Object*>(&in)) { out = *o; return true; }
            return false;
    }
    return false;
}

// The description pointers outlive the registry, so each one that still points at a description
// freed here is reset to null.
ClassRegistry::~ClassRegistry() {
    for (std::size_t i = 0; i < classes_.size(); ++i) entries_[i].forget(classes_[i].get());
}

// An exact repeat returns true and add does nothing. A match of the name alone or of the class
// alone throws; no match at all returns false.
bool ClassRegistry::listed(const void* type, const std::string& name) const {
    for (std::size_t i = 0; i < classes_.size(); ++i) {
        const bool sameClass = entries_[i].type == type;
        const bool sameName = classes_[i]->name == name;
        if (sameClass && sameName) return true;
        if (sameName) throw std::logic_error("class list: \"" + name + "\" names two classes; give one of them another name");
        if (sameClass)
            throw std::logic_error("class list: one class is listed as both \"" + classes_[i]->name + "\" and \"" + name +
                                   "\"; keep one name");
    }
    return false;
}

const ClassInfo* ClassRegistry::find(const std::string& name) const {
    for (auto& c : classes_)
        if (c->name == name) return c.get();
    return nullptr;
}

ClassRegistry& classRegistry() {
    // Created on the first call, so modules can list classes during start-up whatever their order.
    static ClassRegistry registry;
    return registry;
}

namespace detail {
void startReturnedRoutine(Component& owner, Routine&& routine) {
    // On a component that is not a behaviour the routine is not taken over: its owner destroys it
    // still suspended at its start, so its body never runs.
    if (owner.isBehaviour()) static_cast<Behaviour&>(owner).startRoutine(std::move(routine));
}
}  // namespace detail

}  // namespace engine
