/*
 * Turns a parsed map document into a TiledMap in world units and stops with a DataError at the
 * first problem. load reads and parses the asset text, then hands the JSON to parse, which reads
 * the map's header first because the tile width and pixel height feed each later conversion. It
 * then walks the object layers, wrapping each JSON object in a Fields that checks type and range
 * as a key is read. Custom properties go through readProperties and convertValue. The result holds
 * copies, so the document may be dropped afterwards.
 */
#include "engine/data/TiledMap.h"
#include "engine/data/DataError.h"
#include "engine/data/Files.h"
#include "engine/data/DataChecks.h"
#include <climits>
#include <cmath>
#include <cstdint>
#include <fmt/format.h>

namespace engine {

using nlohmann::json;

namespace {

// The most a map may hold; past these it is a mistake, and would only cost memory.
constexpr double kMaxTileSize = 4096;  // pixels
constexpr double kMaxMapTiles = 4096;  // across and down
// Bounds the number of layers, the objects of one layer and the running total over all object
// layers.
constexpr size_t kMaxObjects = 20000;
constexpr size_t kMaxPoints = 256;  // of one polygon or polyline
constexpr size_t kMaxProperties = 256;

// Callers rely on this not returning: the code after a failed check assumes the value has the
// right type. An empty place is left out of the message along with its colon.
[[noreturn]] void fail(const std::string& file, const std::string& where, const std::string& problem) {
    throw DataError(fmt::format("{}: {}{}", file, where.empty() ? "" : where + ": ", problem));
}

// Reads the keys of one JSON object of the map (the map, a layer, an object, a
// point, a property), each checked for its type and range; a problem names
// the file, the place and the key.
class Fields {
public:
    // The JSON and the file name are held by reference and must outlive this reader; the place is
    // owned, so a temporary string will do. Refusing a non-object here lets the readers below look
    // up keys without asking again.
    Fields(const json& j, const std::string& file, std::string where) : j_(j), file_(file), where_(std::move(where)) {
        if (!j_.is_object()) fail(file_, where_, "expected a JSON object, found " + data::quote(j_));
    }

    [[noreturn]] void refuse(const std::string& key, const std::string& problem) const {
        fail(file_, where_, "'" + data::cut(key) + "': " + problem);
    }
    // A key whose value is null counts as present, so the typed readers refuse it instead of using
    // their fallback.
    bool has(const char* key) const { return j_.contains(key); }
    const json& at(const char* key) const { return j_.at(key); }

    // Both bounds are allowed values. The fallback is returned unchecked, so a caller must pass
    // one that makes sense. The finite test is needed because NaN compares false with both bounds
    // and would slip through.
    double number(const char* key, double fallback, double low, double high) const {
        if (!has(key)) return fallback;
        const json& v = at(key);
        if (!v.is_number()) refuse(key, "expected a number, found " + data::quote(v));
        const double d = v.get<double>();
        if (!std::isfinite(d) || d < low || d > high)
            refuse(key, fmt::format("the number {} is not within {:g}..{:g}", data::quote(v), low, high));
        return d;
    }
    int integer(const char* key, int fallback, int low, int high) const {
        if (!has(key)) return fallback;
        const json& v = at(key);
        if (!v.is_number_integer()) refuse(key, "expected an integer, found " + data::quote(v));
        // The parser stores non-negative integers as unsigned, and those are compared as such:
        // 18446744073709551615 read as a signed 64-bit value would become -1 and pass the upper
        // bound. A number written 3.0 is a float and was refused above.
        const bool fits = v.is_number_unsigned() ? v.get<std::uint64_t>() <= std::uint64_t(high)
                                                 : v.get<std::int64_t>() >= low && v.get<std::int64_t>() <= high;
        if (!fits) refuse(key, fmt::format("the integer {} is not within {}..{}", data::quote(v), low, high));
        return int(v.get<std::int64_t>());
    }
    std::string string(const char* key, const std::string& fallback) const {
        if (!has(key)) return fallback;
        if (!at(key).is_string()) refuse(key, "expected a string, found " + data::quote(at(key)));
        return at(key).get<std::string>();
    }
    bool boolean(const char* key, bool fallback) const {
        if (!has(key)) return fallback;
        if (!at(key).is_boolean()) refuse(key, "expected true or false, found " + data::quote(at(key)));
        return at(key).get<bool>();
    }
    const json& array(const char* key, size_t most) const {
        // Shared and static because a reference is returned: a missing key then reads as an array
        // with no entries, and callers loop zero times.
        static const json empty = json::array();
        if (!has(key)) return empty;
        const json& v = at(key);
        if (!v.is_array()) refuse(key, "expected an array, found " + data::quote(v));
        if (v.size() > most) refuse(key, fmt::format("{} entries, more than the {} a map may have", v.size(), most));
        return v;
    }

private:
    const json& j_;
    const std::string& file_;
    std::string where_;
};

// Tiled writes colours as "#aarrggbb" (or "#rrggbb"); our data says "#rrggbbaa".
std::string convertColour(const std::string& tiled) {
    // "#80ff0000" gives "ff0000" from position 3 and "80" from position 1, so the result is
    // "#ff000080". Text of another length, such as "#rrggbb", passes through unchanged.
    if (tiled.size() == 9 && tiled[0] == '#') return "#" + tiled.substr(3) + tiled.substr(1, 2);
    return tiled;
}

// Picks the conversion from the property's declared type, which is "string" when absent. Types
// without a branch here, object references among them, keep their JSON value as it is.
json convertValue(const Fields& p, const std::string& name, const std::string& file, const std::string& where) {
    const std::string type = p.string("type", "string");
    const std::string propertyType = p.string("propertytype", "");
    // The two arms differ in kind, so this makes a copy whose life the reference extends. A
    // missing value becomes null, which the colour, class and JSON branches refuse.
    const json& v = p.has("value") ? p.at("value") : json();
    auto refuse = [&](const std::string& problem) -> json {
        fail(file, where, "property '" + data::cut(name) + "': " + problem);
    };
    if (type == "color") {
        if (!v.is_string()) refuse("expected a colour \"#aarrggbb\", found " + data::quote(v));
        return convertColour(v.get<std::string>());
    }
    if (type == "class") {
        // Our vector types are classes with x, y (and z) members.
        if (propertyType != "vec2" && propertyType != "vec3") refuse("the unknown class '" + data::cut(propertyType) + "'");
        if (!v.is_object()) refuse("expected the members of a " + propertyType + ", found " + data::quote(v));
        const Fields members(v, file, where + ": property '" + data::cut(name) + "'");
        json out = json::array();
        for (const char* axis : {"x", "y", "z"}) {
            // The std::string makes this compare text, not pointers. A vec2 stops before z, and a
            // missing member counts as 0: {"x": 1.5} becomes [1.5, 0.0].
            if (axis == std::string("z") && propertyType == "vec2") break;
            out.push_back(members.number(axis, 0.0, -data::kMaxNumber, data::kMaxNumber));
        }
        return out;
    }
    if (type == "string" && propertyType == "json") {
        if (!v.is_string()) refuse("expected JSON text, found " + data::quote(v));
        // With exceptions turned off, bad text comes back as a discarded value, which the next
        // line turns into an error naming the property.
        json parsed = json::parse(v.get<std::string>(), nullptr, false);
        if (parsed.is_discarded()) refuse("is not valid JSON");
        return parsed;
    }
    if ((type == "float" || type == "int") && v.is_number() && !data::within(v.get<double>(), data::kMaxNumber))
        refuse(data::outOfRange(v, data::kMaxNumber));
    return v;
}

// Collects the properties into one JSON object keyed by name; when a name repeats, the last value
// stays. objectProps may be null, as it is for the map's own properties, and reference names are
// then not recorded.
json readProperties(const Fields& owner, std::vector<std::string>* objectProps, const std::string& file,
                    const std::string& where) {
    json out = json::object();
    for (const json& property : owner.array("properties", kMaxProperties)) {
        const Fields p(property, file, where + ": a property");
        if (!p.has("name")) fail(file, where, "a property without a name");
        const std::string name = p.string("name", "");
        if (p.string("type", "") == "object" && objectProps) objectProps->push_back(name);
        out[name] = convertValue(p, name, file, where);
    }
    return out;
}

}  // namespace

// Half the height is subtracted because y points up and the position is the top edge: position (2,
// 5) with size (4, 2) gives (4, 4). Rotation is not applied.
glm::vec2 TiledMap::MapObject::centre() const { return position + glm::vec2(size.x, -size.y) * 0.5f; }

TiledMap TiledMap::parse(const json& doc, const std::string& file) {
    // The object test must come first, since value() throws the JSON library's own exception on
    // anything else. Comparing as JSON lets a type that is not a string simply fail to match.
    if (!doc.is_object() || doc.value("type", json()) != "map") fail(file, "", "not a Tiled map");
    const Fields m(doc, file, "map");
    if (m.string("orientation", "") != "orthogonal") fail(file, "", "only orthogonal maps are supported");
    TiledMap map;
    map.file = file;
    // The tile width sets the scale of both axes, and its lower bound of 1 keeps the divisions
    // below sound. Ten rows of tiles 32 wide and 16 high are 160 pixels, so 5 units tall.
    const double ppu = m.number("tilewidth", 32.0, 1.0, kMaxTileSize);
    const double tileHeight = m.number("tileheight", 32.0, 1.0, kMaxTileSize);
    map.pixelsPerUnit = float(ppu);
    const double heightPx = m.number("height", 0.0, 0.0, kMaxMapTiles) * tileHeight;
    map.size = glm::vec2(float(m.number("width", 0.0, 0.0, kMaxMapTiles)), float(heightPx / ppu));
    map.properties = readProperties(m, nullptr, file, "map");

    size_t objectCount = 0;
    for (const json& layerData : m.array("layers", kMaxObjects)) {
        const Fields layer(layerData, file, "a layer");
        // Other kinds of layer are skipped whole, including any layers nested inside them.
        if (layer.string("type", "") != "objectgroup") continue;
        const std::string layerName = layer.string("name", "");
        const bool layerVisible = layer.boolean("visible", true);
        const json& objects = layer.array("objects", kMaxObjects);
        // The array limit covers one layer only; the sum catches two layers of 15000 objects each,
        // refused at the second.
        objectCount += objects.size();
        if (objectCount > kMaxObjects) fail(file, "layer '" + data::cut(layerName) + "'", fmt::format("more than {} objects", kMaxObjects));
        for (const json& objectData : objects) {
            const Fields o(objectData, file, "layer '" + data::cut(layerName) + "': an object");
            MapObject mo;
            mo.id = o.integer("id", 0, 0, INT_MAX);
            // The same object is wrapped three times so that errors grow more exact: first by
            // layer, then by id, then by id and name, or type if the name is empty.
            const Fields named(objectData, file, fmt::format("object {}", mo.id));
            mo.name = named.string("name", "");
            // Tiled 1.8 keeps the class in "type"; later versions call it "class".
            mo.type = named.has("class") ? named.string("class", "") : named.string("type", "");
            mo.layer = layerName;
            const std::string where =
                fmt::format("object {} '{}'", mo.id, data::cut(mo.name.empty() ? mo.type : mo.name));
            const Fields f(objectData, file, where);
            // Positions in pixels, checked so their world units stay within the bound.
            const double most = data::kMaxCoordinate * ppu;
            const double x = f.number("x", 0.0, -most, most), y = f.number("y", 0.0, -most, most);
            // Pixel y runs down from the top, so it is taken from the map height: with 32 pixels
            // per unit and a height of 320, the pixel (48, 64) becomes (1.5, 8).
            mo.position = glm::vec2(float(x / ppu), float((heightPx - y) / ppu));
            mo.size = glm::vec2(float(f.number("width", 0.0, 0.0, most) / ppu), float(f.number("height", 0.0, 0.0, most) / ppu));
            mo.rotation = -float(f.number("rotation", 0.0, -data::kMaxRotation, data::kMaxRotation));  // Tiled turns clockwise with y down
            // A hidden layer hides its objects, but they are still added to the map.
            mo.visible = f.boolean("visible", true) && layerVisible;
            if (f.boolean("point", false)) mo.shape = MapObject::Shape::Point;
            else if (f.boolean("ellipse", false)) mo.shape = MapObject::Shape::Ellipse;
            for (const char* key : {"polygon", "polyline"}) {
                if (!f.has(key)) continue;
                mo.shape = std::string(key) == "polygon" ? MapObject::Shape::Polygon : MapObject::Shape::Polyline;
                const json& points = f.array(key, kMaxPoints);
                for (size_t i = 0; i < points.size(); ++i) {
                    const Fields p(points[i], file, fmt::format("{}: '{}' point {}", where, key, i + 1));
                    const double px = p.number("x", 0.0, -most, most), py = p.number("y", 0.0, -most, most);
                    // Points are offsets from the object, so y only changes sign and the map
                    // height plays no part: (64, 32) at 32 pixels per unit becomes (2, -1).
                    mo.points.push_back(glm::vec2(float(px / ppu), float(-py / ppu)));
                }
            }
            mo.properties = readProperties(f, &mo.objectProperties, file, where);
            map.objects.push_back(std::move(mo));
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

// Scans in file order and returns the first match, or null. Objects saved without an id all have
// 0. The pointer refers into the objects vector and is good only until that vector changes or goes
// away.
const TiledMap::MapObject* TiledMap::findObject(int id) const {
    for (auto& o : objects)
        if (o.id == id) return &o;
    return nullptr;
}

}  // namespace engine
