#pragma once
#include "engine/core/Color.h"
#include "engine/data/Codecs.h"
#include <array>

namespace engine {

// A value drawn uniformly between min and max for every particle. Data writes
// it as one number (a constant) or as [min, max].
struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;
    FloatRange() = default;
    FloatRange(float constant) : min(constant), max(constant) {}  // NOLINT: a constant reads as a range
    FloatRange(float lo, float hi) : min(lo), max(hi) {}
    bool operator==(const FloatRange&) const = default;
};

// Colour over a particle's life, blended linearly from start to end and
// multiplied with the start colour. Data writes [start, end] or one colour.
struct ColorGradient {
    Color start;
    Color end;
    Color at(float t) const {
        return {start.r + (end.r - start.r) * t, start.g + (end.g - start.g) * t, start.b + (end.b - start.b) * t,
                start.a + (end.a - start.a) * t};
    }
};

// `count` particles at `time` seconds after the emitter starts playing (each
// loop). Data writes {"time": 0, "count": 20} or [0, 20].
struct ParticleBurst {
    float time = 0.0f;
    int count = 0;
};

// Where live particles are kept: in the world (they stay where they were born
// when the emitter moves) or in the emitter's own space (they move with it).
enum class SimulationSpace { Local, World };

template <>
struct EnumNames<SimulationSpace> {
    static constexpr std::array names{"Local", "World"};
};

template <>
struct FieldCodec<FloatRange> {
    static const char* typeName() { return "range"; }
    static void read(FloatRange& out, const nlohmann::json& j, FieldReader& r);
};
template <>
struct FieldCodec<ColorGradient> {
    static const char* typeName() { return "gradient"; }
    static void read(ColorGradient& out, const nlohmann::json& j, FieldReader& r);
};
template <>
struct FieldCodec<ParticleBurst> {
    static const char* typeName() { return "burst"; }
    static void read(ParticleBurst& out, const nlohmann::json& j, FieldReader& r);
};

}  // namespace engine
