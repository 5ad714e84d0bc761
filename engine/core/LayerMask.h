/*
 * Packs a set of layers into one 32-bit word, one bit per layer, so layer 3 is the value 8.
 */
#pragma once
#include <cstdint>

namespace engine {

// A set of physics layers 0-31.
struct LayerMask {
    std::uint32_t bits = 0;
    // The range test comes first because shifting a 32-bit value by a negative count or by 32 or
    // more is undefined.
    bool contains(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer) & 1u; }
    static LayerMask all() { return {0xffffffffu}; }
    // The layer must be 0-31; unlike contains, nothing here checks it before the shift.
    static LayerMask of(int layer) { return {1u << layer}; }
    bool operator==(const LayerMask&) const = default;
};

}  // namespace engine
