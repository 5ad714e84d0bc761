/*
 * Draws numbers from one seeded engine, so the same seed and the same order of calls give the same
 * results. Empty or reversed ranges return the minimum without drawing, which leaves the sequence
 * where it was.
 */
#include "engine/core/Random.h"

namespace engine {

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The maximum is above the minimum here, so subtracting 1 cannot overflow: range(0, 3) draws
    // 0, 1 or 2.
    return rangeInclusive(minInclusive, maxExclusive - 1);
}

int Random::rangeInclusive(int minInclusive, int maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxInclusive)(engine_);
}

float Random::range(float min, float max) {
    if (max <= min) return min;
    return std::uniform_real_distribution<float>(min, max)(engine_);
}

float Random::value() { return range(0.0f, 1.0f); }

// chance(1, 4) draws 0 to 3 and succeeds on 0 alone, one time in four. With outOf 0 or less the
// draw is 0, so a positive inCount succeeds.
bool Random::chance(int inCount, int outOf) { return range(0, outOf) < inCount; }

}  // namespace engine
