#include "engine/data/TiledMap.h"
#include "engine/data/DataError.h"
#include "engine/data/Files.h"
#include <fmt/format.h>

namespace engine {

using nlohmann::json;

namespace {

[[noreturn]] void fail(const std::string& file, const std::string& where, const std::string& problem) {
    throw DataError(fmt::format("{}: {}{}", file, where.empty() ? "" : where + ": ", problem));
}

// Tiled writes colours as "#aarrggbb" (or "#rrggbb"); our data says "#rrggbbaa".
std::string convertColour(const std::string& tiled) {
    if (tiled.size() == 9 && tiled[0] == '#') return "#" + tiled.substr(3) + tiled.substr(1, 2);
    return tiled;
}

json convertValue(const json& p, const std::string& file, const std::string& where) {
    const std::string type = p.value("type", "string");
    const json& v = p.contains("value") ? p["value"] : json();
    if (type == "color") return convertColour(v.get<std::string>());
    if (type == "class") {
        // Our vector types are classes with x, y (and z) members.
        const std::string cls = p.value("propertytype", "");
        if (cls == "vec2") return json::array({v.value("x", 0.0), v.value("y", 0.0)});
        if (cls == "vec3") return json::array({v.value("x", 0.0), v.value("y", 0.0), v.value("z", 0.0)});
        fail(file, where, "property '" + p.value("name", "?") + "' has the unknown class '" + cls + "'");
    }
    if (type == "string" && p.value("propertytype", "") == "json") {
        json parsed = json::parse(v.get<std::string>(), nullptr, false);
        if (parsed.is_discarded()) fail(file, where, "property '" + p.value("name", "?") + "' is not valid JSON");
        return parsed;
    }
    return v;
}

json readProperties(const json& owner, std::vector<std::string>* objectProps, const std::string& file,
                    const std::string& where) {
    json out = json::object();
    if (!owner.contains("properties")) return out;
    for (const json& p : owner["properties"]) {
        if (!p.contains("name")) fail(file, where, "a property without a name");
        const std::string name = p["name"].get<std::string>();
        if (p.value("type", "") == "object" && objectProps) objectProps->push_back(name);
        out[name] = convertValue(p, file, where);
    }
    return out;
}

}  // namespace

glm::vec2 TiledMap::MapObject::centre() const { return position + glm::vec2(size.x, -size.y) * 0.5f; }

TiledMap TiledMap::parse(const json& doc, const std::string& file) {
    if (!doc.is_object() || doc.value("type", "") != "map") fail(file, "", "not a Tiled map");
    if (doc.value("orientation", "") != "orthogonal") fail(file, "", "only orthogonal maps are supported");
    TiledMap map;
    map.file = file;
    map.pixelsPerUnit = doc.value("tilewidth", 32.0f);
    const float ppu = map.pixelsPerUnit;
    const float heightPx = doc.value("height", 0.0f) * doc.value("tileheight", 32.0f);
    map.size = {doc.value("width", 0.0f) * doc.value("tilewidth", 32.0f) / ppu, heightPx / ppu};
    map.properties = readProperties(doc, nullptr, file, "map");
    auto toWorld = [&](float x, float y) { return glm::vec2(x / ppu, (heightPx - y) / ppu); };

    for (const json& layer : doc.value("layers", json::array())) {
        if (layer.value("type", "") != "objectgroup") continue;
        const std::string layerName = layer.value("name", "");
        for (const json& o : layer.value("objects", json::array())) {
            MapObject m;
            m.id = o.value("id", 0);
            m.name = o.value("name", "");
            // Tiled 1.8 keeps the class in "type"; later versions call it "class".
            m.type = o.contains("class") ? o.value("class", "") : o.value("type", "");
            m.layer = layerName;
            const std::string where = fmt::format("object {} '{}'", m.id, m.name.empty() ? m.type : m.name);
            m.position = toWorld(o.value("x", 0.0f), o.value("y", 0.0f));
            m.size = {o.value("width", 0.0f) / ppu, o.value("height", 0.0f) / ppu};
            m.rotation = -o.value("rotation", 0.0f);  // Tiled turns clockwise with y down
            m.visible = o.value("visible", true) && layer.value("visible", true);
            if (o.value("point", false)) m.shape = MapObject::Shape::Point;
            else if (o.value("ellipse", false)) m.shape = MapObject::Shape::Ellipse;
            for (const char* key : {"polygon", "polyline"}) {
                if (!o.contains(key)) continue;
                m.shape = std::string(key) == "polygon" ? MapObject::Shape::Polygon : MapObject::Shape::Polyline;
                for (const json& p : o[key]) m.points.push_back({p.value("x", 0.0f) / ppu, -p.value("y", 0.0f) / ppu});
            }
            m.properties = readProperties(o, &m.objectProperties, file, where);
            map.objects.push_back(std::move(m));
        }
    }
    return map;
}

TiledMap TiledMap::load(const std::string& assetPath) {
    auto text = files::readAsset(assetPath);
    if (!text) throw DataError(assetPath + ": file not found");
    json doc = json::parse(*text, nullptr, false);
    if (doc.is_discarded()) throw DataError(assetPath + ": not valid JSON");
    return parse(doc, assetPath);
}

const TiledMap::MapObject* TiledMap::findObject(int id) const {
    for (auto& o : objects)
        if (o.id == id) return &o;
    return nullptr;
}

}  // namespace engine
