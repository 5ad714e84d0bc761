/*
 * Each FieldCodec turns one JSON value into one C++ field and supplies the type name used for it.
 * The codecs check the JSON type before converting and report through FieldReader::fail, which
 * throws, so code after a failed check does not run. Plain values are written at once. References
 * are cleared first and handed to deferReference with a callback that holds the field's address,
 * so the field must stay where it is until the callbacks have run.
 */
#pragma once
// How designer-set fields are read from data, for every field type the engine
// knows. Modules add codecs for their own asset types beside those types.
#include "engine/core/Color.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/data/DataChecks.h"
#include "engine/data/FieldReader.h"
#include <climits>
#include <cstdint>
#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// Names of an enumeration's values, in order; specialise beside the enum:
//   template <> struct EnumNames<LoaiChum> { static constexpr std::array names{"Su", "Go"}; };
template <class E>
struct EnumNames;

namespace codec {
// Every number is finite and within `bound`, so none turns infinite as a float.
inline float number(const nlohmann::json& j, FieldReader& r, double bound = data::kMaxNumber) {
    if (!j.is_number()) r.fail("expected a number, found " + data::quote(j));
    // Tested as a double, before the narrowing: 1e39 would no longer fit a float.
    if (!data::within(j.get<double>(), bound)) r.fail(data::outOfRange(j, bound));
    // Narrowing may still round: 16777217 becomes 16777216.
    return float(j.get<double>());
}
// An integer within [low, high], read without an out-of-range conversion.
inline std::int64_t integer(const nlohmann::json& j, FieldReader& r, std::int64_t low, std::int64_t high) {
    // A number written with a decimal point, such as 3.0, is refused too.
    if (!j.is_number_integer()) r.fail("expected an integer, found " + data::quote(j));
    // An unsigned value is compared as unsigned, since one above the signed 64-bit maximum would
    // turn negative if read as signed. That branch tests only the upper end, so low must not be
    // above 0 and high must not be negative.
    const bool fits = j.is_number_unsigned() ? j.get<std::uint64_t>() <= std::uint64_t(high)
                                             : j.get<std::int64_t>() >= low && j.get<std::int64_t>() <= high;
    if (!fits) r.fail("the integer " + data::quote(j) + " is beyond " + std::to_string(low) + ".." + std::to_string(high));
    return j.get<std::int64_t>();
}
// Reads minCount to N numbers. Entries left out stay 0, so a caller that wants another default
// looks at j.size(), as the colour codec does for alpha.
template <int N>
inline std::array<float, N> numbers(const nlohmann::json& j, FieldReader& r, int minCount) {
    std::array<float, N> out{};
    // The upper limit also keeps the loop below inside the fixed array.
    if (!j.is_array() || int(j.size()) < minCount || int(j.size()) > N)
        r.fail("expected an array of " + std::to_string(minCount) + (minCount == N ? "" : "-" + std::to_string(N)) +
               " numbers, found " + data::quote(j));
    for (size_t i = 0; i < j.size(); ++i) out[i] = number(j[i], r);
    return out;
}
}  // namespace codec

template <>
struct FieldCodec<int> {
    static const char* typeName() { return "int"; }
    static void read(int& out, const nlohmann::json& j, FieldReader& r) { out = int(codec::integer(j, r, INT_MIN, INT_MAX)); }
};
// Whole numbers are accepted as well, so 2 and 2.0 read the same.
template <>
struct FieldCodec<float> {
    static const char* typeName() { return "float"; }
    static void read(float& out, const nlohmann::json& j, FieldReader& r) { out = codec::number(j, r); }
};
template <>
struct FieldCodec<bool> {
    static const char* typeName() { return "bool"; }
    static void read(bool& out, const nlohmann::json& j, FieldReader& r) {
        // 0 and 1 are not taken for false and true.
        if (!j.is_boolean()) r.fail("expected true or false, found " + data::quote(j));
        out = j.get<bool>();
    }
};
template <>
struct FieldCodec<std::string> {
    static const char* typeName() { return "string"; }
    static void read(std::string& out, const nlohmann::json& j, FieldReader& r) {
        if (!j.is_string()) r.fail("expected a string, found " + data::quote(j));
        out = j.get<std::string>();
    }
};
template <>
struct FieldCodec<glm::vec2> {
    static const char* typeName() { return "vec2"; }
    static void read(glm::vec2& out, const nlohmann::json& j, FieldReader& r) {
        auto a = codec::numbers<2>(j, r, 2);
        out = {a[0], a[1]};
    }
};
template <>
struct FieldCodec<glm::vec3> {
    static const char* typeName() { return "vec3"; }
    static void read(glm::vec3& out, const nlohmann::json& j, FieldReader& r) {
        auto a = codec::numbers<3>(j, r, 2);  // z may be left out
        // [3, 4] gives (3, 4, 0). Callers for which 0 is a wrong default must fix z themselves, as
        // the loader does for scale.
        out = {a[0], a[1], j.size() > 2 ? a[2] : 0.0f};
    }
};
// Colours as [r, g, b(, a)] in 0-1 or as "#rrggbb" / "#rrggbbaa".
template <>
struct FieldCodec<Color> {
    static const char* typeName() { return "color"; }
    static void read(Color& out, const nlohmann::json& j, FieldReader& r);
};
// Layer masks as a list of layer numbers, or the raw bits as an integer.
template <>
struct FieldCodec<LayerMask> {
    static const char* typeName() { return "layermask"; }
    static void read(LayerMask& out, const nlohmann::json& j, FieldReader& r);
};
// Takes an index or an exact, case-sensitive name. Both are cast from the position in names, so
// the enum's values must run 0, 1, 2 and so on without gaps. With names Su and Go, both 1 and "Go"
// give value 1.
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static const char* typeName() { return "enum"; }
    static void read(E& out, const nlohmann::json& j, FieldReader& r) {
        const auto& names = EnumNames<E>::names;
        // Negative integers are not unsigned, so they end in the failure below.
        if (j.is_number_unsigned() && j.get<std::uint64_t>() < names.size()) {
            out = E(j.get<std::uint64_t>());
            return;
        }
        if (j.is_string())
            for (size_t i = 0; i < names.size(); ++i)
                if (j.get<std::string>() == names[i]) {
                    out = E(i);
                    return;
                }
        // Lists the accepted names in the message, so the data can be corrected without looking up
        // the enum.
        std::string allowed;
        for (auto n : names) allowed += std::string(allowed.empty() ? "" : ", ") + n;
        r.fail("expected one of " + allowed + ", found " + data::quote(j));
    }
};
template <class T>
struct FieldCodec<std::vector<T>> {
    static std::string name() { return std::string("array<") + FieldCodec<T>::typeName() + ">"; }
    static const char* typeName() {
        // One string for each element type, built on first use and kept, so the returned pointer
        // stays valid.
        static const std::string n = name();
        return n.c_str();
    }
    static void read(std::vector<T>& out, const nlohmann::json& j, FieldReader& r) {
        if (!j.is_array()) r.fail("expected an array, found " + data::quote(j));
        // The data replaces the old list instead of adding to it, and every element starts from
        // its default.
        out.clear();
        out.resize(j.size());  // sized once: deferred references point into it
        for (size_t i = 0; i < j.size(); ++i) FieldCodec<T>::read(out[i], j[i], r);
    }
};

// References to other objects of the same file, by path ("Ninja/CamTarget"); null clears.
template <>
struct FieldCodec<Object*> {
    static const char* typeName() { return "object"; }
    static void read(Object*& out, const nlohmann::json& j, FieldReader& r) {
        // Null until the reference is bound, so an earlier target cannot linger.
        out = nullptr;
        if (j.is_null()) return;
        if (!j.is_string()) r.fail("expected an object path, found " + data::quote(j));
        // The path is only recorded here; the named object may come later in the file.
        r.deferReference(j.get<std::string>(), [&out](Object& o) { out = &o; });
    }
};
template <>
struct FieldCodec<Transform*> {
    static const char* typeName() { return "transform"; }
    static void read(Transform*& out, const nlohmann::json& j, FieldReader& r) {
        out = nullptr;
        if (j.is_null()) return;
        if (!j.is_string()) r.fail("expected an object path, found " + data::quote(j));
        r.deferReference(j.get<std::string>(), [&out](Object& o) { out = &o.transform(); });
    }
};
// A component reference names the object; the component is found on it.
template <class T>
struct FieldCodec<T*, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static const char* typeName() { return "component"; }
    static void read(T*& out, const nlohmann::json& j, FieldReader& r) {
        out = nullptr;
        if (j.is_null()) return;
        if (!j.is_string()) r.fail("expected an object path, found " + data::quote(j));
        const std::string path = j.get<std::string>();
        // The component is looked up at binding time, when the target has its components. The
        // callback also uses r for its message, so the reader must outlive the binding.
        r.deferReference(path, [&out, &r, path](Object& o) {
            out = o.getComponent<T>();
            if (!out) r.fail("object '" + data::cut(path) + "' has no " + (classInfoOf<T> ? classInfoOf<T>->name : "such") + " component");
        });
    }
};
// Accepts the same data as a raw pointer, but sets the field through Ref::reset.
template <class T>
struct FieldCodec<Ref<T>> {
    static const char* typeName() { return FieldCodec<T*>::typeName(); }
    static void read(Ref<T>& out, const nlohmann::json& j, FieldReader& r) {
        // Read into a stable slot inside the Ref itself, then wrap it once bound.
        out.reset(nullptr);
        if (j.is_null()) return;
        if (!j.is_string()) r.fail("expected an object path, found " + data::quote(j));
        const std::string path = j.get<std::string>();
        // An Object is the target itself, while any other type is looked up as a component on it.
        if constexpr (std::is_same_v<T, Object>) {
            r.deferReference(path, [&out](Object& o) { out.reset(&o); });
        } else {
            r.deferReference(path, [&out, &r, path](Object& o) {
                T* t = o.getComponent<T>();
                if (!t) r.fail("object '" + data::cut(path) + "' has no such component");
                out.reset(t);
            });
        }
    }
};
// Templates by name, from assets/prefabs.
template <>
struct FieldCodec<Template> {
    static const char* typeName() { return "template"; }
    static void read(Template& out, const nlohmann::json& j, FieldReader& r) {
        out = {};
        if (j.is_null()) return;
        if (!j.is_string()) r.fail("expected a template name, found " + data::quote(j));
        // Loaded at once, not deferred: a template comes from its own file and does not wait for
        // the objects of this one.
        out = r.loadTemplate(j.get<std::string>());
    }
};

}  // namespace engine
