#pragma once
#include <nlohmann/json_fwd.hpp>

namespace engine {
class Engine;
}

namespace game {

// Registers every scene of the game, in build order, from assets/config/scenes.json.
// Throws engine::DataError when the list itself is unreadable.
void registerGameScenes(engine::Engine& engine);

// The figures a headless run reports in its last line, beyond the engine's own.
void addRunFigures(engine::Engine& engine, nlohmann::json& figures);

}  // namespace game
