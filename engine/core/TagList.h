#pragma once
#include "engine/core/Engine.h"
#include <string>
#include <unordered_set>

namespace engine {

// The tags objects may carry, from assets/config/tags.json: {"tags": ["Player", ...]}.
// The loader refuses an object whose tag is not among them, so a misspelt tag
// is an error at load instead of an object nothing ever finds.
class TagList : public EngineService {
public:
    static constexpr const char* kFile = "config/tags.json";
    // An object made without a tag carries this one.
    static constexpr const char* kUntagged = "Untagged";

    // Throws DataError when the file is missing or not a list of names.
    explicit TagList(Engine& engine);
    bool declared(const std::string& tag) const { return tag == kUntagged || tags_.contains(tag); }

private:
    std::unordered_set<std::string> tags_;
};

}  // namespace engine
