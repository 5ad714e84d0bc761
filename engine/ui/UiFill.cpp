/*
 * Builds the triangles for the visible part of a fill, in a unit square that callers scale to
 * their own rectangle. Bars are plain boxes; a sweep is a fan whose rim follows the square's edge.
 */
#include "engine/ui/UiFill.h"
#include <algorithm>
#include <cmath>

namespace engine {

namespace {

FillShape box(glm::vec2 lo, glm::vec2 hi) {
    return {{{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}}, {0, 1, 2, 0, 2, 3}};
}

// Where a ray from the centre at this angle leaves the unit square.
glm::vec2 edgePoint(float degrees) {
    const float r = degrees * float(M_PI) / 180.0f;
    const glm::vec2 d(std::cos(r), std::sin(r));
    // Scales the direction until its longer component reaches 0.5: at 45 degrees both are about
    // 0.707, so t is about 0.707 and the point is the corner (1, 1).
    const float t = 0.5f / std::max(std::abs(d.x), std::abs(d.y));
    return glm::vec2(0.5f) + d * t;
}

float positiveMod(float a, float m) {
    // fmod keeps the sign of a, so -45 by 90 gives -45, which is shifted to 45.
    const float r = std::fmod(a, m);
    return r < 0.0f ? r + m : r;
}

FillShape radial(FillOrigin origin, bool clockwise, float amount) {
    float start = 90.0f;
    if (origin == FillOrigin::Right) start = 0.0f;
    else if (origin == FillOrigin::Left) start = 180.0f;
    else if (origin == FillOrigin::Bottom) start = 270.0f;
    const float sweep = amount * 360.0f;
    const float dir = clockwise ? -1.0f : 1.0f;

    // The fan's rim: the start, every corner the sweep passes, the end.
    std::vector<float> along{0.0f};
    // Corners lie at 45 degrees plus multiples of 90, and without them a triangle would cut
    // straight across. Top, clockwise, amount 0.5 starts at 90 and sweeps 180: the rim offsets are
    // 0, 45, 135, 180, giving three triangles.
    for (float u = positiveMod(clockwise ? start - 45.0f : 45.0f - start, 90.0f); u < sweep; u += 90.0f)
        if (u > 0.0f) along.push_back(u);
    along.push_back(sweep);

    FillShape shape;
    shape.points.push_back(glm::vec2(0.5f));
    for (float u : along) shape.points.push_back(edgePoint(start + dir * u));
    for (int i = 1; i + 1 < int(shape.points.size()); ++i) shape.indices.insert(shape.indices.end(), {0, i, i + 1});
    return shape;
}

}  // namespace

FillShape fillShape(FillMethod method, FillOrigin origin, bool clockwise, float amount) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    // Tested before the empty case, so an image without a fill shows whole even at amount 0.
    if (method == FillMethod::None) return box({0, 0}, {1, 1});
    if (amount <= 0.0f) return {};
    switch (method) {
        case FillMethod::Horizontal:
            return origin == FillOrigin::Right ? box({1.0f - amount, 0}, {1, 1}) : box({0, 0}, {amount, 1});
        case FillMethod::Vertical:
            return origin == FillOrigin::Top ? box({0, 1.0f - amount}, {1, 1}) : box({0, 0}, {1, amount});
        case FillMethod::Radial360:
            return radial(origin, clockwise, amount);
        case FillMethod::None:
            break;
    }
    return box({0, 0}, {1, 1});
}

}  // namespace engine
