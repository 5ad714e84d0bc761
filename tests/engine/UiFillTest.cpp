/*
 * Checks the triangles that fillShape makes for partly filled images, in a unit square with y
 * pointing up. One test samples single points against a table of methods, origins, directions and
 * amounts, using a point-in-triangle helper. The other looks at the vertices themselves, to see
 * that a radial sweep is a fan whose rim stays on the square's edge.
 */
#include "engine/ui/UiFill.h"
#include <gtest/gtest.h>

using namespace engine;

namespace {

// Whether a point of the unit square lies inside the shape's triangles.
bool covered(const FillShape& shape, glm::vec2 p) {
    auto cross = [](glm::vec2 a, glm::vec2 b, glm::vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
    // Writing i + 2 on the left avoids the unsigned wrap that size() - 2 would give for an empty
    // list. A shape without triangles covers nothing.
    for (size_t i = 0; i + 2 < shape.indices.size(); i += 3) {
        glm::vec2 a = shape.points[shape.indices[i]], b = shape.points[shape.indices[i + 1]],
                  c = shape.points[shape.indices[i + 2]];
        // Each value tells on which side of one edge p lies. For the triangle (0,0), (1,0), (0,1),
        // the point (0.25, 0.25) gives 0.25, 0.5 and 0.25, all of one sign, so it is inside; (1,
        // 1) gives 1, -1 and 1, so it is outside.
        const float d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
        const bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
        // Only mixed signs mean outside, so either winding works and a point on an edge counts as
        // covered.
        if (!(neg && pos)) return true;
    }
    return false;
}

// The first four fields are the arguments of fillShape; covered is the expected answer for point.
struct FillCase {
    FillMethod method;
    FillOrigin origin;
    bool clockwise;
    float amount;
    glm::vec2 point;
    bool covered;
};

TEST(UiFill, BarsAndSweepsCoverTheRightPartOfTheImage) {
    using M = FillMethod;
    using O = FillOrigin;
    // Radial amounts are parts of a full turn. With 0.125 the sweep ends at 45 degrees: (0.55,
    // 0.95) is about 6 degrees past the top and covered, (0.95, 0.6) about 77 and not. Points
    // should stay off a sweep's boundary, where covered would say yes on both sides.
    const FillCase cases[] = {
        // Health and charge bars grow from their edge.
        {M::Horizontal, O::Left, true, 0.3f, {0.2f, 0.5f}, true},
        {M::Horizontal, O::Left, true, 0.3f, {0.4f, 0.5f}, false},
        {M::Horizontal, O::Right, true, 0.3f, {0.8f, 0.9f}, true},
        {M::Horizontal, O::Right, true, 0.3f, {0.6f, 0.1f}, false},
        {M::Vertical, O::Bottom, true, 0.5f, {0.5f, 0.4f}, true},
        {M::Vertical, O::Top, true, 0.5f, {0.5f, 0.4f}, false},
        {M::Horizontal, O::Left, true, 0.0f, {0.01f, 0.5f}, false},
        {M::None, O::Left, true, 0.0f, {0.9f, 0.9f}, true},  // no fill: the whole image
        // The cooldown sweep starts at 12 o'clock and turns clockwise.
        {M::Radial360, O::Top, true, 0.25f, {0.75f, 0.75f}, true},   // upper right quarter
        {M::Radial360, O::Top, true, 0.25f, {0.25f, 0.75f}, false},  // upper left
        {M::Radial360, O::Top, true, 0.25f, {0.75f, 0.25f}, false},  // lower right
        {M::Radial360, O::Top, true, 0.125f, {0.55f, 0.95f}, true},  // just past 12 o'clock
        {M::Radial360, O::Top, true, 0.125f, {0.95f, 0.6f}, false},  // past half past one
        {M::Radial360, O::Top, true, 0.5f, {0.9f, 0.1f}, true},      // the right half
        {M::Radial360, O::Top, true, 0.5f, {0.1f, 0.5f}, false},
        {M::Radial360, O::Top, true, 0.9f, {0.35f, 0.95f}, false},   // the last tenth is left of 12 o'clock
        {M::Radial360, O::Top, true, 0.9f, {0.05f, 0.5f}, true},
        {M::Radial360, O::Top, true, 1.0f, {0.02f, 0.98f}, true},
        {M::Radial360, O::Top, true, 0.0f, {0.6f, 0.9f}, false},
        {M::Radial360, O::Top, false, 0.25f, {0.25f, 0.75f}, true},  // anticlockwise: upper left
        {M::Radial360, O::Top, false, 0.25f, {0.75f, 0.75f}, false},
        {M::Radial360, O::Right, true, 0.25f, {0.75f, 0.25f}, true},  // from 3 o'clock: lower right
        {M::Radial360, O::Bottom, true, 0.25f, {0.25f, 0.25f}, true}, // from 6 o'clock: lower left
    };
    for (const FillCase& c : cases)
        EXPECT_EQ(covered(fillShape(c.method, c.origin, c.clockwise, c.amount), c.point), c.covered)
            << "method " << int(c.method) << " origin " << int(c.origin) << (c.clockwise ? " cw" : " ccw") << " amount "
            << c.amount << " at (" << c.point.x << ", " << c.point.y << ")";
}

TEST(UiFill, ASweepsRimFollowsTheSquaresEdgeThroughItsCorners) {
    // Half a turn clockwise goes from the middle of the top edge down the right side to the middle
    // of the bottom edge.
    const FillShape shape = fillShape(FillMethod::Radial360, FillOrigin::Top, true, 0.5f);
    // The checks below index into the points, so too short a list has to stop the test here.
    ASSERT_GE(shape.points.size(), 4u);
    EXPECT_EQ(shape.points.front(), glm::vec2(0.5f)) << "a fan around the centre";
    EXPECT_NEAR(shape.points[1].x, 0.5f, 1e-5f);
    EXPECT_NEAR(shape.points[1].y, 1.0f, 1e-5f);
    EXPECT_NEAR(shape.points.back().x, 0.5f, 1e-5f);
    EXPECT_NEAR(shape.points.back().y, 0.0f, 1e-5f);
    // Starts at 1 because point 0 is the centre, which is on no edge.
    for (size_t i = 1; i < shape.points.size(); ++i) {
        const glm::vec2 p = shape.points[i];
        const bool onEdge = std::abs(p.x) < 1e-5f || std::abs(p.x - 1) < 1e-5f || std::abs(p.y) < 1e-5f ||
                            std::abs(p.y - 1) < 1e-5f;
        EXPECT_TRUE(onEdge) << p.x << ", " << p.y;
    }
}

}  // namespace
