/*
 * Keeps keys and borrowed pointers in one power-of-two array and probes linearly from the hashed
 * slot. Key 0 marks an empty slot. insert keeps at least half the slots empty, so every probe loop
 * is sure to reach one and stop.
 */
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Open-addressing map from a non-zero 64-bit key to a pointer, used for the
// touching collider pairs. It allocates only when it grows, so a level's steady
// stream of contacts costs no allocation.
template <class V>
class PairTable {
public:
    V* find(std::uint64_t key) const {
        if (slots_.empty()) return nullptr;
        for (std::size_t i = hash(key) & mask_;; i = (i + 1) & mask_) {
            if (slots_[i].key == key) return slots_[i].value;
            if (slots_[i].key == 0) return nullptr;
        }
    }

    void insert(std::uint64_t key, V* value) {
        // 64 slots take 32 entries; the 33rd makes 66 > 64 and doubles the table.
        if ((count_ + 1) * 2 > slots_.size()) grow();
        std::size_t i = hash(key) & mask_;
        while (slots_[i].key != 0 && slots_[i].key != key) i = (i + 1) & mask_;
        if (slots_[i].key == 0) ++count_;
        slots_[i] = {key, value};
    }

    // Backward-shift deletion keeps probe chains intact without tombstones.
    void erase(std::uint64_t key) {
        if (slots_.empty()) return;
        std::size_t i = hash(key) & mask_;
        while (slots_[i].key != key) {
            if (slots_[i].key == 0) return;
            i = (i + 1) & mask_;
        }
        for (std::size_t j = (i + 1) & mask_; slots_[j].key != 0; j = (j + 1) & mask_) {
            const std::size_t home = hash(slots_[j].key) & mask_;
            // An entry stays if its home lies cyclically after hole i and up to j, since moving it
            // before its home would hide it from find. With i = 62 and j = 1, home 63 stays and
            // home 61 moves.
            const bool stays = (i <= j) ? (i < home && home <= j) : (i < home || home <= j);
            if (stays) continue;
            slots_[i] = slots_[j];
            i = j;
        }
        slots_[i] = {};
        --count_;
    }

    void clear() {
        for (auto& s : slots_) s = {};
        count_ = 0;
    }
    std::size_t size() const { return count_; }

private:
    struct Slot {
        std::uint64_t key = 0;
        V* value = nullptr;
    };
    static std::size_t hash(std::uint64_t k) {
        // The mask keeps only low bits, so high key bits are folded down into them.
        k ^= k >> 33;
        k *= 0xff51afd7ed558ccdull;
        k ^= k >> 33;
        return std::size_t(k);
    }
    void grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{});
        mask_ = slots_.size() - 1;
        // Homes change with the mask, so every entry is inserted afresh and counted again.
        count_ = 0;
        for (const Slot& s : old)
            if (s.key != 0) insert(s.key, s.value);
    }

    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
    std::size_t count_ = 0;
};

}  // namespace engine
