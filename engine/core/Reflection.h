#pragma once
#include "engine/core/Value.h"
#include <nlohmann/json_fwd.hpp>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Component;
class FieldReader;
class Routine;

// How a designer-set field of type T is read from data. Specialised next to each
// type the engine knows (numbers, vectors, colours, enums, arrays, references,
// templates, sprites, clips); `typeName` is what error messages and the level
// editor's property types call it.
template <class T, class Enable = void>
struct FieldCodec;

// One designer-set field of a class.
struct FieldInfo {
    std::string name;
    std::string typeName;
    std::function<void(Component&, const nlohmann::json&, FieldReader&)> read;
    // The data must give it (a reference: an object); the loader refuses an object without it.
    bool required = false;
};

// The argument a named operation takes.
enum class ArgKind { None, Int, Float, Bool, String, Vec2, Vec3, Object };
const char* argKindName(ArgKind kind);

// One named operation of a class: what messages, timed calls, animation events
// and interface buttons call.
struct OperationInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Component&, const Value&)> call;
};

// Everything the engine knows about one component class: how to make it, its
// fields and its operations, declared once in the class's `describe`.
struct ClassInfo {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    // Lower runs earlier when a scene's objects are created (the level's
    // controller must be created before the objects that read it).
    int creationOrder = 0;

    const FieldInfo* field(const std::string& fieldName) const;
    const OperationInfo* operation(const std::string& operationName) const;
};

// Converts a message argument to what an operation takes; false when it cannot.
bool convertArgument(const Value& in, ArgKind kind, Value& out);

namespace detail {
template <class A> constexpr ArgKind argKindOf() {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, int>) return ArgKind::Int;
    else if constexpr (std::is_same_v<D, float>) return ArgKind::Float;
    else if constexpr (std::is_same_v<D, bool>) return ArgKind::Bool;
    else if constexpr (std::is_same_v<D, std::string>) return ArgKind::String;
    else if constexpr (std::is_same_v<D, glm::vec2>) return ArgKind::Vec2;
    else if constexpr (std::is_same_v<D, glm::vec3>) return ArgKind::Vec3;
    else if constexpr (std::is_same_v<D, Object*>) return ArgKind::Object;
    else static_assert(sizeof(D) == 0, "unsupported operation argument type");
}
// Starts a routine returned by an operation on the component that owns it.
void startReturnedRoutine(Component& owner, Routine&& routine);
}  // namespace detail

// Fills a ClassInfo from member pointers: `b.field("JumpForce", &T::JumpForce)`,
// `b.operation("Button_Jump_press", &T::Button_Jump_press)`.
template <class T>
class ClassBuilder {
public:
    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    template <class M, class C>
    ClassBuilder& field(const char* name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        info_.fields.push_back(FieldInfo{name, FieldCodec<M>::typeName(),
            [member](Component& c, const nlohmann::json& j, FieldReader& r) {
                FieldCodec<M>::read(static_cast<C&>(static_cast<T&>(c)).*member, j, r);
            }});
        return *this;
    }

    // Marks the field declared last as one the data must give.
    ClassBuilder& required() {
        info_.fields.back().required = true;
        return *this;
    }

    template <class R, class C, class... A>
    ClassBuilder& operation(const char* name, R (C::*fn)(A...)) {
        static_assert(sizeof...(A) <= 1, "an operation takes at most one argument");
        OperationInfo op{name, ArgKind::None, {}};
        if constexpr (sizeof...(A) == 1) op.arg = detail::argKindOf<A...>();
        op.call = [fn](Component& c, const Value& v) {
            auto& self = static_cast<C&>(static_cast<T&>(c));
            auto invoke = [&]() -> decltype(auto) {
                if constexpr (sizeof...(A) == 0) return (self.*fn)();
                else return (self.*fn)(std::get<std::remove_cvref_t<A>>(v)...);
            };
            if constexpr (std::is_same_v<R, Routine>) detail::startReturnedRoutine(c, invoke());
            else invoke();
        };
        info_.operations.push_back(std::move(op));
        return *this;
    }

    // Takes the fields and operations declared by a base class.
    template <class Base>
    ClassBuilder& inherit() {
        static_assert(std::is_base_of_v<Base, T>);
        ClassInfo base;
        ClassBuilder<Base> baseBuilder(base);
        Base::describe(baseBuilder);
        for (auto& f : base.fields) info_.fields.push_back(std::move(f));
        for (auto& o : base.operations) info_.operations.push_back(std::move(o));
        return *this;
    }

    ClassBuilder& creationOrder(int order) {
        info_.creationOrder = order;
        return *this;
    }

private:
    ClassInfo& info_;
};

// The description of class T, once it is registered.
template <class T>
inline const ClassInfo* classInfoOf = nullptr;

// The explicit list of every component class the game can load by name. There is
// one per process. A class is listed under one name and a name names one class:
// anything else is refused with a std::logic_error naming both, at start-up,
// before any data is read. Listing a class again under its own name changes
// nothing, so each module may list its classes whenever it starts.
class ClassRegistry {
public:
    ClassRegistry() = default;
    ClassRegistry(const ClassRegistry&) = delete;
    ClassRegistry& operator=(const ClassRegistry&) = delete;
    ~ClassRegistry();

    template <class T>
    void add(const char* name) {
        // The address of T's own description slot tells the classes apart.
        const void* type = &classInfoOf<T>;
        if (listed(type, name)) return;
        auto info = std::make_unique<ClassInfo>();
        info->name = name;
        const ClassInfo* raw = info.get();
        info->create = [raw]() -> std::unique_ptr<Component> {
            auto component = std::make_unique<T>();
            component->setClassInfo(raw);
            return component;
        };
        ClassBuilder<T> builder(*info);
        T::describe(builder);
        if (!classInfoOf<T>) classInfoOf<T> = raw;
        classes_.push_back(std::move(info));
        entries_.push_back(Entry{type, [](const ClassInfo* mine) {
                                     if (classInfoOf<T> == mine) classInfoOf<T> = nullptr;
                                 }});
    }
    const ClassInfo* find(const std::string& name) const;
    const std::vector<std::unique_ptr<ClassInfo>>& all() const { return classes_; }

private:
    // Per listed class, beside classes_: which class it is and how to forget
    // its description when the registry goes.
    struct Entry {
        const void* type;
        void (*forget)(const ClassInfo*);
    };
    // Whether this class is listed under this name already; throws when the
    // name or the class is listed with another.
    bool listed(const void* type, const std::string& name) const;

    std::vector<std::unique_ptr<ClassInfo>> classes_;
    std::vector<Entry> entries_;
};

ClassRegistry& classRegistry();

}  // namespace engine
