#include "game/GameScenes.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/data/DataError.h"
#include "engine/data/Files.h"
#include "game/level/LevelLoader.h"
#include "game/meta/LevelNames.h"
#include "game/play/MainEventsLog.h"
#include "game/player/NinjaMovementScript.h"
#include <cctype>
#include <ostream>
#include <nlohmann/json.hpp>

namespace game {

namespace {

// Plays a level whose map is not drawn yet: the sandbox map under the level's
// own name, so unlocking, saving and the scene flow already work end to end.
constexpr const char* kStandInMap = "levels/Dojo.tmj";

// A level scene. Its next level defaults to the one after it in play order; a
// level without a map file plays the stand-in map in its own world's colours.
void addLevel(engine::Engine& engine, const std::string& name, const std::string& map) {
    const std::string next = LevelNames::next(name);
    engine.scenes().add(name, [map, name, next](engine::Engine& e) {
        nlohmann::json defaults = nlohmann::json::object();
        if (!next.empty()) defaults["nextLevel"] = next;
        if (engine::files::exists(engine::files::assetPath(map))) return LevelLoader(e).build(map, name, defaults, true);
        nlohmann::json standIn = defaults;
        standIn["currentLevel"] = name;
        if (const std::string world = LevelNames::worldOf(name); !world.empty()) {
            std::string lower = world;
            for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
            standIn["world"] = lower;
        }
        return LevelLoader(e).build(kStandInMap, name, standIn);
    });
}

}  // namespace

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
            addLevel(engine, name, entry["level"].get<std::string>());
        }
    }
}

int checkLevels(engine::Engine& engine, std::ostream& report) {
    auto text = engine::files::readAsset("config/scenes.json");
    auto list = text ? nlohmann::json::parse(*text, nullptr, false, true) : nlohmann::json();
    int failures = 0, checked = 0;
    for (auto& entry : list.value("scenes", nlohmann::json::array())) {
        if (!entry.contains("level")) continue;
        const std::string map = entry["level"].get<std::string>();
        if (!engine::files::exists(engine::files::assetPath(map))) continue;  // plays the stand-in map
        ++checked;
        try {
            // Built off-scene and thrown away: nothing enters the running scene.
            LevelLoader(engine).build(map, entry.value("name", ""));
            report << "ok     " << map << "\n";
        } catch (const std::exception& e) {
            ++failures;
            report << "FAILED " << e.what() << "\n";
        }
    }
    report << checked << " level maps checked, " << failures << " refused\n";
    return failures;
}

void addRunFigures(engine::Engine& engine, nlohmann::json& figures) {
    if (auto* ninja = engine.scene().findComponent<NinjaMovementScript>()) {
        const glm::vec3 p = ninja->transform().position();
        figures["x"] = p.x;
        figures["y"] = p.y;
    }
    if (auto* level = engine.scene().findComponent<MainEventsLog>()) {
        figures["lives"] = level->Life;
        figures["coin"] = level->coin;
        figures["dm"] = level->dM;
        figures["newScroll"] = level->newScroll;
        figures["deaths"] = level->runDeaths();
        figures["finished"] = level->finished();
    }
}

}  // namespace game
