/*
 * Reads typed values out of parsed JSON and turns whatever does not fit into a DataError. The
 * optional readers share one pattern: look the key up, return the fallback when it is absent, and
 * otherwise check type and range before converting. The require variants first insist that the key
 * exists, then reuse those readers. Failures end in fail(), which adds the file name and the
 * places pushed by the Scope objects alive at that moment.
 */
#include "engine/anim/AnimDataReader.h"
#include "engine/data/DataChecks.h"
#include <climits>
#include <cstdint>
#include <fmt/format.h>

namespace engine {

// Places run from the outermost scope inwards, as in "a.json: state 'Run': 'speed': missing".
void AnimDataReader::fail(const std::string& problem) const {
    std::string message = file_;
    for (const auto& w : where_) message += ": " + w;
    throw DataError(message + ": " + problem);
}

void AnimDataReader::failField(const char* key, const std::string& problem) const {
    fail(std::string("'") + key + "': " + problem);
}

// The type check comes first, since the key loop only makes sense on an object. Allowed keys may
// be absent; only extra ones fail.
void AnimDataReader::expectObject(const nlohmann::json& j, std::initializer_list<const char*> allowed) const {
    if (!j.is_object()) fail("expected an object, found " + data::quote(j));
    for (const auto& [key, value] : j.items()) {
        bool known = false;
        for (const char* a : allowed) known = known || key == a;
        if (!known) {
            std::string list;
            for (const char* a : allowed) list += std::string(list.empty() ? "" : ", ") + a;
            fail("unknown field '" + key + "' (expected " + list + ")");
        }
    }
}

// The reference points into `j`, so it must not outlive that document. A key holding null counts
// as present.
const nlohmann::json& AnimDataReader::require(const nlohmann::json& j, const char* key) const {
    auto it = j.find(key);
    if (it == j.end()) failField(key, "missing");
    return *it;
}

// The range is tested on the double, before narrowing to float could lose it. The fallback is
// returned unchecked, and an explicit null is an error, not an absence.
float AnimDataReader::number(const nlohmann::json& j, const char* key, float fallback) const {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_number()) failField(key, "expected a number, found " + data::quote(*it));
    if (!data::within(it->get<double>(), data::kMaxNumber)) failField(key, data::outOfRange(*it, data::kMaxNumber));
    return float(it->get<double>());
}

float AnimDataReader::value(const nlohmann::json& v, const std::string& what) const {
    if (!v.is_number()) fail("expected a number as " + what + ", found " + data::quote(v));
    if (!data::within(v.get<double>(), data::kMaxNumber)) fail(what + ": " + data::outOfRange(v, data::kMaxNumber));
    return float(v.get<double>());
}

int AnimDataReader::integer(const nlohmann::json& j, const char* key, int fallback) const {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_number_integer()) failField(key, "expected an integer, found " + data::quote(*it));
    // Unsigned values are compared as unsigned: 18446744073709551615 read as a signed 64-bit
    // integer would turn into -1 and pass. A value such as 2.0 was already refused above as not an
    // integer.
    const bool fits = it->is_number_unsigned() ? it->get<std::uint64_t>() <= std::uint64_t(INT_MAX)
                                               : it->get<std::int64_t>() >= INT_MIN && it->get<std::int64_t>() <= INT_MAX;
    if (!fits) failField(key, fmt::format("the integer {} is beyond {}..{}", data::quote(*it), INT_MIN, INT_MAX));
    return int(it->get<std::int64_t>());
}

// The 0 is never returned, because require() has thrown if the key is missing.
float AnimDataReader::requireNumber(const nlohmann::json& j, const char* key) const {
    require(j, key);
    return number(j, key, 0.0f);
}

bool AnimDataReader::boolean(const nlohmann::json& j, const char* key, bool fallback) const {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_boolean()) failField(key, "expected true or false, found " + data::quote(*it));
    return it->get<bool>();
}

std::string AnimDataReader::string(const nlohmann::json& j, const char* key, const std::string& fallback) const {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_string()) failField(key, "expected a string, found " + data::quote(*it));
    return it->get<std::string>();
}

std::string AnimDataReader::requireString(const nlohmann::json& j, const char* key) const {
    require(j, key);
    return string(j, key, "");
}

const nlohmann::json& AnimDataReader::array(const nlohmann::json& j, const char* key) const {
    // Static, so the reference returned for an absent key stays valid after the call.
    static const nlohmann::json empty = nlohmann::json::array();
    auto it = j.find(key);
    if (it == j.end()) return empty;
    if (!it->is_array()) failField(key, "expected an array, found " + data::quote(*it));
    return *it;
}

}  // namespace engine
