/*
 * Checks how a level's Tiled map and its entry in the level list become scene objects, and how bad
 * data in either is refused with a DataError that says where the trouble lies. The loader tests
 * start from one small map that is accepted, change one thing in it, and look for fragments of the
 * resulting message. Other tests put the built objects into a scene and inspect which looks are
 * active, or read the camera's edges from the staged objects. The list tests do the same for a
 * single level entry, then load real scenes by name and compare the running controller with the
 * list.
 */
#include "engine/data/DataError.h"
#include "engine/data/TiledMap.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/core/SceneManager.h"
#include "game/GameScenes.h"
#include "game/level/LevelList.h"
#include "game/level/LevelLoader.h"
#include "game/play/CameraFollowTarget.h"
#include "game/play/MainEventsLog.h"
#include "support/TestWorld.h"
#include <cmath>
#include <gtest/gtest.h>

using nlohmann::json;

namespace {

// A minimal map as the Tiled editor saves it: ground, a ninja start and the given objects.
json mapWith(json objects) {
    // The map is 40 x 12 tiles of 32 pixels, so 1280 x 384. The ground covers y 320 to 384 over
    // the full width, and the start stands on its top edge, two tiles in from the left.
    json all = json::array({
        {{"id", 1}, {"name", ""}, {"type", "NinjaStart"}, {"x", 64}, {"y", 320}, {"point", true}},
    });
    // Ids 1 and 2 are taken by the start and the ground, so the callers' objects use higher ones.
    for (auto& o : objects) all.push_back(o);
    // The order of the layers matters to the tests: they reach the terrain as layers[0] and the
    // placed objects as layers[1].
    return {{"type", "map"}, {"orientation", "orthogonal"}, {"width", 40}, {"height", 12}, {"tilewidth", 32},
            {"tileheight", 32},
            {"layers", json::array({{{"type", "objectgroup"}, {"name", "Terrain"},
                                     {"objects", json::array({{{"id", 2}, {"type", ""}, {"x", 0}, {"y", 320},
                                                               {"width", 1280}, {"height", 64}}})}},
                                    {{"type", "objectgroup"}, {"name", "Objects"}, {"objects", all}}})}};
}

// A level of the list's values under the name "Bad".
game::LevelList::Level badLevel() {
    // This is a copy, so tests can change the world or erase values without touching the shared
    // list. "Dojo" has to be in the list, since the result of find is dereferenced directly.
    game::LevelList::Level level = *game::LevelList::game().find("Dojo");
    level.name = "Bad";
    // The controller's currentLevel has to follow the new name by hand here. In a level list entry
    // the key is not allowed at all, because there the name already says it.
    level.values["currentLevel"] = "Bad";
    return level;
}

// Gives the message of the DataError, or "accepted" when the build succeeds. Other exception types
// are not caught and fail the test that called it, so a stray JSON library error does not count as
// a proper refusal.
std::string refusal(testing_support::TestWorld& world, const json& map, const game::LevelList::Level& level = badLevel()) {
    try {
        // Parsing and building share one try, so a caller need not know which of them refuses. The
        // built objects are dropped at once and never enter the scene, which lets one world serve
        // a whole table of cases.
        game::LevelLoader(world.engine()).build(engine::TiledMap::parse(map, "levels/Bad.tmj"), level);
    } catch (const engine::DataError& e) {
        return e.what();
    }
    return "accepted";
}

// Each case adds one faulty object to the good map: an unknown class, an unknown field, a
// reference to an id that is not in the map, and a text where a number belongs.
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
        // The expected text is searched for inside the message, so a case may leave out the file
        // name or whatever else surrounds it.
        const std::string message = refusal(world, mapWith(c.objects));
        EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
    json noStart = mapWith(json::array());
    // Emptying the whole object layer is what removes the start, because mapWith puts one in even
    // when it is given no objects.
    noStart["layers"][1]["objects"] = json::array();
    EXPECT_NE(refusal(world, noStart).find("no NinjaStart"), std::string::npos);
    // The control case: the bare map passes, so the refusals above come from what each case
    // changed and not from the map they share.
    EXPECT_EQ(refusal(world, mapWith(json::array())), "accepted");
}

// Numbers and types a map cannot mean are refused before anything reaches the
// physics: the message names the map, the object and the field, whatever the
// value (a wrong type, a value past a float's range, an absurd size).
TEST(LevelLoader, RefusesNumbersAndTypesAMapCannotMean) {
    testing_support::TestWorld world;
    const json jar = {{"id", 7}, {"name", "J"}, {"type", "Jar"}, {"x", 100}, {"y", 300}, {"point", true}};
    // Overwrites a key the jar already has, such as "x", or adds one it lacks, such as "rotation"
    // or "properties". Since the rest of the jar stays valid, the refusal can only concern that
    // key.
    auto withObject = [&](const char* key, json value) {
        json o = jar;
        o[key] = value;
        return mapWith(json::array({o}));
    };
    // Adds a second terrain shape beside the good ground. The shape's keys are merged over the
    // ledge's id, name and position, so a case lists only its outline, size or properties.
    auto withTerrain = [&](json shape) {
        json map = mapWith(json::array());
        json o = {{"id", 5}, {"name", "Ledge"}, {"type", ""}, {"x", 100}, {"y", 200}};
        for (auto& [k, v] : shape.items()) o[k] = v;
        map["layers"][0]["objects"].push_back(o);
        return map;
    };
    // Replaces a value of the map itself, such as its size in tiles or the size of a tile.
    auto withMap = [&](const char* key, json value) {
        json map = mapWith(json::array());
        map[key] = value;
        return map;
    };
    struct Case {
        json map;
        // Fragments that must all appear in the message, in whatever order, which leaves the
        // wording between them free.
        std::vector<std::string> mentions;
    };
    // 1e39 is an ordinary double but lies past a float's largest value of about 3.4e38, so it
    // would turn into infinity if it were simply narrowed. Infinity and NaN cannot be written in
    // JSON text, but a json value built in memory can hold them. The shape cases sit on the
    // limits: a polygon of two points and a polyline of one are each one point short.
    const Case cases[] = {
        {withMap("tilewidth", 0), {"levels/Bad.tmj", "map", "'tilewidth'"}},
        {withMap("tileheight", -32), {"levels/Bad.tmj", "map", "'tileheight'"}},
        {withMap("width", 1e6), {"levels/Bad.tmj", "map", "'width'", "1000000"}},
        {withMap("width", INFINITY), {"map", "'width'"}},
        {withMap("width", NAN), {"map", "'width'"}},
        {withMap("height", "tall"), {"map", "'height'", "expected a number"}},
        {withObject("x", 1e300), {"object 7 'J'", "'x'", "1e+300"}},
        {withObject("y", -1e7), {"object 7 'J'", "'y'"}},
        {withObject("rotation", 1e39), {"object 7 'J'", "'rotation'"}},
        {withObject("id", 1e100), {"'id'", "1e+100"}},
        {withObject("id", "7"), {"'id'", "expected an integer"}},
        {withObject("name", 12), {"object 7", "'name'", "expected a string"}},
        {withObject("width", true), {"object 7 'J'", "'width'", "expected a number"}},
        {withObject("visible", "yes"), {"object 7 'J'", "'visible'"}},
        {withObject("properties", json::array({{{"name", "Jar.tint"}, {"type", "color"}, {"value", 5}}})),
         {"object 7 'J'", "property 'Jar.tint'", "colour"}},
        {withObject("properties", json::array({{{"name", 3}, {"type", "int"}, {"value", 5}}})),
         {"object 7 'J'", "property", "'name'"}},
        {withObject("properties", json::array({{{"name", "Jar.hp"}, {"type", "int"}, {"value", 1e300}}})),
         {"object 7 'J'", "Jar.hp"}},
        {withObject("properties", json::array({{{"name", "Jar.offset"}, {"type", "class"}, {"propertytype", "vec2"},
                                                {"value", "up"}}})),
         {"object 7 'J'", "property 'Jar.offset'"}},
        {withTerrain({{"polygon", json::array({{{"x", 0}, {"y", 0}}, {{"x", "a"}, {"y", 0}}})}}),
         {"object 5 'Ledge'", "'polygon'", "expected a number"}},
        {withTerrain({{"polygon", 7}}), {"object 5 'Ledge'", "'polygon'"}},
        {withTerrain({{"polygon", json::array({{{"x", 0}, {"y", 0}}, {{"x", 32}, {"y", 0}}})}}),
         {"object 5 'Ledge'", "at least 3 points"}},
        {withTerrain({{"polyline", json::array({{{"x", 0}, {"y", 0}}})}}), {"object 5 'Ledge'", "at least 2 points"}},
        {withTerrain({{"polygon", json::array({{{"x", 0}, {"y", 0}}, {{"x", 1e39}, {"y", 0}}, {{"x", 0}, {"y", 9}}})}}),
         {"object 5 'Ledge'", "'polygon'", "1e+39"}},
        {withTerrain({{"width", 64}, {"height", 32}, {"rotation", 1e39}}), {"object 5 'Ledge'", "'rotation'"}},
        {withTerrain({{"width", 64}, {"height", 32}, {"properties", json::array({{{"name", "tag"}, {"value", 4}}})}}),
         {"object 5 'Ledge'", "property 'tag'", "expected a string"}},
    };
    for (const Case& c : cases) {
        const std::string message = refusal(world, c.map);
        for (const std::string& m : c.mentions) EXPECT_NE(message.find(m), std::string::npos) << message << "\nlacks: " << m;
    }
}

// A value is quoted in a message only so far as a reader can take in.
TEST(LevelLoader, MessagesQuoteAValueCutShort) {
    testing_support::TestWorld world;
    json o = {{"id", 7}, {"name", "J"}, {"type", "Jar"}, {"x", 100}, {"y", 300}, {"point", true},
              {"properties", json::array({{{"name", "Jar.hp"}, {"type", "string"}, {"value", std::string(5000, 'x')}}})}};
    const std::string message = refusal(world, mapWith(json::array({o})));
    EXPECT_NE(message.find("Jar.hp"), std::string::npos) << message;
    // The value alone is 5000 characters, so a message under 300 cannot hold it whole. The check
    // before this one makes sure the field's name survives the shortening.
    EXPECT_LT(message.size(), 300u) << message;
}

// The view keeps within the map's width, its bottom edge on the ground line,
// unless the map's properties give its edges.
TEST(LevelLoader, TheCameraKeepsToTheMapsWidthOrToTheEdgesItsPropertiesGive) {
    testing_support::TestWorld world;
    struct Case {
        json properties;
        float left, right, bottom;
        // Null when the map must build. When it is set, the three edges of the case are never read
        // and are just filled with zeros.
        const char* refusal;
    };
    // Edges are in tiles, not pixels: the default right edge of 40 is the map's 1280 pixels
    // divided by 32. An edge that is not given keeps its default, which is why the last case fails
    // with a single property: a left edge of 50 lies beyond the default right edge of 40, and the
    // message names both.
    const Case cases[] = {
        {json::array(), 0, 40, 0, nullptr},
        {json::array({{{"name", "viewLeft"}, {"type", "float"}, {"value", -14}}}), -14, 40, 0, nullptr},
        {json::array({{{"name", "viewLeft"}, {"type", "float"}, {"value", 2}},
                      {{"name", "viewRight"}, {"type", "float"}, {"value", 30.5}}}),
         2, 30.5f, 0, nullptr},
        {json::array({{{"name", "viewBottom"}, {"type", "float"}, {"value", -2}}}), 0, 40, -2, nullptr},
        {json::array({{{"name", "viewRight"}, {"type", "string"}, {"value", "far"}}}), 0, 0, 0,
         "levels/Bad.tmj: map property 'viewRight': expected a number"},
        {json::array({{{"name", "viewBottom"}, {"type", "bool"}, {"value", true}}}), 0, 0, 0,
         "levels/Bad.tmj: map property 'viewBottom': expected a number"},
        {json::array({{{"name", "viewLeft"}, {"type", "float"}, {"value", 50}}}), 0, 0, 0,
         "levels/Bad.tmj: map properties 'viewLeft' and 'viewRight'"},
    };
    for (const Case& c : cases) {
        json map = mapWith(json::array());
        map["properties"] = c.properties;
        if (c.refusal) {
            const std::string message = refusal(world, map);
            EXPECT_NE(message.find(c.refusal), std::string::npos) << message;
            // A refused map leaves no camera to look at.
            continue;
        }
        // The objects are examined while still staged, without being adopted into the scene, so no
        // camera from an earlier case can be found by mistake. The staged list has to stay alive
        // as long as the camera pointer is used.
        engine::StagedObjects staged =
            game::LevelLoader(world.engine()).build(engine::TiledMap::parse(map, "levels/Bad.tmj"), badLevel());
        game::CameraFollowTarget* camera = nullptr;
        for (auto& o : staged)
            if (auto* follower = o->getComponent<game::CameraFollowTarget>()) camera = follower;
        ASSERT_NE(camera, nullptr);
        EXPECT_FLOAT_EQ(camera->viewLeft, c.left) << c.properties.dump();
        EXPECT_FLOAT_EQ(camera->viewRight, c.right) << c.properties.dump();
        EXPECT_FLOAT_EQ(camera->viewBottom, c.bottom) << c.properties.dump();
    }
}

TEST(LevelLoader, ALevelsValuesComeOnlyFromTheLevelList) {
    testing_support::TestWorld world;
    json withValues = mapWith(json::array());
    // checkCoin is a real field of the controller and its value has the right type, so the refusal
    // is about where it was written and not about its name or number.
    withValues["properties"] = json::array({{{"name", "checkCoin"}, {"type", "int"}, {"value", 5}}});
    EXPECT_NE(refusal(world, withValues).find("levels/Bad.tmj: map property 'checkCoin': a map holds only its layout"),
              std::string::npos);

    game::LevelList::Level missing = badLevel();
    // The opposite case: the map is fine, but the list entry lacks a value. The key is erased
    // rather than set to zero, because zero would be a value like any other and only absence trips
    // the required check.
    missing.values.erase("checkCoin");
    EXPECT_NE(refusal(world, mapWith(json::array()), missing)
                  .find("object 'Level/MainEventLog': MainEventsLog.checkCoin: required"),
              std::string::npos)
        << "the controller refuses to start a level without its price";
}

// Scenery wears its level's world: a lantern in a forest level shows only its
// forest look, and a prop with no look for the level's world is refused.
TEST(LevelLoader, PropsWearTheirLevelsWorld) {
    testing_support::TestWorld world;
    game::LevelList::Level forest = badLevel();
    forest.world = "rung";
    const json lantern = {{"id", 5}, {"name", ""}, {"type", "PropLantern"}, {"x", 320}, {"y", 320}, {"point", true}};
    // Unlike the refusal cases, this build is adopted into the scene and stepped, because the
    // checks below need a live prop whose light changes with time. An object without a name in the
    // map is found by its class and id, here "PropLantern#5".
    world.scene().adopt(game::LevelLoader(world.engine())
                            .build(engine::TiledMap::parse(mapWith(json::array({lantern})), "levels/Bad.tmj"), forest));
    world.step();
    engine::Object* lanternProp = world.scene().find("PropLantern#5");
    ASSERT_NE(lanternProp, nullptr);
    for (const std::string look : {"truc", "rung", "nui", "boss"}) {
        const engine::Transform* child = lanternProp->transform().find(look);
        ASSERT_NE(child, nullptr) << look;
        // All four looks exist as children whatever the world is; only their active state tells
        // them apart. Asking for the state in the hierarchy also shows that nothing above the
        // forest look is switched off.
        EXPECT_EQ(child->object().activeInHierarchy(), look == "rung") << look;
    }
    // Its light flickers in the forest look too.
    const auto* light = lanternProp->transform().find("rung/Glow")->object().getComponent<engine::SpriteRenderer>();
    ASSERT_NE(light, nullptr);
    // The alpha is read once before the run and compared after it, so the test asks only that the
    // light changed, not by how much or in which direction.
    const float before = light->color().a;
    world.run(0.3f);
    EXPECT_NE(light->color().a, before);

    const json bamboo = {{"id", 6}, {"name", ""}, {"type", "PropBamboo"}, {"x", 320}, {"y", 320}, {"point", true}};
    // The forest level is passed explicitly, since the default one would carry the world of the
    // list's "Dojo" entry. The bamboo offers only "truc", so asking for "rung" is refused, and the
    // message lists what the template does have.
    const std::string message = refusal(world, mapWith(json::array({bamboo})), forest);
    EXPECT_NE(message.find("levels/Bad.tmj: object 6 'PropBamboo': template 'PropBamboo' has no look for the world 'rung' "
                           "(it has: truc)"),
              std::string::npos)
        << message;
}

// The level's own hazards and platforms wear its world too, down to the parts
// that move on their own (the drop trap's hanging and loosed blocks), and the
// looks leave the colliders and sounds beside them as they were.
TEST(LevelLoader, LevelObjectsWearTheirLevelsWorld) {
    testing_support::TestWorld world;
    game::LevelList::Level mountain = badLevel();
    mountain.world = "nui";
    json objects = json::array();
    // The ids count up in the order of the types below, giving SinkingGround#10,
    // MovingPlatform#11, DropTrap#12 and SpikeRow#13. The names in the table further down depend
    // on that order.
    int id = 10;
    for (const char* type : {"SinkingGround", "MovingPlatform", "DropTrap", "SpikeRow"})
        objects.push_back({{"id", id++}, {"name", ""}, {"type", type}, {"x", 320}, {"y", 200}, {"point", true}});
    world.scene().adopt(game::LevelLoader(world.engine())
                            .build(engine::TiledMap::parse(mapWith(objects), "levels/Bad.tmj"), mountain));
    world.step();
    struct Case {
        const char* object;
        const char* looksUnder;  // where its looks sit
    };
    // The drop trap is listed twice because it keeps two separate sets of looks, one under its
    // hanging part and one under the loosed block.
    const Case cases[] = {{"SinkingGround#10", ""}, {"MovingPlatform#11", ""}, {"DropTrap#12", "Release/Hanging"},
                          {"DropTrap#12", "Block"}, {"SpikeRow#13", ""}};
    for (const Case& c : cases) {
        engine::Object* placed = world.scene().find(c.object);
        ASSERT_NE(placed, nullptr) << c.object;
        // An empty entry means the looks are direct children, giving the path "nui"; "Block" gives
        // "Block/nui".
        const std::string under = *c.looksUnder ? std::string(c.looksUnder) + "/" : "";
        for (const std::string look : {"truc", "rung", "nui", "boss"}) {
            const engine::Transform* child = placed->transform().find(under + look);
            ASSERT_NE(child, nullptr) << c.object << " " << under << look;
            // Checks the look's own flag and not its state in the hierarchy. The trap's block is
            // still switched off at this point, so its mountain look is chosen but not active in
            // the hierarchy, and the stricter question would fail there.
            EXPECT_EQ(child->object().activeSelf(), look == "nui") << c.object << " " << under << look;
        }
    }
    engine::Object* drop = world.scene().find("DropTrap#12");
    EXPECT_TRUE(drop->transform().find("Release")->object().activeInHierarchy()) << "the release still waits";
    EXPECT_FALSE(drop->transform().find("Block")->object().activeSelf()) << "the block still waits for the release";
    // The sound sits beside the looks under the block. Its own flag must still be on, so that
    // choosing a look has not switched it off along with the unwanted ones.
    EXPECT_TRUE(drop->transform().find("Block/Sound")->object().activeSelf());
}

// Goes straight to the engine's scene loader with a lone ninja, past LevelLoader, so that no
// controller exists for its required reference.
TEST(LevelLoader, TheNinjaIsRefusedWithoutItsLevelController) {
    testing_support::TestWorld world;
    try {
        world.engine().loader().buildScene(world.scene(), {{"objects", json::array({{{"template", "Ninja"}, {"name", "Ninja"}}})}},
                                           "stage.json");
        // Reached only if the build did not throw. Without it, a ninja that was wrongly accepted
        // would let the test pass in silence.
        ADD_FAILURE() << "a ninja without a level controller was built";
    } catch (const engine::DataError& e) {
        EXPECT_NE(std::string(e.what()).find("stage.json: object 'Ninja': NinjaMovementScript.MainEventsLog_script: required"),
                  std::string::npos)
            << e.what();
    }
}

TEST(LevelList, RefusesEntriesNamingTheFileTheLevelAndTheValue) {
    testing_support::TestWorld world;
    // The list is checked against the controller's own class description, which is how a key can
    // be reported as no field of MainEventsLog.
    const engine::ClassInfo& controller = *engine::classInfoOf<game::MainEventsLog>;
    const json good = {{"name", "Truc1"}, {"world", "truc"}, {"nextLevel", "Truc2"}, {"lvBoss", false},
                       {"canCheck", true}, {"checkCoin", 300}, {"checkDm", 0}, {"minCoinNho", 5},
                       {"maxCoinNho", 11}, {"minCoinTo", 40}, {"maxCoinTo", 61}, {"minDM", 1}, {"maxDM", 3}};
    // Wraps one entry in an otherwise valid list and returns the refusal, or "accepted". Parsing
    // and the check against the controller's fields run in the same try, so a case does not depend
    // on which of the two finds the problem.
    auto problem = [&](json level) -> std::string {
        try {
            game::LevelList::parse({{"standInMap", "levels/Dojo.tmj"}, {"levels", json::array({level})}}, "levels.json")
                .checkValues(controller);
        } catch (const engine::DataError& e) {
            return e.what();
        }
        return "accepted";
    };
    // The unchanged entry has to pass first, or the cases below could be failing for a reason they
    // all share.
    EXPECT_EQ(problem(good), "accepted");
    struct Case {
        const char* change;
        // Null stands for taking the key out of the entry, so this table cannot try a key that is
        // present with a null value.
        json value;
        const char* message;
    };
    // The misspelt "chekCoin" is added beside the correct checkCoin, so that case tests an unknown
    // key and not a missing one. "currentLevel" is refused even though it matches the name, since
    // the entry may not state it a second time.
    const Case cases[] = {
        {"maxDM", nullptr, "levels.json: level 'Truc1': 'maxDM' is missing"},
        {"chekCoin", 300, "levels.json: level 'Truc1': 'chekCoin' is no field of MainEventsLog"},
        {"world", nullptr, "levels.json: level 'Truc1': 'world' is missing"},
        {"currentLevel", "Truc1", "'currentLevel' is the level's name"},
        {"world", 5, "levels.json: level 'Truc1': 'world' must be a name, found 5"},
        {"nextLevel", json::array({1}), "levels.json: level 'Truc1': 'nextLevel' must be a name"},
    };
    for (const Case& c : cases) {
        // Each case changes a fresh copy, so one fault never carries over into the next.
        json level = good;
        if (c.value.is_null()) level.erase(c.change);
        else level[c.change] = c.value;
        EXPECT_NE(problem(level).find(c.message), std::string::npos) << problem(level);
    }
}

// Every level, map or not, takes its values from the level list and nowhere else.
TEST(LevelList, EveryLevelPlaysWithItsListedValues) {
    testing_support::TestWorld world;
    // The scenes have to be registered before loadNow can find them by name.
    game::registerGameScenes(world.engine());
    for (const char* name : {"Truc1", "Rung7", "Boss1", "Dojo"}) {
        const game::LevelList::Level* level = game::LevelList::game().find(name);
        ASSERT_NE(level, nullptr) << name;
        // The same world loads one level after another, so the scene and its controller are looked
        // up again after each load. A failed load ends the test here with the engine's own error,
        // before a controller from the previous level could be compared by mistake.
        ASSERT_TRUE(world.engine().scenes().loadNow(name)) << world.engine().scenes().lastError();
        const auto* controller = world.scene().findComponent<game::MainEventsLog>();
        ASSERT_NE(controller, nullptr) << name;
        EXPECT_EQ(controller->currentLevel, name);
        // The expected values are read from the list at run time and not written out here, so the
        // levels can be rebalanced without editing this test.
        EXPECT_EQ(controller->nextLevel, level->nextLevel) << name;
        EXPECT_EQ(controller->lvBoss, level->values["lvBoss"].get<bool>()) << name;
        EXPECT_EQ(controller->checkCoin, level->values["checkCoin"].get<int>()) << name;
        EXPECT_EQ(controller->maxDM, level->values["maxDM"].get<int>()) << name;
    }
}

}  // namespace
