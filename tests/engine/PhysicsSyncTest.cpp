/*
 * Checks that objects and their physics bodies agree on position and rotation in both directions.
 * A step writes the simulated pose to the object, while a pose set on the object or on one of its
 * parents is carried to the body at the next step. The remaining tests cover child colliders that
 * move or scale, frozen axes, and when forces and impulses change the velocity.
 */
#include "PhysicsTestKit.h"
#include <gtest/gtest.h>

using namespace physics_test;
using testing_support::TestWorld;

namespace {

TEST(PhysicsSync, BodiesWriteTheirPoseToTheirObjects) {
    TestWorld world;
    Object& box = crate(world, "Box", {2, 10});
    // Drag would slow the spin. Without it, 90 degrees a second for half a second gives the 45
    // degrees checked below.
    body(box).setAngularDrag(0);
    body(box).setAngularVelocity(90);
    world.run(0.5f);
    const glm::vec3 p = box.transform().position();
    EXPECT_LT(p.y, 8.0f);
    EXPECT_NEAR(p.x, body(box).position().x, 1e-5f);
    EXPECT_NEAR(p.y, body(box).position().y, 1e-5f);
    EXPECT_NEAR(box.transform().rotation(), 45.0f, 0.5f);
    EXPECT_NEAR(body(box).angularVelocity(), 90.0f, 0.5f);
}

TEST(PhysicsSync, APositionSetOnTheObjectPlacesTheBodyBeforeTheNextStep) {
    TestWorld world;
    Object& soldier = crate(world, "Soldier", {0, 0});
    body(soldier).setGravityScale(0);
    // This first step puts the body in place at the origin, so the second one has to pick up a
    // change to a body that is already being simulated.
    world.step();
    soldier.transform().setPosition({5, 3, 0});
    soldier.transform().setRotation(30);
    world.step();
    EXPECT_NEAR(body(soldier).position().x, 5.0f, 1e-4f);
    EXPECT_NEAR(body(soldier).position().y, 3.0f, 1e-4f);
    EXPECT_NEAR(body(soldier).rotation(), 30.0f, 1e-3f);
    auto hit = physics(world).raycast({5, 10}, {0, -1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &soldier);
}

TEST(PhysicsSync, ABodyUnderAMovingObjectIsCarriedAlong) {
    TestWorld world;
    // A follower (no body) copies a platform's movement every frame, as the
    // ninja's platform root does; the ninja's body is its child.
    Object& follower = world.make("Follower");
    Object& ninja = crate(world, "Ninja", {0, 1});
    body(ninja).setGravityScale(0);
    // The follower is still at the origin here, so the ninja's local position equals its world
    // position of (0, 1), and it must keep that offset while being carried.
    ninja.transform().setParent(&follower.transform());
    // Twenty moves of 0.1 add up to 2. The ninja has no velocity of its own, so its whole movement
    // comes from the parent.
    for (int i = 1; i <= 20; ++i) {
        follower.transform().setPosition({0.1f * float(i), 0, 0});
        world.step();
    }
    EXPECT_NEAR(ninja.transform().position().x, 2.0f, 1e-3f);
    EXPECT_NEAR(body(ninja).position().x, 2.0f, 1e-3f);
    EXPECT_NEAR(ninja.transform().position().y, 1.0f, 1e-3f);
}

TEST(PhysicsSync, ARestingBodyRidesAFollowerAcrossAMovingPlatform) {
    TestWorld world;
    Object& platform = block(world, "Platform", {0, -0.5f}, {4, 1});
    Object& follower = world.make("Follower");
    Object& ninja = crate(world, "Ninja", {0, 0.5f}, {0.5f, 1});
    // Lets the ninja settle on the platform before either of them moves.
    world.run(0.3f);
    ninja.transform().setParent(&follower.transform());
    for (int i = 1; i <= 25; ++i) {
        platform.transform().setPosition({0.04f * float(i), -0.5f, 0});
        // Copied after the platform has moved and before the step, so both shift by the same
        // amount in the same frame.
        follower.transform().setPosition(platform.transform().position());
        world.step();
    }
    // Twenty-five moves of 0.04 make 1. The tolerance of 0.02 is smaller than a single move, so
    // lagging by one step or being carried one move too far would fail.
    EXPECT_NEAR(ninja.transform().position().x, 1.0f, 0.02f);
    EXPECT_NEAR(ninja.transform().position().y, 0.5f, 0.02f);
}

TEST(PhysicsSync, CollidersFollowTheirObjectsScaleAndPlacementOnTheBody) {
    TestWorld world;
    Object& soldier = place(world, "Soldier", {100, 0});
    soldier.addComponent<Rigidbody2D>().setGravityScale(0);
    Object& blade = world.make("Blade", &soldier.transform());
    blade.transform().setLocalPosition({1, 0, 0});
    blade.addComponent<BoxCollider2D>().setSize({0.5f, 0.5f});
    world.step();
    // Casts down from y = 5 at the given x, so a hit shows that some collider lies there and how
    // high its top is.
    auto down = [&](float x) { return physics(world).raycast({x, 5}, {0, -1}, 10); };
    ASSERT_TRUE(down(101));
    EXPECT_EQ(down(101)->object, &blade);
    EXPECT_FALSE(down(99));

    blade.transform().setLocalPosition({-1, 0, 0});  // the swing moves the blade on its body
    blade.transform().setLocalScale({2, 2, 1});
    world.step();
    ASSERT_TRUE(down(99));
    // The box of 0.5 is scaled by 2 to a height of 1, so its top is half of that above the centre
    // at y = 0.
    EXPECT_NEAR(down(99)->point.y, 0.5f, 1e-3f) << "twice the size";
    EXPECT_FALSE(down(101));
    EXPECT_EQ(down(99)->rigidbody, soldier.getComponent<Rigidbody2D>());
}

TEST(PhysicsSync, ConstraintsHoldTheirAxes) {
    struct Case {
        Constraints constraints;
        bool xMoves, yMoves, turns;
    };
    // Gravity stays on, so the y column tells whether the body falls; the push along x and the
    // torque test the other two.
    const Case cases[] = {{Constraints::None, true, true, true},
                          {Constraints::FreezeRotation, true, true, false},
                          {Constraints::FreezePositionX, false, true, true},
                          {Constraints::FreezePositionY, true, false, true},
                          {Constraints::FreezeAll, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.constraints));
        TestWorld world;
        Object& corpse = crate(world, "Corpse", {0, 0});
        Rigidbody2D& rb = body(corpse);
        rb.setConstraints(c.constraints);
        for (int i = 0; i < 25; ++i) {
            // A force lasts for one step only, so the force and torque are given again before each
            // one.
            rb.addForce({40, 0});
            rb.addTorque(5);
            world.step();
        }
        const glm::vec3 p = corpse.transform().position();
        EXPECT_EQ(std::abs(p.x) > 0.05f, c.xMoves) << p.x;
        EXPECT_EQ(std::abs(p.y) > 0.05f, c.yMoves) << p.y;
        EXPECT_EQ(std::abs(corpse.transform().rotation()) > 1.0f, c.turns);
    }
}

// Freezing an axis stops the simulation from moving the body along it, but not code that places
// the object. The body must then hold the new x and not return to 0.
TEST(PhysicsSync, AFrozenBodyMovedByCodeStaysWhereItWasPut) {
    TestWorld world;
    Object& corpse = crate(world, "Corpse", {0, 0});
    body(corpse).setConstraints(Constraints::FreezePositionX);
    world.step();
    corpse.transform().setPosition({7, 0, 0});
    world.run(0.5f);
    EXPECT_NEAR(corpse.transform().position().x, 7.0f, 1e-3f);
    EXPECT_LT(corpse.transform().position().y, -1.0f) << "still falls";
}

TEST(PhysicsSync, ForcesAreAppliedOverTheNextStepAndImpulsesAtOnce) {
    TestWorld world;
    Object& a = crate(world, "A", {0, 0});
    Object& b = crate(world, "B", {5, 0});
    body(a).setGravityScale(0);
    body(b).setGravityScale(0);
    body(a).setMass(2);
    body(b).setMass(2);
    body(a).addForce({100, 0});                   // 100 N for 0.02 s on 2 kg
    body(b).addForce({1, 0}, ForceMode::Impulse);  // 1 N·s on 2 kg
    // The force is still waiting for the step, which will add 100 * 0.02 / 2 = 1. The impulse has
    // already changed the velocity by 1 / 2 = 0.5.
    EXPECT_FLOAT_EQ(body(a).velocity().x, 0.0f);
    EXPECT_FLOAT_EQ(body(b).velocity().x, 0.5f);
    world.step();
    EXPECT_NEAR(body(a).velocity().x, 1.0f, 1e-4f);
    world.step();
    EXPECT_NEAR(body(a).velocity().x, 1.0f, 1e-4f) << "a force lasts one step";
}

}  // namespace
