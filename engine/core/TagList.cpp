#include "engine/core/TagList.h"
#include "engine/data/DataError.h"
#include "engine/data/Files.h"
#include <nlohmann/json.hpp>

namespace engine {

TagList::TagList(Engine&) {
    const auto text = files::readAsset(kFile);
    if (!text) throw DataError(std::string(kFile) + ": not found");
    const auto doc = nlohmann::json::parse(*text, nullptr, false, true);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("tags") || !doc["tags"].is_array())
        throw DataError(std::string(kFile) + ": expected {\"tags\": [\"Player\", ...]}");
    for (const auto& tag : doc["tags"]) {
        if (!tag.is_string() || tag.get<std::string>().empty())
            throw DataError(std::string(kFile) + ": tags: every tag is a name, found " + tag.dump());
        tags_.insert(tag.get<std::string>());
    }
}

}  // namespace engine
