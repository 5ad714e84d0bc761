/*
 * Builds small worlds, runs them for a set time and compares the contact and trigger reports the
 * objects received with the expected ones. A test places blocks and crates, attaches a log to each
 * object it watches, advances the world and then reads the reports in the order they came. The log
 * has to be attached before the steps it should witness. Havoc takes the place of a log where the
 * handlers themselves change the scene. The later tests cover what decides whether a contact
 * happens at all: layers, active state and simulation.
 */
#include "PhysicsTestKit.h"
#include <gtest/gtest.h>

using namespace physics_test;
using testing_support::TestWorld;

namespace {

// The ASSERT leaves only this helper, so the calling test carries on after an empty report. Each
// point's normal is compared, since one report can hold several points, and the message names the
// report so that a failure inside a loop can be traced.
void expectNormals(const Report& r, glm::vec2 expected) {
    ASSERT_FALSE(r.normals.empty()) << r.kind << " with " << r.other;
    for (glm::vec2 n : r.normals) {
        EXPECT_NEAR(n.x, expected.x, 1e-3f) << r.kind << " with " << r.other;
        EXPECT_NEAR(n.y, expected.y, 1e-3f) << r.kind << " with " << r.other;
    }
}

// The ground's top is at -0.5 + 0.5 = 0 and the box's bottom at 0.6 - 0.5 = 0.1, so the box falls
// a short way and the log starts with a real landing.
TEST(PhysicsContacts, RestingBoxPersistsWithUpNormalUntilItLeaves) {
    TestWorld world;
    block(world, "Ground", {0, -0.5f}, {20, 1});
    Object& box = crate(world, "Box", {0, 0.6f});
    ContactLog& log = logOn(box);
    world.run(1.0f);

    ASSERT_FALSE(log.reports.empty());
    EXPECT_EQ(log.reports.front().kind, "enter");
    expectNormals(log.reports.front(), {0, 1});
    // Once down, one persist per physics step, each with the ground's normal.
    const std::uint64_t landed = log.reports.front().step;
    // One enter at the landing step plus one stay for each later step: landing at step 8 of 50
    // gives 50 - 8 + 1 = 43 reports. An exact count also rules out a bounce or a doubled report.
    ASSERT_EQ(log.reports.size(), world.engine().time().stepCount() - landed + 1);
    for (size_t i = 1; i < log.reports.size(); ++i) {
        EXPECT_EQ(log.reports[i].kind, "stay");
        EXPECT_EQ(log.reports[i].step, landed + i);
        expectNormals(log.reports[i], {0, 1});
    }

    // Without gravity the box hangs where it is put, so the only event left to report is the loss
    // of the ground.
    body(box).setGravityScale(0);
    box.transform().setPosition({0, 5, 0});
    world.step();
    EXPECT_EQ(log.reports.back().kind, "exit");
    // The expected list takes its length from the report itself, so each point must belong to the
    // ground while the number of points stays open.
    EXPECT_EQ(log.reports.back().pointObjects, std::vector<std::string>(log.reports.back().pointObjects.size(), "Ground"));
    const size_t afterExit = log.reports.size();
    world.step(5);
    EXPECT_EQ(log.reports.size(), afterExit) << "no persist once apart";
}

// The enemy starts on the ground with its top at 1, and the ninja's bottom is at 2.5 - 0.5 = 2, so
// the ninja drops one unit onto it. The same hit must then give opposite normals in the two logs.
TEST(PhysicsContacts, EachSideSeesTheNormalPointingIntoItself) {
    TestWorld world;
    block(world, "Ground", {0, -0.5f}, {20, 1});
    Object& enemy = crate(world, "Enemy", {0, 0.5f}, {1, 1}, 11);
    Object& ninja = crate(world, "Ninja", {0, 2.5f}, {0.6f, 1}, 8);
    ContactLog& enemyLog = logOn(enemy);
    ContactLog& ninjaLog = logOn(ninja);
    world.run(1.0f);

    const Report* stomp = nullptr;
    // The enemy also touches the ground, so its first enter need not be the stomp and the other
    // object's name has to be matched. The pointer refers into the reports vector and holds only
    // while no further report is added.
    for (auto& r : enemyLog.reports)
        if (r.kind == "enter" && r.other == "Ninja") stomp = &r;
    ASSERT_NE(stomp, nullptr);
    expectNormals(*stomp, {0, -1});  // stomped from above
    // No search by name is needed here, because the enemy lies between the ninja and the ground.
    const Report* landing = ninjaLog.first("enter");
    ASSERT_NE(landing, nullptr);
    EXPECT_EQ(landing->other, "Enemy");
    expectNormals(*landing, {0, 1});
}

TEST(PhysicsContacts, HittingAWallReportsTheWallsNormal) {
    struct Case {
        const char* shape;
        float wallX;
        glm::vec2 normal;
    };
    const Case cases[] = {{"box", 3, {-1, 0}}, {"box", -3, {1, 0}},       {"circle", 3, {-1, 0}},
                          {"circle", -3, {1, 0}}, {"capsule", 3, {-1, 0}}, {"capsule", -3, {1, 0}}};
    // Each case gets a fresh world. The wall is 1 wide, so its near face is 2.5 from the mover's
    // start, and at 6 units a second even the mover's centre would cover that in about 0.42 s,
    // well within the run.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.shape) + (c.wallX > 0 ? " moving right" : " moving left"));
        TestWorld world;
        block(world, "Wall", {c.wallX, 0}, {1, 10}, 10);
        Object& mover = place(world, "Mover", {0, 0});
        if (std::string(c.shape) == "box") mover.addComponent<BoxCollider2D>();
        if (std::string(c.shape) == "circle") mover.addComponent<CircleCollider2D>();
        if (std::string(c.shape) == "capsule") mover.addComponent<CapsuleCollider2D>().setSize({0.6f, 1.4f});
        Rigidbody2D& rb = mover.addComponent<Rigidbody2D>();
        // With no gravity and no rotation the mover meets the wall level and upright, so the
        // expected normal lies exactly along x.
        rb.setGravityScale(0);
        rb.setFreezeRotation(true);
        rb.setVelocity({c.wallX > 0 ? 6.0f : -6.0f, 0});
        ContactLog& log = logOn(mover);
        world.run(1.0f);
        const Report* hit = log.first("enter");
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->other, "Wall");
        expectNormals(*hit, c.normal);
    }
}

// The zone covers x from 2.5 to 3.5. At 5 units a second the runner gets to about 10 in two
// seconds, so it enters, crosses and leaves the zone before the logs are read.
TEST(PhysicsContacts, TriggersLetBodiesThroughAndReportToBothSides) {
    TestWorld world;
    Object& zone = block(world, "Zone", {3, 0}, {1, 4}, 16);
    zone.getComponent<BoxCollider2D>()->setTrigger(true);
    Object& runner = crate(world, "Runner", {0, 0});
    body(runner).setGravityScale(0);
    body(runner).setVelocity({5, 0});
    ContactLog& runnerLog = logOn(runner);
    ContactLog& zoneLog = logOn(zone);
    world.run(2.0f);

    EXPECT_GT(runner.transform().position().x, 6.0f) << "passed through";
    for (ContactLog* log : {&runnerLog, &zoneLog}) {
        const auto kinds = log->kinds();
        ASSERT_GE(kinds.size(), 3u);
        EXPECT_EQ(kinds.front(), "trigger-enter");
        EXPECT_EQ(kinds.back(), "trigger-exit");
        // Whatever lies between the first and the last report must be a stay, which rules out a
        // second enter or an early exit halfway through the zone.
        for (size_t i = 1; i + 1 < kinds.size(); ++i) EXPECT_EQ(kinds[i], "trigger-stay");
        EXPECT_FALSE(log->has("enter"));
    }
    EXPECT_EQ(runnerLog.reports.front().other, "Zone");
    EXPECT_EQ(zoneLog.reports.front().other, "Runner");
}

// Leaving the world outside a step ends the contact at once, with the last
// contact points, so a handler can drop the other object from its lists.
TEST(PhysicsContacts, ContactsEndAtOnceWhenTheOtherSideLeavesTheWorld) {
    // The first three ways run no step after the change, so the exit has to come from the call
    // itself. Destroying takes effect at the end of a frame and therefore gets one step.
    const std::vector<std::string> ways{"disable collider", "deactivate object", "stop simulating", "destroy object"};
    for (const std::string& way : ways) {
        SCOPED_TRACE(way);
        TestWorld world;
        block(world, "Ground", {0, -0.5f}, {20, 1});
        // The plank lies on the ground with its top at 0.25 + 0.25 = 0.5, exactly where the
        // ninja's bottom starts, so the two touch from the beginning.
        Object& plank = crate(world, "Plank", {0, 0.25f}, {4, 0.5f});
        Object& ninja = crate(world, "Ninja", {0, 1.0f}, {0.5f, 1.0f}, 8);
        ContactLog& log = logOn(ninja);
        world.run(0.5f);
        ASSERT_TRUE(log.has("enter"));
        // Dropping the earlier reports makes sure that whatever is found below was caused by the
        // removal.
        log.reports.clear();

        if (way == "disable collider") plank.getComponent<BoxCollider2D>()->setEnabled(false);
        if (way == "deactivate object") plank.setActive(false);
        if (way == "stop simulating") body(plank).setSimulated(false);
        if (way == "destroy object") {
            world.scene().destroy(plank);
            world.step();  // freed at the end of this frame
        }
        ASSERT_FALSE(log.reports.empty());
        // The last report is read because the step in the destroy case may log a stay ahead of the
        // exit.
        const Report& end = log.reports.back();
        EXPECT_EQ(end.kind, "exit");
        EXPECT_EQ(end.other, "Plank");
        ASSERT_FALSE(end.pointObjects.empty());
        for (auto& name : end.pointObjects) EXPECT_EQ(name, "Plank");
    }
}

// A covers x from -0.5 to 0.5 and B from -0.2 to 0.8, so they overlap from the start. Creating
// them reports nothing; the enter belongs to step 1.
TEST(PhysicsContacts, ObjectsCreatedOverlappingBeginAtTheNextStep) {
    TestWorld world;
    Object& a = crate(world, "A", {0, 0});
    Object& b = crate(world, "B", {0.3f, 0});
    body(a).setGravityScale(0);
    body(b).setGravityScale(0);
    ContactLog& logA = logOn(a);
    ContactLog& logB = logOn(b);
    EXPECT_TRUE(logA.reports.empty());
    world.step();
    ASSERT_FALSE(logA.reports.empty());
    EXPECT_EQ(logA.reports.front().kind, "enter");
    EXPECT_EQ(logA.reports.front().step, 1u);
    EXPECT_EQ(logB.reports.front().kind, "enter");
}

TEST(PhysicsContacts, CollidersOnChildrenReportToTheirObjectAndToTheBodysObject) {
    TestWorld world;
    block(world, "Ground", {0, -0.5f}, {20, 1});
    Object& ninja = place(world, "Ninja", {0, 1.5f}, 8);
    ninja.addComponent<Rigidbody2D>();
    // The ninja has the body but no collider of its own, and the feet have the collider but no
    // body, so the feet's box attaches to the parent's body and one contact must reach both logs.
    Object& feet = world.make("Feet", &ninja.transform());
    feet.transform().setLocalPosition({0, -0.5f, 0});
    feet.addComponent<BoxCollider2D>().setSize({0.5f, 0.5f});
    ContactLog& bodyLog = logOn(ninja);
    ContactLog& feetLog = logOn(feet);
    world.run(1.0f);

    EXPECT_EQ(feet.getComponent<BoxCollider2D>()->attachedRigidbody(), ninja.getComponent<Rigidbody2D>());
    // The feet are 0.5 high and rest with their centre at 0.25. The ninja's origin is 0.5 above
    // that, hence 0.75.
    EXPECT_NEAR(ninja.transform().position().y, 0.75f, 0.05f) << "the feet hold the body up";
    ASSERT_TRUE(bodyLog.has("enter"));
    ASSERT_TRUE(feetLog.has("enter"));
    expectNormals(*bodyLog.first("enter"), {0, 1});
}

// Handlers that destroy, create, disable and move things mid-report.
class Havoc : public Behaviour {
public:
    void onCollisionEnter(const Collision& c) override {
        Scene& s = scene();
        // Destroyed objects are freed only at the end of the frame, so the other object and this
        // one can still be used in the rest of the handler.
        s.destroy(*c.otherObject);
        s.destroy(object());
        Object& debris = s.createObject("Debris");
        debris.transform().setPosition(object().transform().position());
        debris.addComponent<BoxCollider2D>();
        debris.addComponent<Rigidbody2D>();
        if (auto* col = object().getComponent<BoxCollider2D>()) col->setEnabled(false);
        // The body is null when the other side has none, so it is tested before use.
        if (c.rigidbody) c.rigidbody->setVelocity({0, 10});
        ++hits;
    }
    void onCollisionStay(const Collision& c) override {
        c.otherObject->transform().setPosition({0, 20, 0});
        c.otherObject->setActive(false);
    }
    int hits = 0;
};

TEST(PhysicsContacts, HandlersMayDestroyCreateAndDisableThingsSafely) {
    TestWorld world;
    block(world, "Ground", {0, -0.5f}, {40, 1});
    std::vector<Havoc*> bombs;
    for (int i = 0; i < 6; ++i) {
        // Bombs dropped on crates and on each other: several reports per step touch the same objects.
        crate(world, "Crate" + std::to_string(i), {float(i) * 1.2f, 0.5f});
        // Each bomb sits 0.1 above its crate and is shifted by 0.3 so that it also overhangs the
        // next one: bomb 0 covers x from -0.2 to 0.8, above Crate0 (up to 0.5) and the edge of
        // Crate1 (from 0.7).
        Object& bomb = crate(world, "Bomb" + std::to_string(i), {float(i) * 1.2f + 0.3f, 1.6f});
        bombs.push_back(&bomb.addComponent<Havoc>());
        logOn(bomb);
    }
    world.run(2.0f);
    EXPECT_EQ(world.scene().find("Bomb0"), nullptr);
    EXPECT_EQ(world.scene().find("Crate0"), nullptr);
    EXPECT_NE(world.scene().find("Debris"), nullptr);
}

TEST(PhysicsContacts, TheCollisionMatrixDecidesWhatALayerTouches) {
    struct Case {
        int fallerLayer, blockLayer;
        bool lands;
    };
    const Case cases[] = {{8, 11, true},   {17, 11, false}, {17, 12, false}, {17, 9, true},
                          {14, 20, true}, {14, 8, false}, {14, 11, false}, {18, 9, false}, {0, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("layer " + std::to_string(c.fallerLayer) + " on layer " + std::to_string(c.blockLayer));
        TestWorld world;
        block(world, "Block", {0, -0.5f}, {4, 1}, c.blockLayer);
        Object& faller = crate(world, "Faller", {0, 1.0f}, {1, 1}, c.fallerLayer);
        world.run(0.6f);
        // The block's top is at 0, so a faller that lands rests with its centre at 0.5, while one
        // that is let through has dropped below 0 by the end of the run. The sign of y tells the
        // two apart.
        EXPECT_EQ(faller.transform().position().y > 0.0f, c.lands);
    }
}

TEST(PhysicsContacts, ChangingLayerAtRunTimeRefiltersContacts) {
    TestWorld world;
    block(world, "Ground", {0, -5.5f}, {20, 1});
    Object& enemy = crate(world, "Enemy", {0, -0.5f}, {3, 1}, 11);
    // A kinematic enemy is not pulled down by gravity, so it stays in the air as a platform with
    // its top at 0, well above the ground's top at -5.
    body(enemy).setBodyType(BodyType::Kinematic);
    Object& ninja = crate(world, "Ninja", {0, 0.6f}, {0.5f, 1}, 8);
    ContactLog& log = logOn(ninja);
    world.run(0.5f);
    ASSERT_TRUE(log.has("enter"));
    EXPECT_GT(ninja.transform().position().y, 0.0f);

    ninja.setLayer(17);  // transformed: enemies no longer touch it
    // A single step is enough for the new layer to be applied to a contact that already exists,
    // and the contact must end with an exit.
    world.step();
    EXPECT_EQ(log.reports.back().kind, "exit");
    world.run(0.5f);
    EXPECT_LT(ninja.transform().position().y, -1.0f) << "fell through the enemy";
}

// The hidden crate is inactive as a whole, whereas the ghost is active and only its body is not
// simulated. Neither may fall or be found by queries.
TEST(PhysicsContacts, InactiveAndUnsimulatedThingsTakeNoPart) {
    TestWorld world;
    block(world, "Ground", {0, -0.5f}, {20, 1});
    Object& hidden = crate(world, "Hidden", {-3, 3});
    hidden.setActive(false);
    Object& ghost = crate(world, "Ghost", {3, 3});
    body(ghost).setSimulated(false);
    world.run(1.0f);
    EXPECT_FLOAT_EQ(hidden.transform().position().y, 3.0f);
    EXPECT_FLOAT_EQ(ghost.transform().position().y, 3.0f);
    // The ray runs straight through the ghost's place and must end on something else. Calling
    // value() relies on the ground lying below x = 3 within the ray's 20 units.
    EXPECT_FALSE(physics(world).raycast({3, 10}, {0, -1}, 20).value().object == &ghost);

    hidden.setActive(true);
    world.run(1.0f);
    EXPECT_NEAR(hidden.transform().position().y, 0.5f, 0.05f) << "back in the world, it falls and lands";
}

}  // namespace
