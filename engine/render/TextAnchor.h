#pragma once
#include "engine/data/Codecs.h"
#include <array>
#include <glm/vec2.hpp>

namespace engine {

// Where a text sits on its point (world text) or in its rectangle (interface
// text), and how its lines line up.
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

template <>
struct EnumNames<TextAnchor> {
    static constexpr std::array names{"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                      "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
};

// Lines of a text are aligned like this.
enum class HorizontalAlign { Left, Center, Right };

inline HorizontalAlign horizontalOf(TextAnchor a) { return HorizontalAlign(int(a) % 3); }

// The anchor as fractions of the text's box from its bottom-left corner.
inline glm::vec2 anchorPivot(TextAnchor a) {
    const int i = int(a);
    return {float(i % 3) * 0.5f, 1.0f - float(i / 3) * 0.5f};
}

}  // namespace engine
