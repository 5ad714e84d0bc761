#pragma once
#include "engine/data/Loader.h"
#include "engine/data/TiledMap.h"
#include <nlohmann/json.hpp>
#include <string>

namespace engine {
class Engine;
}

namespace game {

// Turns a level map into the scene's objects: the common level template
// (controller, HUD, camera, effects, shuriken pool, ninja) configured by the
// map's properties, the world's parallax backgrounds, the terrain shapes as
// static colliders with their art, and every map object as an instance of the
// template its class names. The view stays within the map's width, or the
// range its `viewLeft` and `viewRight` properties give. Refuses a bad map with one message naming the map
// file, the object (id and name) and the property.
class LevelLoader {
public:
    explicit LevelLoader(engine::Engine& engine) : engine_(engine) {}

    // `properties` are map properties given by the caller: they replace the
    // map's own (a stand-in map playing a level that has none yet), or with
    // `onlyMissing` fill in what the map leaves out (a default next level).
    engine::StagedObjects build(const std::string& mapAssetPath, const std::string& levelName,
                                const nlohmann::json& properties = nlohmann::json::object(),
                                bool onlyMissing = false);
    engine::StagedObjects build(const engine::TiledMap& map, const std::string& levelName);
    // The scene document the map becomes, before the engine's loader builds it.
    nlohmann::json sceneDocument(const engine::TiledMap& map, const std::string& levelName);

    // The object layer whose shapes are terrain.
    static constexpr const char* kTerrainLayer = "Terrain";
    // Every level's shared objects.
    static constexpr const char* kCommonTemplate = "LevelCommon";

private:
    nlohmann::json terrainObject(const engine::TiledMap& map, const engine::TiledMap::MapObject& o) const;
    nlohmann::json instanceObject(const engine::TiledMap& map, const engine::TiledMap::MapObject& o) const;
    void fitBoxToRectangle(const engine::TiledMap::MapObject& o, nlohmann::json& overrides) const;
    nlohmann::json backgroundRoots(const std::string& world, float viewLeft, float viewRight) const;
    static std::string objectName(const engine::TiledMap::MapObject& o);

    engine::Engine& engine_;
};

}  // namespace game
