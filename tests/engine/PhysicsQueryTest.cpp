/*
 * Checks raycasts, linecasts, circle overlaps and point picks against colliders at known places.
 * The fixture builds a new world with the same row of blocks for each test, and tests that need
 * other shapes add their own. No test steps the world, so objects just created, moved, resized or
 * destroyed must already be seen correctly by the next query.
 */
#include "PhysicsTestKit.h"
#include "engine/physics/PolygonCollider2D.h"
#include <algorithm>
#include <gtest/gtest.h>

using namespace physics_test;
using testing_support::TestWorld;

namespace {

// Keeps the order of the query result, so comparing the names with a list also checks that
// colliders come back in the order they were created.
std::vector<std::string> names(const std::vector<Collider*>& colliders) {
    std::vector<std::string> out;
    for (Collider* c : colliders) out.push_back(c->object().name());
    return out;
}

class PhysicsQuery : public ::testing::Test {
protected:
    void SetUp() override {
        // Along the x axis: ground at 2, an enemy at 4 behind a trigger zone at 3, a wall at 6.
        block(world, "Ground", {2, 0}, {1, 1}, 9);
        Object& zone = block(world, "Zone", {3, 0}, {0.5f, 1}, 16);
        zone.getComponent<BoxCollider2D>()->setTrigger(true);
        block(world, "Enemy", {4, 0}, {1, 1}, 11);
        block(world, "Wall", {6, 0}, {1, 1}, 10);
    }
    TestWorld world;
    PhysicsWorld& phys() { return physics(world); }
};

TEST_F(PhysicsQuery, RaysStopAtTheFirstColliderOfTheirMask) {
    struct Case {
        std::vector<int> layers;
        float length;
        const char* expected;  // null: no hit
        float distance;
    };
    // The distance is the block's centre minus half its width: Ground 2 - 0.5 = 1.5, Zone 3 - 0.25
    // = 2.75. The fifth ray is 3 long and stops short of the enemy's face at 3.5; the last asks
    // for a layer that no block is on.
    const Case cases[] = {{{9, 10, 11, 16}, 20, "Ground", 1.5f}, {{10, 11}, 20, "Enemy", 3.5f},
                          {{16, 11}, 20, "Zone", 2.75f},          {{10}, 20, "Wall", 5.5f},
                          {{11}, 3.0f, nullptr, 0},               {{8}, 20, nullptr, 0}};
    for (const Case& c : cases) {
        LayerMask mask;
        // Each layer number is a bit position, so layers 10 and 11 give 1024 + 2048 = 3072.
        for (int l : c.layers) mask.bits |= 1u << l;
        SCOPED_TRACE(mask.bits);
        auto hit = phys().raycast({0, 0}, {1, 0}, c.length, mask);
        if (!c.expected) {
            EXPECT_FALSE(hit);
            continue;
        }
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->object->name(), c.expected);
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
        EXPECT_NEAR(hit->point.x, c.distance, 1e-3f);
        EXPECT_NEAR(hit->normal.x, -1.0f, 1e-4f);
        // The fraction is relative to the ray's full length: Ground at 1.5 on a ray of 20 gives
        // 0.075.
        EXPECT_NEAR(hit->fraction, c.distance / c.length, 1e-3f);
    }
}

TEST_F(PhysicsQuery, LinecastsAndTheTriggerSetting) {
    // Cast from right to left, so the wall is met first and its normal points back along +x.
    auto hit = phys().linecast({8, 0}, {0, 0}, LayerMask::all());
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name(), "Wall");
    EXPECT_NEAR(hit->normal.x, 1.0f, 1e-4f);

    EXPECT_EQ(phys().linecast({0, 0}, {4, 0}, phys().layerMask({"Trigger", "Enemy"}))->object->name(), "Zone");
    // The same line now passes through the trigger zone and reaches the enemy behind it.
    phys().setQueriesHitTriggers(false);
    EXPECT_EQ(phys().linecast({0, 0}, {4, 0}, phys().layerMask({"Trigger", "Enemy"}))->object->name(), "Enemy");
    EXPECT_FALSE(phys().linecast({0, 0}, {1, 0}));
}

TEST_F(PhysicsQuery, ARayStartingInsideAColliderHitsItAtOnce) {
    // The ray starts at the enemy's centre. By default that counts as a hit at distance 0; with
    // the setting off the enemy is skipped and the wall is next.
    auto hit = phys().raycast({4, 0}, {1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name(), "Enemy");
    EXPECT_FLOAT_EQ(hit->distance, 0.0f);
    phys().setQueriesStartInColliders(false);
    EXPECT_EQ(phys().raycast({4, 0}, {1, 0}, 10)->object->name(), "Wall");
}

TEST_F(PhysicsQuery, OverlapCircleFindsEveryColliderReallyInside) {
    // Its bounding box reaches the circle, its shape does not.
    Object& tilted = block(world, "Tilted", {5.6f, 1.6f}, {1, 1}, 0);
    tilted.transform().setRotation(45);
    Object& edge = place(world, "Edge", {5, -1});
    edge.addComponent<EdgeCollider2D>().setPoints({{-3, 0}, {3, 0}});
    Object& ball = place(world, "Ball", {3.6f, 1.1f});
    ball.addComponent<CircleCollider2D>().setRadius(0.3f);
    ball.addComponent<Rigidbody2D>().setGravityScale(0);

    // Ground and Wall end 1.5 from the centre, just outside the radius of 1.45. Tilted's nearest
    // face is about 2.26 - 0.5 = 1.76 away, although the corner of its bounding box is only about
    // 1.26 away.
    EXPECT_EQ(names(phys().overlapCircle({4, 0}, 1.45f)),
              (std::vector<std::string>{"Zone", "Enemy", "Edge", "Ball"}));
    EXPECT_EQ(names(phys().overlapCircle({4, 0}, 1.45f, phys().layerMask({"Enemy", "Default"}))),
              (std::vector<std::string>{"Enemy", "Edge", "Ball"}));
    // This small circle covers the corner of Tilted's bounding box at about (4.89, 0.89) but stays
    // clear of the rotated square itself.
    EXPECT_TRUE(phys().overlapCircle({4.8f, 0.9f}, 0.2f).empty());
    EXPECT_EQ(names(phys().overlapCircle({5.6f, 1.6f}, 0.1f)), std::vector<std::string>{"Tilted"});
}

TEST_F(PhysicsQuery, PickFindsTheLastCreatedColliderUnderThePoint) {
    Object& panel = block(world, "Panel", {0, 10}, {6, 4}, 18);
    Object& button = world.make("Button", &panel.transform());
    button.setLayer(18);
    button.transform().setLocalPosition({1, 0, 0});
    button.addComponent<BoxCollider2D>().setTrigger(true);
    const LayerMask ui = phys().layerMask({"UI"});
    // Both colliders contain this point. The button was created after the panel and wins, even
    // though it is a trigger.
    EXPECT_EQ(phys().pickAt({1.2f, 10}, ui), button.getComponent<BoxCollider2D>());
    EXPECT_EQ(phys().pickAt({-2, 10}, ui), panel.getComponent<BoxCollider2D>());
    EXPECT_EQ(phys().pickAt({10, 10}, ui), nullptr);
    EXPECT_EQ(phys().pickAt({1.2f, 10}, phys().layerMask({"Ground"})), nullptr);
}

TEST_F(PhysicsQuery, QueriesSeeCollidersAsTheyChange) {
    Object& door = block(world, "Door", {0, 5}, {1, 1}, 10);
    BoxCollider2D& col = *door.getComponent<BoxCollider2D>();
    // The door now covers y from 3 to 7. At its old height it ended at 5.5, and the ray at 6.5
    // would have missed it.
    col.setSize({1, 4});
    EXPECT_TRUE(phys().raycast({-2, 6.5f}, {1, 0}, 5)) << "resized at once for queries";
    col.setEnabled(false);
    EXPECT_FALSE(phys().raycast({-2, 5}, {1, 0}, 5));
    // Enabled again first, so that the miss below can only be due to the destruction, which
    // queries respect before the frame ends.
    col.setEnabled(true);
    world.scene().destroy(door);
    EXPECT_FALSE(phys().raycast({-2, 5}, {1, 0}, 5)) << "destroyed objects are not found";
}

TEST_F(PhysicsQuery, ConcavePolygonsAreSolidOnlyWhereTheyAre) {
    Object& ell = place(world, "Ell", {0, 20});
    ell.addComponent<PolygonCollider2D>().setPoints({{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}});
    EXPECT_EQ(phys().pickAt({0.5f, 22.5f}), ell.getComponent<PolygonCollider2D>());
    EXPECT_EQ(phys().pickAt({2.5f, 20.5f}), ell.getComponent<PolygonCollider2D>());
    EXPECT_EQ(phys().pickAt({2, 22}), nullptr) << "the notch";
    auto hit = phys().raycast({2, 25}, {0, -1}, 10);
    ASSERT_TRUE(hit);
    // The foot of the L has its top at 20 + 1 = 21. If the notch were filled in as a convex hull,
    // the ray would stop at 22.
    EXPECT_NEAR(hit->point.y, 21.0f, 1e-3f);
}

}  // namespace
