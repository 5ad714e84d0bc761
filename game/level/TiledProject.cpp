/*
 * Builds the editor's project as one JSON value. tiledProject() first declares the helper types
 * vec2, vec3 and json, then loads each prefab template, looks up the class of each root component
 * in the registry and turns its reflected fields into typed members through member(). The field
 * lists come from the same describe() registrations the components use, so a newly registered
 * field appears here without a change to this code.
 */
#include "game/level/TiledProject.h"
#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"
#include "engine/data/Files.h"
#include "engine/data/Loader.h"
#include <algorithm>
#include <filesystem>

namespace game {

using nlohmann::json;

namespace {

// The editor's type for one of our field types, with its default value.
json member(const std::string& name, const std::string& ourType) {
    if (ourType == "int") return {{"name", name}, {"type", "int"}, {"value", 0}};
    if (ourType == "float") return {{"name", name}, {"type", "float"}, {"value", 0.0}};
    if (ourType == "bool") return {{"name", name}, {"type", "bool"}, {"value", false}};
    if (ourType == "color") return {{"name", name}, {"type", "color"}, {"value", "#ffffffff"}};
    // The propertyType must match a class name declared in tiledProject(); the empty object
    // overrides none of that class's defaults.
    if (ourType == "vec2" || ourType == "vec3")
        return {{"name", name}, {"type", "class"}, {"propertyType", ourType}, {"value", json::object()}};
    // Object id 0 means no object, so a reference starts out unset.
    if (ourType == "object" || ourType == "transform" || ourType == "component")
        return {{"name", name}, {"type", "object"}, {"value", 0}};
    // Arrays travel as JSON text inside a string, starting as an empty array.
    if (ourType.starts_with("array<"))
        return {{"name", name}, {"type", "string"}, {"propertyType", "json"}, {"value", "[]"}};
    // Any other type, strings included, falls back to plain text.
    return {{"name", name}, {"type", "string"}, {"value", ""}};
}

json vectorType(int id, const char* name, const char* axes) {
    json members = json::array();
    // One float member per character: "xy" yields members x and y.
    for (const char* a = axes; *a; ++a) members.push_back({{"name", std::string(1, *a)}, {"type", "float"}, {"value", 0.0}});
    return {{"id", id}, {"name", name}, {"type", "class"}, {"members", members}, {"useAs", json::array({"property"})}};
}

}  // namespace

json tiledProject(engine::Engine& engine) {
    json types = json::array({vectorType(1, "vec2", "xy"), vectorType(2, "vec3", "xyz"),
                              {{"id", 3}, {"name", "json"}, {"type", "class"}, {"members", json::array()},
                               {"useAs", json::array({"property"})}}});
    std::vector<std::string> templates;
    for (auto& entry : std::filesystem::directory_iterator(engine::files::assetPath("prefabs")))
        if (entry.path().extension() == ".json") templates.push_back(entry.path().stem().string());
    // Directory iteration has no specified order; sorting gives the same ids and output for the
    // same set of templates.
    std::sort(templates.begin(), templates.end());

    // Ids 1 to 3 belong to the helper types above, so template ids start clear of them. Adding a
    // template shifts the ids of those sorted after it.
    int id = 10;
    for (const std::string& name : templates) {
        engine::Template t = engine.loader().loadTemplate(name);
        json members = json::array();
        for (const json& c : t.root->value("components", json::array())) {
            const engine::ClassInfo* info = engine::classRegistry().find(c.value("class", ""));
            // Components whose class isn't registered add no members, but the template still gets
            // its type.
            if (!info) continue;
            // The class prefix keeps equal field names apart when a root has several components,
            // as with MovingPlatform.speed and RotanteZ.speed.
            for (const auto& field : info->fields) members.push_back(member(info->name + "." + field.name, field.typeName));
        }
        types.push_back({{"id", id++}, {"name", name}, {"type", "class"}, {"members", members},
                         {"useAs", json::array({"object"})}});
    }
    return {{"automappingRulesFile", ""}, {"commands", json::array()}, {"extensionsPath", "extensions"},
            {"folders", json::array({"."})}, {"propertyTypes", types}};
}

}  // namespace game
