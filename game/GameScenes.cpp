#include "game/GameScenes.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/data/DataError.h"
#include "engine/data/Files.h"
#include "game/level/LevelLoader.h"
#include "game/player/NinjaMovementScript.h"
#include <nlohmann/json.hpp>

namespace game {

void registerGameScenes(engine::Engine& engine) {
    const std::string listFile = "config/scenes.json";
    auto text = engine::files::readAsset(listFile);
    if (!text) throw engine::DataError(listFile + ": not found");
    auto list = nlohmann::json::parse(*text, nullptr, false, true);
    if (list.is_discarded() || !list.contains("scenes") || !list["scenes"].is_array())
        throw engine::DataError(listFile + ": expected {\"scenes\": [{\"name\": ..., \"file\": ...}]}");
    for (auto& entry : list["scenes"]) {
        const std::string name = entry.value("name", "");
        if (name.empty() || (!entry.contains("file") == !entry.contains("level")))
            throw engine::DataError(listFile + ": every scene needs a \"name\" and a \"file\" or a \"level\": " +
                                    entry.dump());
        if (entry.contains("file")) {
            engine.scenes().addFile(name, entry["file"].get<std::string>());
        } else {
            const std::string map = entry["level"].get<std::string>();
            engine.scenes().add(name, [map, name](engine::Engine& e) { return LevelLoader(e).build(map, name); });
        }
    }
}

void addRunFigures(engine::Engine& engine, nlohmann::json& figures) {
    if (auto* ninja = engine.scene().findComponent<NinjaMovementScript>()) {
        const glm::vec3 p = ninja->transform().position();
        figures["x"] = p.x;
        figures["y"] = p.y;
    }
}

}  // namespace game
