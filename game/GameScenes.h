#pragma once
#include <iosfwd>
#include <nlohmann/json_fwd.hpp>

namespace engine {
class Engine;
}

namespace game {

// Registers every scene of the game, in build order, from assets/config/scenes.json.
// Throws engine::DataError when the list itself is unreadable.
void registerGameScenes(engine::Engine& engine);

// Builds every level map off-scene and reports each one; returns how many were refused.
int checkLevels(engine::Engine& engine, std::ostream& report);

// The figures a headless run reports in its last line, beyond the engine's own.
void addRunFigures(engine::Engine& engine, nlohmann::json& figures);

}  // namespace game
