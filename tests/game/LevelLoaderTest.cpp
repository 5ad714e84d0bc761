#include "engine/data/DataError.h"
#include "engine/data/TiledMap.h"
#include "game/level/LevelLoader.h"
#include "game/player/CameraFollowTarget.h"
#include "support/TestWorld.h"
#include <gtest/gtest.h>

using nlohmann::json;

namespace {

// A minimal map as the Tiled editor saves it: ground, a ninja start and the given objects.
json mapWith(json objects) {
    json all = json::array({
        {{"id", 1}, {"name", ""}, {"type", "NinjaStart"}, {"x", 64}, {"y", 320}, {"point", true}},
    });
    for (auto& o : objects) all.push_back(o);
    return {{"type", "map"}, {"orientation", "orthogonal"}, {"width", 40}, {"height", 12}, {"tilewidth", 32},
            {"tileheight", 32},
            {"layers", json::array({{{"type", "objectgroup"}, {"name", "Terrain"},
                                     {"objects", json::array({{{"id", 2}, {"type", ""}, {"x", 0}, {"y", 320},
                                                               {"width", 1280}, {"height", 64}}})}},
                                    {{"type", "objectgroup"}, {"name", "Objects"}, {"objects", all}}})}};
}

std::string refusal(testing_support::TestWorld& world, const json& map) {
    try {
        game::LevelLoader(world.engine()).build(engine::TiledMap::parse(map, "levels/Bad.tmj"), "Bad");
    } catch (const engine::DataError& e) {
        return e.what();
    }
    return "accepted";
}

TEST(LevelLoader, RefusesBrokenMapsNamingTheFileTheObjectAndTheProperty) {
    testing_support::TestWorld world;
    struct Case {
        json objects;
        const char* message;
    };
    const Case cases[] = {
        {json::array({{{"id", 7}, {"name", "Spooky"}, {"type", "NoSuchThing"}, {"x", 100}, {"y", 300}, {"point", true}}}),
         "levels/Bad.tmj: object 7 'Spooky': its class 'NoSuchThing' names no template"},
        {json::array({{{"id", 8}, {"name", ""}, {"type", "Checkpoint"}, {"x", 100}, {"y", 300}, {"point", true},
                       {"properties", json::array({{{"name", "Checkpoint.nope"}, {"type", "int"}, {"value", 1}}})}}}),
         "object 'Checkpoint#8': Checkpoint.nope: unknown field"},
        {json::array({{{"id", 9}, {"name", ""}, {"type", "MovingPlatform"}, {"x", 100}, {"y", 300}, {"point", true},
                       {"properties", json::array({{{"name", "MovingPlatform.MovePosition"}, {"type", "object"},
                                                    {"value", 42}}})}}}),
         "levels/Bad.tmj: object 9 'MovingPlatform': property 'MovingPlatform.MovePosition' refers to no object"},
        {json::array({{{"id", 10}, {"name", ""}, {"type", "MovingPlatform"}, {"x", 100}, {"y", 300}, {"point", true},
                       {"properties", json::array({{{"name", "MovingPlatform.speed"}, {"type", "string"},
                                                    {"value", "fast"}}})}}}),
         "MovingPlatform.speed: expected a number"},
    };
    for (const Case& c : cases) {
        const std::string message = refusal(world, mapWith(c.objects));
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
    json noStart = mapWith(json::array());
    noStart["layers"][1]["objects"] = json::array();
    EXPECT_NE(refusal(world, noStart).find("no NinjaStart"), std::string::npos);
    EXPECT_EQ(refusal(world, mapWith(json::array())), "accepted");
}

// The view keeps within the map's width unless the map's properties give its edges.
TEST(LevelLoader, TheCameraKeepsToTheMapsWidthOrToTheEdgesItsPropertiesGive) {
    testing_support::TestWorld world;
    struct Case {
        json properties;
        float left, right;
        const char* refusal;
    };
    const Case cases[] = {
        {json::array(), 0, 40, nullptr},
        {json::array({{{"name", "viewLeft"}, {"type", "float"}, {"value", -14}}}), -14, 40, nullptr},
        {json::array({{{"name", "viewLeft"}, {"type", "float"}, {"value", 2}},
                      {{"name", "viewRight"}, {"type", "float"}, {"value", 30.5}}}),
         2, 30.5f, nullptr},
        {json::array({{{"name", "viewRight"}, {"type", "string"}, {"value", "far"}}}), 0, 0,
         "levels/Bad.tmj: map property 'viewRight': expected a number"},
        {json::array({{{"name", "viewLeft"}, {"type", "float"}, {"value", 50}}}), 0, 0,
         "levels/Bad.tmj: map properties 'viewLeft' and 'viewRight'"},
    };
    for (const Case& c : cases) {
        json map = mapWith(json::array());
        map["properties"] = c.properties;
        if (c.refusal) {
            const std::string message = refusal(world, map);
            EXPECT_NE(message.find(c.refusal), std::string::npos) << message;
            continue;
        }
        engine::StagedObjects staged =
            game::LevelLoader(world.engine()).build(engine::TiledMap::parse(map, "levels/Bad.tmj"), "Bad");
        game::CameraFollowTarget* camera = nullptr;
        for (auto& o : staged)
            if (auto* follower = o->getComponent<game::CameraFollowTarget>()) camera = follower;
        ASSERT_NE(camera, nullptr);
        EXPECT_FLOAT_EQ(camera->viewLeft, c.left) << c.properties.dump();
        EXPECT_FLOAT_EQ(camera->viewRight, c.right) << c.properties.dump();
    }
}

}  // namespace
