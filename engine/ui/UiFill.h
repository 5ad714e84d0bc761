#pragma once
#include "engine/data/Codecs.h"
#include <array>
#include <glm/vec2.hpp>
#include <vector>

namespace engine {

// How an interface image shows only part of itself: a bar that grows from one
// edge (charge, health), or a sweep around the centre (cooldowns).
enum class FillMethod { None, Horizontal, Vertical, Radial360 };
// The edge a bar grows from, or where a sweep starts.
enum class FillOrigin { Left, Right, Bottom, Top };

template <>
struct EnumNames<FillMethod> {
    static constexpr std::array names{"None", "Horizontal", "Vertical", "Radial360"};
};
template <>
struct EnumNames<FillOrigin> {
    static constexpr std::array names{"Left", "Right", "Bottom", "Top"};
};

// The covered part of a unit square (0-1, y up) as triangles.
struct FillShape {
    std::vector<glm::vec2> points;
    std::vector<int> indices;
};

// The part of the image a fill of `amount` (0-1) covers. A horizontal bar grows
// from the left or right edge, a vertical one from the bottom or top (other
// origins count as left and bottom). A radial sweep is a triangle fan around
// the centre, starting at the origin's edge (Top: 12 o'clock) and turning
// clockwise unless `clockwise` is false.
FillShape fillShape(FillMethod method, FillOrigin origin, bool clockwise, float amount);

}  // namespace engine
