/*
 * Predicts throws over solid blocks in a small physics world and compares them with landings
 * worked out by hand. A test places its blocks, steps the world, adjusts the predictor if needed,
 * then reads the returned hit and the path kept from the latest call. The predictor is one
 * component reused within a test, so a setting changed for one throw still holds for the next.
 */
#include "PhysicsTestKit.h"
#include "engine/physics/TrajectoryPredictor.h"
#include <cmath>
#include <gtest/gtest.h>

using namespace physics_test;
using testing_support::TestWorld;

namespace {

class TrajectoryPrediction : public ::testing::Test {
protected:
    TestWorld world;
    // Made on first use, then returned again. The fixture keeps only a plain pointer to a
    // component that sits on an object in the world.
    TrajectoryPredictor& predictor() {
        if (!predictor_) predictor_ = &place(world, "Thrower", {0, 0}).addComponent<TrajectoryPredictor>();
        return *predictor_;
    }
    // Where a throw lands on flat ground at height 0, by the closed form.
    static float landingX(glm::vec2 start, glm::vec2 v, float g) {
        // The later root of start.y + v.y * t - g * t * t / 2 = 0, with g positive downward. From
        // {2, 3} at {1, 0} and g = 30, t = sqrt(180) / 30 = 0.447 and x = 2.447.
        const float t = (v.y + std::sqrt(v.y * v.y + 2.0f * g * start.y)) / g;
        return start.x + v.x * t;
    }

private:
    TrajectoryPredictor* predictor_ = nullptr;
};

TEST_F(TrajectoryPrediction, AThrowOverFlatGroundLandsWhereTheParabolaMeetsIt) {
    block(world, "Ground", {0, -0.5f}, {200, 1}, 9);  // top at y = 0
    world.step();
    struct Case {
        glm::vec2 start, velocity;
        float gravity;
    };
    const Case cases[] = {{{0, 1}, {4, 4}, 30.0f / 11.0f}, {{0, 1}, {-6, 6}, 30.0f / 9.0f}, {{2, 3}, {1, 0}, 30.0f},
                          {{0, 0.5f}, {8, 1}, 10.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.velocity.x);
        const TrajectoryHit hit = predictor().predict(c.start, c.velocity, {0, -c.gravity});
        // A miss must stop here, because object is null then and the next line dereferences it.
        ASSERT_TRUE(hit.hit);
        EXPECT_EQ(hit.object->name(), "Ground");
        EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
        // A segment is 0.5 units long at accuracy 0.95: the contact lies on one.
        EXPECT_NEAR(hit.point.x, landingX(c.start, c.velocity, c.gravity), 0.05f);
        EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
        EXPECT_EQ(predictor().lastPath().front(), c.start);
        EXPECT_EQ(predictor().lastPath().back(), hit.point);
    }
}

TEST_F(TrajectoryPrediction, AWallInTheWayIsMetBeforeTheGround) {
    block(world, "Ground", {0, -0.5f}, {200, 1}, 9);
    block(world, "Wall", {3.5f, 2}, {1, 4}, 10);  // its face at x = 3
    world.step();
    // The wall covers y from 0 to 4. The throw reaches x = 3 at t = 0.6 with y = 1 + 3 - 0.49 =
    // 3.51, so it strikes just below the top.
    const TrajectoryHit hit = predictor().predict({0, 1}, {5, 5}, {0, -30.0f / 11.0f});
    ASSERT_TRUE(hit.hit);
    EXPECT_EQ(hit.object->name(), "Wall");
    EXPECT_NEAR(hit.point.x, 3.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);

    // The same throw with the wall's layer masked out lands beyond it.
    predictor().layer = LayerMask::of(9);
    const TrajectoryHit past = predictor().predict({0, 1}, {5, 5}, {0, -30.0f / 11.0f});
    ASSERT_TRUE(past.hit);
    EXPECT_EQ(past.object->name(), "Ground");
    EXPECT_GT(past.point.x, 3.0f);
}

TEST_F(TrajectoryPrediction, NothingWithinTheIterationLimitIsNoHitAtThePathsEnd) {
    block(world, "Ground", {0, -500.5f}, {20, 1}, 9);  // far below
    world.step();
    predictor().iterationLimit = 40;
    const TrajectoryHit hit = predictor().predict({0, 1}, {3, 3}, {0, -3.0f});
    EXPECT_FALSE(hit.hit);
    EXPECT_EQ(hit.object, nullptr);
    EXPECT_EQ(hit.iterations, 40);
    // The start, plus the end of each of the 40 segments.
    EXPECT_EQ(predictor().lastPath().size(), 41u);
    EXPECT_EQ(hit.point, predictor().lastPath().back());
    // The path went the way the throw went: up and on to the right, then down.
    EXPECT_GT(hit.point.x, 3.0f);
}

TEST_F(TrajectoryPrediction, AThrowFromInsideTheThrowersOwnColliderIsNotStoppedByIt) {
    block(world, "Ground", {0, -0.5f}, {200, 1}, 9);
    // Spans x from -0.5 to 0.5 and y from 0 to 2, so the throw starts at its centre.
    block(world, "Body", {0, 1}, {1, 2}, 11);
    world.step();
    const TrajectoryHit hit = predictor().predict({0, 1}, {4, 4}, {0, -30.0f / 11.0f});
    ASSERT_TRUE(hit.hit);
    EXPECT_EQ(hit.object->name(), "Ground");
    EXPECT_TRUE(physics(world).settings().queriesStartInColliders) << "the world's own setting is left as it was";
}

TEST_F(TrajectoryPrediction, FinerAccuracyTakesMoreSegmentsForTheSameLanding) {
    block(world, "Ground", {0, -0.5f}, {200, 1}, 9);
    world.step();
    // Leaves room for the finer path to reach the ground before it runs out of segments.
    predictor().iterationLimit = 1000;
    predictor().accuracy = 0.8f;
    const TrajectoryHit coarse = predictor().predict({0, 1}, {4, 4}, {0, -3.0f});
    predictor().accuracy = 0.98f;
    const TrajectoryHit fine = predictor().predict({0, 1}, {4, 4}, {0, -3.0f});
    ASSERT_TRUE(coarse.hit && fine.hit);
    EXPECT_GT(fine.iterations, 5 * coarse.iterations);
    EXPECT_NEAR(coarse.point.x, fine.point.x, 0.1f);
    // Counts calls to predict, not segments.
    EXPECT_EQ(predictor().predictions(), 2u);
}

}  // namespace
