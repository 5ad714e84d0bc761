#pragma once
#include <nlohmann/json.hpp>
#include <memory>
#include <string>

namespace engine {

// An object template (a prefab): a parsed object tree that is built anew for
// every instance.
struct Template {
    std::string name;
    std::string file;
    std::shared_ptr<const nlohmann::json> root;
    explicit operator bool() const { return root != nullptr; }
};

}  // namespace engine
