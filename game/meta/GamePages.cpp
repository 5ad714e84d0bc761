/*
 * Turns a small JSON object into two checked addresses. load() reads the asset and passes its text
 * to parse(), which runs address() on each field. A failed check throws a DataError that starts
 * with the source name, so a returned GamePages has both fields filled.
 */
#include "game/meta/GamePages.h"
#include "engine/data/DataError.h"
#include "engine/data/Files.h"
#include <nlohmann/json.hpp>

namespace game {

namespace {

std::string address(const nlohmann::json& doc, const char* field, const std::string& source) {
    if (!doc.contains(field) || !doc[field].is_string())
        throw engine::DataError(source + ": '" + field + "' must be the page's address as text");
    std::string value = doc[field].get<std::string>();
    if (!value.starts_with("https://") && !value.starts_with("http://"))
        throw engine::DataError(source + ": '" + field + "' must be a web address (http or https), not '" + value + "'");
    return value;
}

}  // namespace

GamePages GamePages::parse(const std::string& text, const std::string& source) {
    // Exceptions are turned off and comments in the JSON are accepted; a syntax error comes back
    // as a discarded value for the next check to catch.
    auto doc = nlohmann::json::parse(text, nullptr, false, true);
    if (doc.is_discarded() || !doc.is_object())
        throw engine::DataError(source + ": expected {\"store\": ..., \"privacy\": ...}");
    return GamePages{address(doc, "store", source), address(doc, "privacy", source)};
}

GamePages GamePages::load(const std::string& asset) {
    auto text = engine::files::readAsset(asset);
    if (!text) throw engine::DataError(asset + ": not found");
    return parse(*text, asset);
}

}  // namespace game
