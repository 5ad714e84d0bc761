#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The one source of randomness for game code, seeded so that a run can be
// replayed step for step.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : engine_(seed) {}
    void seed(std::uint64_t s) { engine_.seed(s); }

    // Uniform integer in [minInclusive, maxExclusive); returns min when the range is empty.
    int range(int minInclusive, int maxExclusive);
    // Uniform integer in [minInclusive, maxInclusive].
    int rangeInclusive(int minInclusive, int maxInclusive);
    // Uniform float in [min, max].
    float range(float min, float max);
    // Uniform float in [0, 1].
    float value();
    bool chance(int inCount, int outOf);

private:
    std::mt19937_64 engine_;
};

}  // namespace engine
