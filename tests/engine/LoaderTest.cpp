/*
 * Checks how scene and template JSON becomes objects, and how bad data is refused with a message
 * naming the file, object and field. Jar and Hook are registered for each fixture test so that the
 * JSON can name them. Scene text goes through build(), which returns staged objects that are not
 * in the scene until adopted, or through errorOf(), which turns a DataError into its text. Tests
 * that need template or config files write them through ScratchAssets before the code under test
 * reads them.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Loader.h"
#include "engine/physics/PhysicsSettings.h"
#include "support/ScratchAssets.h"
#include "support/TestWorld.h"
#include <gtest/gtest.h>

using namespace engine;
using testing_support::TestWorld;

namespace {

// The order matters: EnumNames below lists the names by position, so a value added here needs its
// name at the same index there.
enum class Kind { Su, Go, ThungGo };

// Holds one member for each kind of value the loader converts: numbers, text, vectors, a colour,
// an enum, lists, a layer mask and references to objects, transforms and components.
class Jar : public Behaviour {
public:
    int hp = 1;
    float weight = 0;
    bool lit = false;
    std::string label;
    glm::vec3 offset{0};
    Color tint;
    Kind kind = Kind::Su;
    std::vector<float> weights;
    Object* partner = nullptr;
    Transform* marker = nullptr;
    // The JSON gives an object path here as well; the loader takes the Jar component found on that
    // object.
    Jar* twin = nullptr;
    std::vector<Object*> loot;
    LayerMask mask;

    static void describe(ClassBuilder<Jar>& b) {
        b.field("hp", &Jar::hp)
            .field("weight", &Jar::weight)
            .field("lit", &Jar::lit)
            .field("label", &Jar::label)
            .field("offset", &Jar::offset)
            .field("tint", &Jar::tint)
            .field("kind", &Jar::kind)
            .field("weights", &Jar::weights)
            .field("partner", &Jar::partner)
            .field("marker", &Jar::marker)
            .field("twin", &Jar::twin)
            .field("loot", &Jar::loot)
            .field("mask", &Jar::mask);
    }
};

// A behaviour that cannot work without the object it points at.
class Hook : public Behaviour {
public:
    // Marked as required in describe, so both leaving it out and writing null are refused.
    Object* target = nullptr;
    // Names a template by its file name. The template is loaded and checked together with the data
    // that mentions it, even if it is never built.
    Template drop;
    static void describe(ClassBuilder<Hook>& b) { b.field("target", &Hook::target).required().field("drop", &Hook::drop); }
};

}  // namespace

// A specialisation has to be declared in a namespace enclosing the primary template, so the
// unnamed namespace is closed before this and opened again after it.
template <>
struct engine::EnumNames<Kind> {
    // Also the source of the list in the error text "expected one of Su, Go, ThungGo".
    static constexpr std::array names{"Su", "Go", "ThungGo"};
};

namespace {

class LoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        classRegistry().add<Jar>("Jar");
        classRegistry().add<Hook>("Hook");
    }
    TestWorld world;

    // The last argument only labels error messages; the text comes from the string, not from a
    // file of that name. The caller owns the staged objects and must adopt them to make them
    // findable through the scene.
    StagedObjects build(const std::string& text) {
        return world.engine().loader().buildScene(world.scene(), nlohmann::json::parse(text), "levels/test.json");
    }
    // Returns "no error" when the data is accepted, so a comparison with an expected message then
    // fails visibly. Only DataError is caught; malformed JSON would throw a different type and end
    // the test.
    std::string errorOf(const std::string& text) {
        try {
            build(text);
        } catch (const DataError& e) {
            return e.what();
        }
        return "no error";
    }
};

TEST_F(LoaderTest, ReadsEveryKindOfFieldAndResolvesReferencesWithinTheFile) {
    // "Other" stands after the jar that refers to it, so references can only be resolved once the
    // whole file has been read.
    auto staged = build(R"({"objects": [
        {"name": "Jar", "layer": 14, "position": [2, 3], "scale": [-1, 1],
         "components": [{"class": "Jar", "hp": 3, "weight": 2.5, "lit": true, "label": "big", "offset": [1, 2, 3],
                         "tint": "#ff000080", "kind": "ThungGo", "weights": [1, 2], "partner": "Other",
                         "marker": "Other/Mark", "twin": "Other", "loot": ["Other", "Other/Mark"], "mask": [8, 17]}]},
        {"name": "Other", "components": [{"class": "Jar"}], "children": [{"name": "Mark", "position": [1, 0]}]}]})");
    // find() searches the scene, so the staged objects have to be moved into it first.
    world.scene().adopt(std::move(staged));
    Object* o = world.scene().find("Jar");
    ASSERT_NE(o, nullptr);
    Jar& jar = *o->getComponent<Jar>();
    Object* other = world.scene().find("Other");
    EXPECT_EQ(o->layer(), 14);
    // The file gives two numbers for the scale; the missing z becomes 1, not 0.
    EXPECT_EQ(o->transform().localScale(), glm::vec3(-1, 1, 1));
    EXPECT_EQ(jar.hp, 3);
    EXPECT_FLOAT_EQ(jar.weight, 2.5f);
    EXPECT_TRUE(jar.lit);
    EXPECT_EQ(jar.offset, glm::vec3(1, 2, 3));
    // The last two hex digits are alpha: 80 is 128 of 255, or about 0.502.
    EXPECT_NEAR(jar.tint.a, 0.5f, 0.01f);
    EXPECT_EQ(jar.kind, Kind::ThungGo);
    EXPECT_EQ(jar.weights, (std::vector<float>{1, 2}));
    EXPECT_EQ(jar.partner, other);
    // A path walks down by child names, and a Transform field takes the transform of the object
    // found there.
    EXPECT_EQ(jar.marker, &world.scene().find("Other/Mark")->transform());
    EXPECT_EQ(jar.twin, other->getComponent<Jar>());
    EXPECT_EQ(jar.loot.size(), 2u);
    // The list [8, 17] names two single layers, not a range, so 9 must stay outside the mask.
    EXPECT_TRUE(jar.mask.contains(17) && !jar.mask.contains(9));
}

TEST_F(LoaderTest, RefusesBadDataNamingFileObjectAndField) {
    // message is a part of the expected text, not all of it, so a case can stop before wording it
    // doesn't want to pin down.
    struct Case {
        const char* data;
        const char* message;
    };
    // The numeric cases probe different limits. 1e39 exceeds a float's largest value of about
    // 3.4e38, while 2e5 fits a float but is refused as a position. 99999999999 does not fit a
    // 32-bit integer, and 4294967296 is 2^32, which would turn into 0, a valid Kind, if it were
    // cut to 32 bits.
    const Case cases[] = {
        {R"({"objects": [{"name": "A", "components": [{"class": "Nope"}]}]})",
         "levels/test.json: object 'A': Nope: unknown class 'Nope'"},
        {R"({"objects": [{"name": "A", "components": [{"class": "Jar", "hpp": 1}]}]})",
         "levels/test.json: object 'A': Jar.hpp: unknown field"},
        {R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"class": "Jar", "hp": "x"}]}]}]})",
         "levels/test.json: object 'A/B': Jar.hp: expected an integer, found \"x\""},
        {R"({"objects": [{"name": "A", "components": [{"class": "Jar", "partner": "Ghost"}]}]})",
         "levels/test.json: object 'A': Jar.partner: no object at path 'Ghost' in levels/test.json"},
        {R"({"objects": [{"name": "A", "components": [{"class": "Jar", "kind": "Glass"}]}]})",
         "levels/test.json: object 'A': Jar.kind: expected one of Su, Go, ThungGo, found \"Glass\""},
        {R"({"objects": [{"name": "A", "colour": 1}]})", "levels/test.json: object 'A': unknown object key 'colour'"},
        {R"({"objects": [{"name": "A", "layer": 40}]})", "levels/test.json: object 'A': layer: layers are 0-31"},
        {R"({"objects": [{"template": "NoSuchTemplate"}]})", "template 'NoSuchTemplate' not found"},
        {R"({"objects": [{"name": "A", "tag": "Enemey"}]})",
         "levels/test.json: object 'A': tag: 'Enemey' is no tag of config/tags.json"},
        {R"({"objects": [{"name": "A", "layer": "Playr"}]})",
         "levels/test.json: object 'A': layer: no layer named 'Playr' in config/physics.json"},
        {R"({"objects": [{"name": "A", "components": [{"class": "Hook"}]}]})",
         "levels/test.json: object 'A': Hook.target: required: it must refer to an object"},
        {R"({"objects": [{"name": "A", "components": [{"class": "Hook", "target": null}]}]})",
         "levels/test.json: object 'A': Hook.target: required"},
        // Wrong types where the library would answer without naming the place.
        {R"({"objects": [{"name": 5}]})", "levels/test.json: object '?': name: expected a string, found 5"},
        {R"({"objects": [{"template": "Marker", "name": ["M"]}]})", "levels/test.json: object '\"Marker\"': name: expected a string"},
        // Numbers past a float's range, or absurd for where they are, never become infinite.
        {R"({"objects": [{"name": "A", "position": [1e300, 0, 0], "components": [{"class": "BoxCollider2D"}]}]})",
         "levels/test.json: object 'A': position: the number 1e+300 is beyond"},
        {R"({"objects": [{"name": "A", "position": [0, 2e5]}]})", "levels/test.json: object 'A': position: the number 200000.0 is beyond"},
        {R"({"objects": [{"name": "A", "rotation": 1e39, "components": [{"class": "Rigidbody2D"}]}]})",
         "levels/test.json: object 'A': rotation: the number 1e+39 is beyond"},
        {R"({"objects": [{"name": "A", "scale": [1, 1e6]}]})", "levels/test.json: object 'A': scale: the number 1000000.0 is beyond"},
        {R"({"objects": [{"name": "A", "components": [{"class": "BoxCollider2D", "size": [1e39, 1]}]}]})",
         "levels/test.json: object 'A': BoxCollider2D.size: the number 1e+39 is beyond"},
        {R"({"objects": [{"name": "A", "components": [{"class": "Jar", "weight": -1e39}]}]})",
         "levels/test.json: object 'A': Jar.weight: the number -1e+39 is beyond"},
        {R"({"objects": [{"name": "A", "components": [{"class": "Jar", "hp": 1e100}]}]})",
         "levels/test.json: object 'A': Jar.hp: expected an integer, found 1e+100"},
        {R"({"objects": [{"name": "A", "components": [{"class": "Jar", "hp": 99999999999}]}]})",
         "levels/test.json: object 'A': Jar.hp: the integer 99999999999 is beyond"},
        {R"({"objects": [{"name": "A", "components": [{"class": "Jar", "kind": 4294967296}]}]})",
         "levels/test.json: object 'A': Jar.kind: expected one of Su, Go, ThungGo"},
        {R"({"objects": [{"name": "A", "components": [{"class": "Jar", "mask": -1}]}]})",
         "levels/test.json: object 'A': Jar.mask: "},
        {R"({"objects": [{"name": "A", "layer": 99999999999}]})", "levels/test.json: object 'A': layer: "},
    };
    // The streamed text is evaluated only on a failure, so errorOf normally runs once for each
    // case.
    for (const Case& c : cases) EXPECT_NE(errorOf(c.data).find(c.message), std::string::npos) << errorOf(c.data);
}

// A template file with a wrong type is refused naming the template, the object and the field.
TEST_F(LoaderTest, ATemplateWithAWrongTypeNamesItsFileObjectAndField) {
    testing_support::ScratchAssets assets;
    // The child's name is an object instead of a string, so the message can only show the child as
    // '?' below its parent.
    assets.write("prefabs/Crate.json", R"({"name": "Crate", "children": [{"name": {"first": "Lid"}}]})");
    try {
        world.engine().loader().loadTemplate("Crate");
        // Reached only if nothing was thrown. The try block is used because the test also needs
        // the message text.
        ADD_FAILURE() << "accepted";
    } catch (const DataError& e) {
        EXPECT_NE(std::string(e.what()).find("prefabs/Crate.json: object 'Crate/?': name: expected a string"), std::string::npos)
            << e.what();
    }
}

// A long bad value is quoted cut short.
TEST_F(LoaderTest, MessagesQuoteALongValueCutShort) {
    // The first raw string ends inside an open JSON string, the 5000 letters fill it, and the
    // second closes it.
    const std::string message =
        errorOf(R"({"objects": [{"name": "A", "components": [{"class": "Jar", "hp": ")" + std::string(5000, 'x') + R"("}]}]})");
    EXPECT_NE(message.find("Jar.hp: expected an integer, found \"xxx"), std::string::npos) << message.substr(0, 200);
    // With 5000 letters going in, a total below 200 is possible only if the value was shortened.
    EXPECT_LT(message.size(), 200u) << message.substr(0, 300);
}

TEST_F(LoaderTest, LayersGoByNameAndRequiredReferencesAreMetByAnyWay) {
    // The second object is built from a template but named B by the scene, and the hook refers to
    // it by that given name.
    auto staged = build(R"({"objects": [
        {"name": "A", "layer": "PlayerTransformed", "components": [{"class": "Hook", "target": "B"}]},
        {"template": "Marker", "name": "B", "overrides": {}}]})");
    // The name PlayerTransformed is looked up in the physics config and comes out as number 17.
    EXPECT_EQ(staged.front()->layer(), 17);
    // References are already resolved in the staged objects, before any adoption.
    EXPECT_EQ(staged.front()->getComponent<Hook>()->target->name(), "B");
}

// A template only built later (a drop, a pool's item) is checked when the data
// naming it loads, not when it is first needed in play.
TEST_F(LoaderTest, ATemplateIsCheckedWhenFirstLoaded) {
    testing_support::ScratchAssets assets;
    assets.write("prefabs/BadDrop.json", R"({"name": "BadDrop", "components": [{"class": "Nope"}]})");
    // Good is sound apart from the template it names as its drop, so a failure through Good shows
    // that the check follows template references.
    assets.write("prefabs/Good.json", R"({"name": "Good", "components": [{"class": "Hook", "drop": "BadDrop"}]})");
    // The target points at A itself so that the required field is met and the drop is what fails.
    // The message gives the place that names the template first, then the fault inside the
    // template.
    EXPECT_NE(errorOf(R"({"objects": [{"name": "A", "components": [{"class": "Hook", "target": "A", "drop": "BadDrop"}]}]})")
                  .find("levels/test.json: object 'A': Hook.drop: prefabs/BadDrop.json: object 'BadDrop': Nope: unknown class 'Nope'"),
              std::string::npos);
    // An override key is the class and the field joined by a dot. It supplies the target that the
    // template leaves out.
    EXPECT_NE(errorOf(R"({"objects": [{"template": "Good", "overrides": {"Hook.target": "Good"}}]})").find("unknown class 'Nope'"),
              std::string::npos)
        << "and through the templates that name it";
    // The earlier loads have already failed on this template; a later request must throw again and
    // not hand back a half-read one.
    EXPECT_THROW(world.engine().loader().loadTemplate("BadDrop"), DataError) << "refused each time, not cached";
}

TEST(ProjectSettings, ARenamedPhysicsSettingStopsTheLoadNamingTheFileAndTheKey) {
    testing_support::ScratchAssets assets;
    // A misspelt key has to stop the load, since skipping it would leave the default gravity in
    // force without a word.
    assets.write("config/physics.json", R"({"gravty": [0, -30]})");
    try {
        PhysicsSettings::load();
        ADD_FAILURE() << "the renamed setting was accepted";
    } catch (const DataError& e) {
        EXPECT_NE(std::string(e.what()).find("config/physics.json: unknown setting \"gravty\""), std::string::npos) << e.what();
    }
    assets.write("config/physics.json", "{}");
    EXPECT_THROW(PhysicsSettings().layer("Player"), DataError) << "code asking for a layer the file does not name";
}

TEST_F(LoaderTest, ABrokenSceneIsRefusedAndTheCurrentSceneStays) {
    auto& scenes = world.engine().scenes();
    scenes.add("Good", [](Engine& e) {
        return e.loader().buildScene(e.scene(), nlohmann::json::parse(R"({"objects": [{"name": "Ground"}]})"), "good.json");
    });
    // hp is an integer field, so 1.5 is refused and not rounded.
    scenes.add("Broken", [](Engine& e) {
        return e.loader().buildScene(
            e.scene(), nlohmann::json::parse(R"({"objects": [{"name": "X", "components": [{"class": "Jar", "hp": 1.5}]}]})"),
            "broken.json");
    });
    ASSERT_TRUE(scenes.loadNow("Good"));
    // loadNow reports the failure through its result and keeps the text in lastError; the
    // DataError does not reach the caller.
    EXPECT_FALSE(scenes.loadNow("Broken"));
    EXPECT_NE(scenes.lastError().find("broken.json: object 'X': Jar.hp"), std::string::npos);
    EXPECT_EQ(scenes.activeName(), "Good");
    // The old objects must still be there after the refusal, so a scene may be cleared only once
    // the next one has been built.
    EXPECT_NE(world.scene().find("Ground"), nullptr);
}

}  // namespace
