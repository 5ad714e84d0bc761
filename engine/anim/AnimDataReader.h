#pragma once
#include "engine/data/DataError.h"
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

// Strict reading of controller and clip files: every problem becomes one
// DataError naming the file, where in it (state, transition, clip, curve...)
// and the field. Unknown keys are refused so typos do not pass silently.
// Numbers are finite and within data::kMaxNumber, quoted values cut short.
class AnimDataReader {
public:
    explicit AnimDataReader(std::string file) : file_(std::move(file)) {}

    const std::string& file() const { return file_; }

    // Narrows the place named by errors until the scope ends ("state 'Run'").
    class Scope {
    public:
        Scope(AnimDataReader& r, std::string where) : r_(r) { r_.where_.push_back(std::move(where)); }
        ~Scope() { r_.where_.pop_back(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        AnimDataReader& r_;
    };

    [[noreturn]] void fail(const std::string& problem) const;
    [[noreturn]] void failField(const char* key, const std::string& problem) const;

    // `j` must be an object holding only these keys.
    void expectObject(const nlohmann::json& j, std::initializer_list<const char*> allowed) const;
    const nlohmann::json& require(const nlohmann::json& j, const char* key) const;

    float number(const nlohmann::json& j, const char* key, float fallback) const;
    float requireNumber(const nlohmann::json& j, const char* key) const;
    int integer(const nlohmann::json& j, const char* key, int fallback) const;
    // A number that is not under a key of its own (a key's time or value); `what` names it.
    float value(const nlohmann::json& v, const std::string& what) const;
    bool boolean(const nlohmann::json& j, const char* key, bool fallback) const;
    std::string string(const nlohmann::json& j, const char* key, const std::string& fallback) const;
    std::string requireString(const nlohmann::json& j, const char* key) const;
    const nlohmann::json& array(const nlohmann::json& j, const char* key) const;  // empty when absent

private:
    std::string file_;
    std::vector<std::string> where_;
};

}  // namespace engine
