#pragma once
#include <string>

namespace engine {
class Store;
}

namespace game {

// The player's assists, off until chosen in the options: a slower game and
// lives on top of the level's own. They change nothing that is saved from a
// run (the scrolls, coins and unlocks are kept as in any run); the result
// board says which were on.
struct AssistOptions {
    static constexpr const char* kSpeedKey = "AssistSpeed";  // percent of the usual speed
    static constexpr const char* kLivesKey = "AssistLives";  // lives added at the start of a run
    static constexpr int kMinSpeed = 70, kMaxSpeed = 100, kSpeedStep = 10;
    static constexpr int kMaxExtraLives = 5;

    int speedPercent = kMaxSpeed;
    int extraLives = 0;

    // A saved value out of range counts as off (and is logged).
    static AssistOptions load(const engine::Store& store);
    void save(engine::Store& store) const;  // commits

    bool operator==(const AssistOptions&) const = default;
    bool used() const { return speedPercent < kMaxSpeed || extraLives > 0; }
    float gameSpeed() const { return float(speedPercent) / 100.0f; }
    // The result board's line: "Assists: speed 70 %, 2 extra lives", or empty.
    std::string summary() const;
};

}  // namespace game
