#pragma once
#include "engine/data/Loader.h"
#include "engine/data/TiledMap.h"
#include "game/level/LevelList.h"
#include <nlohmann/json.hpp>
#include <string>

namespace engine {
class Engine;
}

namespace game {

// Turns a level map into the scene's objects: the common level template
// (controller, HUD, camera, effects, shuriken pool, ninja) with the level's
// values from the level list, the world's parallax backgrounds, the terrain shapes as
// static colliders with their art, and every map object as an instance of the
// template its class names (scenery with a `WorldLook` wears the level's world). The view stays within the map's width, or the
// range its `viewLeft` and `viewRight` properties give. Refuses a bad map with one message naming the map
// file, the object (id and name) and the property.
class LevelLoader {
public:
    explicit LevelLoader(engine::Engine& engine) : engine_(engine) {}

    // `level` gives the name and values; the map only the layout (a map of its
    // own, or the stand-in map a level plays until it has one).
    engine::StagedObjects build(const std::string& mapAssetPath, const LevelList::Level& level);
    engine::StagedObjects build(const engine::TiledMap& map, const LevelList::Level& level);
    // The scene document the map becomes, before the engine's loader builds it.
    nlohmann::json sceneDocument(const engine::TiledMap& map, const LevelList::Level& level);

    // The object layer whose shapes are terrain.
    static constexpr const char* kTerrainLayer = "Terrain";
    // Every level's shared objects.
    static constexpr const char* kCommonTemplate = "LevelCommon";

private:
    nlohmann::json terrainObject(const engine::TiledMap& map, const engine::TiledMap::MapObject& o,
                                 const std::string& world) const;
    nlohmann::json instanceObject(const engine::TiledMap& map, const engine::TiledMap::MapObject& o,
                                  const std::string& world) const;
    void fitBoxToRectangle(const engine::TiledMap::MapObject& o, nlohmann::json& overrides) const;
    void wearWorld(const engine::TiledMap& map, const engine::TiledMap::MapObject& o, const std::string& world,
                   nlohmann::json& overrides) const;
    nlohmann::json backgroundRoots(const std::string& world, float viewLeft, float viewRight, float viewBottom) const;
    static std::string objectName(const engine::TiledMap::MapObject& o);

    engine::Engine& engine_;
};

}  // namespace game
