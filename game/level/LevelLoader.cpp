#include "game/level/LevelLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/data/DataChecks.h"
#include "engine/data/DataError.h"
#include "game/level/WorldLook.h"
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <fmt/format.h>
#include <fmt/ranges.h>

namespace game {

using engine::TiledMap;
using nlohmann::json;

namespace {
// The physics layer of terrain.
constexpr const char* kTerrainPhysicsLayer = "Ground";
// The world x range the view may show, part of a map's layout; the map's own
// width when not set.
constexpr const char* kViewLeftProperty = "viewLeft";
constexpr const char* kViewRightProperty = "viewRight";
// The height of the view's bottom edge, 0 when not set: a level whose floor is
// lower than the usual ground line lowers its view with it.
constexpr const char* kViewBottomProperty = "viewBottom";
// How far past the map's own width the view may be let go.
constexpr float kMaxViewBeyondMap = 1000.0f;
constexpr int kBackgroundLayers = 6;
constexpr float kBackgroundWidth = 24.0f;
// A background tile's middle above the view's bottom edge: the middle of the 12-unit view.
constexpr float kBackgroundMiddle = 6.0f;

json vec(glm::vec2 v) { return json::array({v.x, v.y}); }

// A view edge along the map's width (or, for the bottom, its height).
float viewBound(const TiledMap& map, const char* property, float fallback, float mapSize) {
    if (!map.properties.contains(property)) return fallback;
    const json& value = map.properties[property];
    if (!value.is_number())
        throw engine::DataError(fmt::format("{}: map property '{}': expected a number of world units, found {}", map.file,
                                            property, engine::data::quote(value)));
    const double v = value.get<double>();
    if (!std::isfinite(v) || v < -kMaxViewBeyondMap || v > mapSize + kMaxViewBeyondMap)
        throw engine::DataError(fmt::format("{}: map property '{}': {} is more than {} units beyond the map (0 to {})",
                                            map.file, property, engine::data::quote(value), kMaxViewBeyondMap, mapSize));
    return float(v);
}

[[noreturn]] void refuse(const TiledMap& map, const TiledMap::MapObject& o, const std::string& problem) {
    throw engine::DataError(fmt::format("{}: object {} '{}': {}", map.file, o.id,
                                        engine::data::cut(o.name.empty() ? o.type : o.name), problem));
}

// A terrain shape's points: enough of them for its shape, or the collider would be dropped.
json terrainPoints(const TiledMap& map, const TiledMap::MapObject& o, size_t least) {
    if (o.points.size() < least)
        refuse(map, o, fmt::format("a terrain {} needs at least {} points, it has {}",
                                   o.shape == TiledMap::MapObject::Shape::Polygon ? "polygon" : "polyline", least, o.points.size()));
    json points = json::array();
    for (glm::vec2 p : o.points) points.push_back(vec(p));
    return points;
}

// The looks a template holds (objects named after a world, anywhere in it), in order, each once.
void lookNames(const json& node, std::vector<std::string>& looks) {
    for (const json& child : node.value("children", json::array())) {
        const std::string name = child.value("name", "");
        if (!WorldLook::isLook(name))
            lookNames(child, looks);
        else if (std::find(looks.begin(), looks.end(), name) == looks.end())
            looks.push_back(name);
    }
}

}  // namespace

std::string LevelLoader::objectName(const TiledMap::MapObject& o) {
    return fmt::format("{}#{}", o.name.empty() ? (o.type.empty() ? "Object" : o.type) : o.name, o.id);
}

engine::StagedObjects LevelLoader::build(const std::string& mapAssetPath, const LevelList::Level& level) {
    return build(TiledMap::load(mapAssetPath), level);
}

engine::StagedObjects LevelLoader::build(const TiledMap& map, const LevelList::Level& level) {
    // One place for a level's values: a map carrying its own would be a second.
    // The view bounds are the map's layout, not level values.
    for (auto& [key, value] : map.properties.items())
        if (key != kViewLeftProperty && key != kViewRightProperty && key != kViewBottomProperty)
            throw engine::DataError(fmt::format("{}: map property '{}': a map holds only its layout; its level's values "
                                                "are set in {}", map.file, engine::data::cut(key), LevelList::kFile));
    // The ninja starts where the map says.
    const TiledMap::MapObject* start = nullptr;
    for (auto& o : map.objects)
        if (o.type == "NinjaStart") start = &o;
    if (!start) throw engine::DataError(map.file + ": the map has no NinjaStart point");

    engine::StagedObjects staged = engine_.loader().buildScene(engine_.scene(), sceneDocument(map, level), map.file);
    engine::Object* ninja = nullptr;
    for (auto& o : staged)
        if (o->tag() == "Player") ninja = o.get();
    if (!ninja) throw engine::DataError(map.file + ": the level template has no object tagged \"Player\"");
    ninja->transform().setPosition({start->position, 0.0f});
    return staged;
}

json LevelLoader::sceneDocument(const TiledMap& map, const LevelList::Level& level) {
    json objects = json::array();

    // The shared objects, with the level's values on the controller.
    json common = {{"template", kCommonTemplate}, {"name", "Level"}};
    json overrides = json::object();
    for (auto& [key, value] : level.values.items()) overrides["MainEventLog:MainEventsLog." + key] = value;
    json roots = json::array();
    for (int i = 0; i < kBackgroundLayers; ++i) roots.push_back(fmt::format("Background{}", i));
    overrides["Camera:CameraFollowTarget.BackgroundROOTS"] = roots;
    const float viewLeft = viewBound(map, kViewLeftProperty, 0.0f, map.size.x);
    const float viewRight = viewBound(map, kViewRightProperty, map.size.x, map.size.x);
    const float viewBottom = viewBound(map, kViewBottomProperty, 0.0f, map.size.y);
    if (viewLeft >= viewRight)
        throw engine::DataError(fmt::format("{}: map properties '{}' and '{}': the left edge {} is not left of the right edge {}",
                                            map.file, kViewLeftProperty, kViewRightProperty, viewLeft, viewRight));
    overrides["Camera:CameraFollowTarget.viewLeft"] = viewLeft;
    overrides["Camera:CameraFollowTarget.viewRight"] = viewRight;
    overrides["Camera:CameraFollowTarget.viewBottom"] = viewBottom;
    common["overrides"] = overrides;
    objects.push_back(common);

    for (json& b : backgroundRoots(level.world, viewLeft, viewRight, viewBottom)) objects.push_back(b);
    for (auto& o : map.objects) {
        if (o.type == "NinjaStart") continue;
        objects.push_back(o.layer == kTerrainLayer ? terrainObject(map, o, level.world)
                                                   : instanceObject(map, o, level.world));
    }
    return {{"objects", objects}};
}

json LevelLoader::backgroundRoots(const std::string& world, float viewLeft, float viewRight, float viewBottom) const {
    // Each layer is a strip of copies that the camera, starting at x = 0, drags
    // along by a fraction f of its travel. Seen from the layer, the view's
    // middle sits at (1 - f) x the camera's x: between 0 and a point inside the
    // bounds. So a strip over the bounds and 0, with more than half the widest
    // view to spare at each end, fills the view at every parallax factor.
    json roots = json::array();
    const float from = std::min(viewLeft, 0.0f) - kBackgroundWidth;
    const int copies = int(std::ceil((std::max(viewRight, 0.0f) + kBackgroundWidth - from) / kBackgroundWidth)) + 1;
    for (int i = 0; i < kBackgroundLayers; ++i) {
        json children = json::array();
        for (int k = 0; k < copies; ++k) {
            children.push_back({{"name", fmt::format("Tile{}", k)},
                                {"position", json::array({from + k * kBackgroundWidth, viewBottom + kBackgroundMiddle})},
                                {"components", json::array({{{"class", "SpriteRenderer"},
                                                              {"sprite", fmt::format("bg/{}/layer{}", world, i)},
                                                              {"sortingLayer", -100 + i}}})}});
        }
        roots.push_back({{"name", fmt::format("Background{}", i)}, {"children", children}});
    }
    return roots;
}

json LevelLoader::terrainObject(const TiledMap& map, const TiledMap::MapObject& o, const std::string& world) const {
    json collider;
    json art = {{"class", "TerrainArt"}, {"world", world}};
    glm::vec2 position = o.position;
    switch (o.shape) {
        case TiledMap::MapObject::Shape::Rectangle: {
            position = o.centre();
            collider = {{"class", "BoxCollider2D"}, {"size", vec(o.size)}};
            const glm::vec2 h = o.size * 0.5f;
            art["points"] = json::array({vec({-h.x, -h.y}), vec({h.x, -h.y}), vec({h.x, h.y}), vec({-h.x, h.y})});
            break;
        }
        case TiledMap::MapObject::Shape::Polygon: {
            const json points = terrainPoints(map, o, 3);
            collider = {{"class", "PolygonCollider2D"}, {"points", points}};
            art["points"] = points;
            break;
        }
        case TiledMap::MapObject::Shape::Polyline: {
            const json points = terrainPoints(map, o, 2);
            collider = {{"class", "EdgeCollider2D"}, {"points", points}};
            art["points"] = points;
            art["open"] = true;
            break;
        }
        default: refuse(map, o, "terrain must be a rectangle, a polygon or a polyline");
    }
    for (auto& [key, value] : o.properties.items()) {
        if (key != "tag" && key != "layer") refuse(map, o, "unknown terrain property '" + engine::data::cut(key) + "'");
        if (key == "tag" && !value.is_string())
            refuse(map, o, "property 'tag': expected a string, found " + engine::data::quote(value));
    }
    json object = {{"name", objectName(o)},
                   {"tag", o.properties.contains("tag") ? o.properties["tag"] : json("Wall")},
                   {"layer", o.properties.contains("layer") ? o.properties["layer"] : json(kTerrainPhysicsLayer)},
                   {"position", vec(position)},
                   {"rotation", o.rotation},
                   {"components", json::array({collider, art})}};
    return object;
}

json LevelLoader::instanceObject(const TiledMap& map, const TiledMap::MapObject& o, const std::string& world) const {
    if (o.type.empty()) refuse(map, o, "the object has no class (its template name)");
    try {
        engine_.loader().loadTemplate(o.type);
    } catch (const engine::DataError&) {
        refuse(map, o, "its class '" + engine::data::cut(o.type) + "' names no template in assets/prefabs");
    }
    const glm::vec2 position = o.shape == TiledMap::MapObject::Shape::Rectangle ? o.centre() : o.position;
    json object = {{"template", o.type}, {"name", objectName(o)}, {"position", vec(position)}, {"rotation", o.rotation}};
    json overrides = json::object();
    for (auto& [key, value] : o.properties.items()) {
        const bool isReference = std::find(o.objectProperties.begin(), o.objectProperties.end(), key) != o.objectProperties.end();
        if (key == "tag" || key == "layer" || key == "active") {
            object[key] = value;
        } else if (isReference) {
            // Tiled refers to other objects by id; our data by name.
            const bool isId = value.is_number_unsigned() && value.get<std::uint64_t>() <= std::uint64_t(INT_MAX);
            if (isId && value.get<int>() == 0) {
                overrides[key] = nullptr;
                continue;
            }
            const TiledMap::MapObject* target = isId ? map.findObject(value.get<int>()) : nullptr;
            if (!target) refuse(map, o, "property '" + engine::data::cut(key) + "' refers to no object of the map");
            overrides[key] = objectName(*target);
        } else {
            overrides[key] = value;
        }
    }
    fitBoxToRectangle(o, overrides);
    wearWorld(map, o, world, overrides);
    if (!overrides.empty()) object["overrides"] = overrides;
    return object;
}

void LevelLoader::fitBoxToRectangle(const TiledMap::MapObject& o, json& overrides) const {
    // A rectangle drawn in the editor sizes its template's box (kill zones, trigger areas).
    if (o.shape != TiledMap::MapObject::Shape::Rectangle || o.size.x <= 0 || o.size.y <= 0) return;
    const engine::Template t = engine_.loader().loadTemplate(o.type);
    for (const json& c : t.root->value("components", json::array()))
        if (c.value("class", "") == "BoxCollider2D") {
            if (!overrides.contains("BoxCollider2D.size")) overrides["BoxCollider2D.size"] = vec(o.size);
            if (!overrides.contains("BoxCollider2D.offset")) overrides["BoxCollider2D.offset"] = vec({0, 0});
            return;
        }
}

void LevelLoader::wearWorld(const TiledMap& map, const TiledMap::MapObject& o, const std::string& world,
                            json& overrides) const {
    // What has a look per world shows the level's own, unless the map picks one.
    const engine::Template t = engine_.loader().loadTemplate(o.type);
    bool hasLooks = false;
    for (const json& c : t.root->value("components", json::array())) hasLooks = hasLooks || c.value("class", "") == "WorldLook";
    if (!hasLooks) return;
    const std::string key = "WorldLook.world";
    if (!overrides.contains(key)) overrides[key] = world;
    if (!overrides[key].is_string())
        refuse(map, o, "property '" + key + "': expected a world's name, found " + engine::data::quote(overrides[key]));
    const std::string wanted = overrides[key].get<std::string>();
    std::vector<std::string> looks;
    lookNames(*t.root, looks);
    if (std::find(looks.begin(), looks.end(), wanted) != looks.end()) return;
    refuse(map, o, fmt::format("template '{}' has no look for the world '{}' (it has: {})", o.type,
                               engine::data::cut(wanted), fmt::join(looks, ", ")));
}

}  // namespace game
