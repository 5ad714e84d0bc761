#pragma once
#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

// A level map saved by the Tiled editor as JSON (.tmj), in world units: one
// tile is one unit, y points up, the origin is the map's bottom-left corner.
// Properties come out as plain JSON values in our data's spelling (colours
// "#rrggbbaa", vectors [x, y], object references as the referenced object's id).
struct TiledMap {
    struct MapObject {
        int id = 0;
        std::string name;
        std::string type;     // the object's class: a template name, or a terrain kind
        std::string layer;    // the object layer it sits in
        glm::vec2 position{0.0f};  // world position of the object's origin (Tiled's top-left, or the point)
        glm::vec2 size{0.0f};      // rectangles and ellipses
        float rotation = 0.0f;     // degrees, counter-clockwise
        enum class Shape { Point, Rectangle, Ellipse, Polygon, Polyline } shape = Shape::Rectangle;
        std::vector<glm::vec2> points;  // polygon/polyline points, relative to `position`
        nlohmann::json properties = nlohmann::json::object();
        // Which properties are references to other map objects (by id).
        std::vector<std::string> objectProperties;
        bool visible = true;

        // Rectangle centre in world units (the position is its top-left corner).
        glm::vec2 centre() const;
    };

    std::string file;
    float pixelsPerUnit = 32.0f;
    glm::vec2 size{0.0f};  // in world units
    nlohmann::json properties = nlohmann::json::object();
    std::vector<MapObject> objects;

    // Reads a map; throws DataError naming the file, and the object where there is one.
    static TiledMap parse(const nlohmann::json& document, const std::string& file);
    static TiledMap load(const std::string& assetPath);
    const MapObject* findObject(int id) const;
};

}  // namespace engine
