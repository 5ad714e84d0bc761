/*
 * Checks how physics settings and physics objects are read from JSON. The first test loads the
 * project's own settings and compares layer numbers and collision pairs, and the second feeds in
 * faulty settings and looks for the cause in the error text. The last one builds objects through
 * the engine's loader and runs the world, so that the values are tested by their effect as well as
 * by reading them back.
 */
#include "engine/data/Loader.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/TestWorld.h"
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using engine::PhysicsSettings;

namespace {

TEST(PhysicsSettings, TheProjectFileNamesTheLayersAndWhatCollides) {
    const PhysicsSettings s = PhysicsSettings::load();
    EXPECT_EQ(s.layerFromName("Player"), 8);
    EXPECT_EQ(s.layerFromName("PlayerTransformed"), 17);
    EXPECT_EQ(s.layerFromName("UI"), 18);
    EXPECT_LT(s.gravity.y, 0.0f);
    struct Case {
        const char *a, *b;
        bool collide;
    };
    const Case cases[] = {
        {"Player", "Enemy", true},          {"PlayerTransformed", "Enemy", false},
        {"PlayerTransformed", "EnemyProjectile", false}, {"PlayerTransformed", "Ground", true},
        {"PlayerTransformed", "Trap", true},  {"Pickup", "Player", false},
        {"Pickup", "PlayerTransformed", false}, {"Pickup", "Collector", true},
        {"Collector", "Enemy", true},        {"Collector", "Trap", true},
        {"Pickup", "Wall", true},
        {"Pickup", "Enemy", false},          {"Pickup", "Pickup", false},
        {"UI", "UI", false},                 {"UI", "Player", false},
        {"Default", "Default", true},        {"Enemy", "PlayerProjectile", true},
    };
    // Both orders are asked, because a rule given for one layer must hold for the pair whichever
    // side comes first.
    for (const Case& c : cases) {
        const int a = s.layerFromName(c.a), b = s.layerFromName(c.b);
        EXPECT_EQ(s.collides(a, b), c.collide) << c.a << " / " << c.b;
        EXPECT_EQ(s.collides(b, a), c.collide) << c.b << " / " << c.a;
    }
}

TEST(PhysicsSettings, BadSettingsAreRefusedWithTheReason) {
    // Each entry pairs a faulty text with a word the error must contain, so that whoever edits the
    // settings can find the mistake. The misspelt key in the last entry has to be refused and not
    // silently ignored.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"gravity": [0]})", "gravity"},
        {R"({"layers": {"40": "Far"}})", "40"},
        {R"({"ignore": [["Nowhere", 0]]})", "Nowhere"},
        {R"({"onlyWith": {"3": "all"}})", "list"},
        {R"({"gravty": [0, -1]})", "gravty"},
    };
    for (auto [text, word] : cases) {
        try {
            PhysicsSettings::fromJson(nlohmann::json::parse(text));
            // Reached only when nothing was thrown. An exception that is not a runtime_error is
            // not caught here and fails the test by itself.
            ADD_FAILURE() << text << " was accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(word), std::string::npos) << e.what();
        }
    }
}

TEST(PhysicsData, BodiesAndCollidersComeFromObjectData) {
    testing_support::TestWorld world;
    // Takes the same route for each object: parse the text, let the loader build the object with
    // its components and children, then have the scene adopt it.
    auto build = [&](const char* text) {
        world.scene().adopt(world.engine().loader().buildObject(world.scene(), nlohmann::json::parse(text), "test.json"));
    };
    build(R"({"name": "Ground", "layer": 9, "components": [
        {"class": "EdgeCollider2D", "points": [[-10, 0], [10, 0]], "friction": 0.8}]})");
    build(R"({"name": "Crate", "layer": 11, "position": [0, 3], "components": [
        {"class": "Rigidbody2D", "bodyType": "Dynamic", "mass": 2, "gravityScale": 0.5, "freezeRotation": true},
        {"class": "BoxCollider2D", "size": [2, 1], "offset": [0, 0.5]}],
      "children": [{"name": "Foot", "position": [0, 0], "components": [
        {"class": "CircleCollider2D", "radius": 0.3, "isTrigger": true}]}]})");
    engine::Object* crate = world.scene().find("Crate");
    ASSERT_NE(crate, nullptr);
    auto& rb = *crate->getComponent<engine::Rigidbody2D>();
    EXPECT_FLOAT_EQ(rb.mass(), 2.0f);
    EXPECT_FLOAT_EQ(rb.gravityScale(), 0.5f);
    EXPECT_TRUE(rb.freezeRotation());
    world.run(1.5f);
    // The box is 1 high and offset by 0.5, so its lower side is level with the crate's origin and
    // rests on the edge at y = 0. The foot's circle reaches 0.3 below the origin and would hold
    // the crate at 0.3 if it were solid.
    EXPECT_NEAR(crate->transform().position().y, 0.0f, 0.02f) << "rests on its box; the trigger foot lets it down";
    // The foot has no body of its own, so its collider must belong to the parent's.
    EXPECT_EQ(world.scene().find("Crate/Foot")->getComponent<engine::CircleCollider2D>()->attachedRigidbody(), &rb);
}

}  // namespace
