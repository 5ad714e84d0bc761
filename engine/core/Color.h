#pragma once

namespace engine {

// An RGBA colour with components in [0, 1].
struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
    bool operator==(const Color&) const = default;
    static Color white() { return {}; }
    static Color black() { return {0, 0, 0, 1}; }
};

}  // namespace engine
