/*
 * Loads, saves and describes the player's assists. Each saved value is checked by itself, so a bad
 * speed does not discard a good number of lives.
 */
#include "game/play/AssistOptions.h"
#include "engine/core/Log.h"
#include "engine/store/Store.h"

namespace game {

AssistOptions AssistOptions::load(const engine::Store& store) {
    AssistOptions a;
    const int speed = store.getInt(kSpeedKey, kMaxSpeed);
    // Only the range is checked, not the step: 75 is accepted, while 60 is logged and leaves 100.
    if (speed >= kMinSpeed && speed <= kMaxSpeed) a.speedPercent = speed;
    else engine::log::warn("saved key '{}': {} is not a speed from {} to {}; the usual speed is kept", kSpeedKey,
                           speed, kMinSpeed, kMaxSpeed);
    const int lives = store.getInt(kLivesKey, 0);
    if (lives >= 0 && lives <= kMaxExtraLives) a.extraLives = lives;
    else engine::log::warn("saved key '{}': {} is not a number of lives from 0 to {}; no lives are added", kLivesKey,
                           lives, kMaxExtraLives);
    return a;
}

void AssistOptions::save(engine::Store& store) const {
    store.setInt(kSpeedKey, speedPercent);
    store.setInt(kLivesKey, extraLives);
    store.commit();
}

std::string AssistOptions::summary() const {
    if (!used()) return "";
    std::string line = "Assists: ";
    if (speedPercent < kMaxSpeed) line += "speed " + std::to_string(speedPercent) + " %";
    if (extraLives > 0) {
        // The comma is needed only when the speed part was written: 100 % with one life gives
        // "Assists: 1 extra life".
        if (speedPercent < kMaxSpeed) line += ", ";
        line += std::to_string(extraLives) + (extraLives == 1 ? " extra life" : " extra lives");
    }
    return line;
}

}  // namespace game
