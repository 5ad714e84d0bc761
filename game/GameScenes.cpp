/*
 * Turns the scene list file and the level list into scenes the engine can load, checks the game's
 * data without playing it, and reports figures of a run. registerGameScenes adds one builder per
 * level and one file per other scene, then verifies the finished set, throwing a DataError at the
 * first problem. checkLevels instead catches each failure and goes on, so one run reports them
 * all. Both read the same LevelList, and both build levels through LevelLoader.
 */
#include "game/GameScenes.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/data/DataError.h"
#include "engine/data/Files.h"
#include "game/level/LevelList.h"
#include "game/level/LevelLoader.h"
#include "game/play/MainEventsLog.h"
#include "game/player/NinjaMovementScript.h"
#include "engine/core/Reflection.h"
#include <algorithm>
#include <filesystem>
#include <ostream>
#include <nlohmann/json.hpp>

namespace game {

namespace {

constexpr const char* kSceneList = "config/scenes.json";

// A level scene: its own map when it has one, else the stand-in map under its
// name; either way with its values from the level list.
void addLevel(engine::Engine& engine, const LevelList::Level& level, const std::string& standInMap) {
    engine.scenes().add(level.name, [&level, standInMap](engine::Engine& e) {
        const std::string own = LevelList::mapOf(level.name);
        // Looked up at each load, so a map added while the program runs is picked up the next time
        // its level loads.
        const bool hasMap = engine::files::exists(engine::files::assetPath(own));
        return LevelLoader(e).build(hasMap ? own : standInMap, level);
    });
}

// Every level's values fit the controller, and every next level is a scene.
void checkLevelList(engine::Engine& engine, const LevelList& levels) {
    // Null until the class is registered, which is why the game's classes have to be registered
    // before the scenes.
    const engine::ClassInfo* controller = engine::classInfoOf<MainEventsLog>;
    if (!controller) throw engine::DataError("the level controller's class is not registered");
    levels.checkValues(*controller);
    // Runs after the whole scene list is read, because a level may lead to a scene that is listed
    // after it.
    for (const LevelList::Level& level : levels.levels())
        if (!engine.scenes().indexOf(level.nextLevel))
            throw engine::DataError(std::string(LevelList::kFile) + ": level '" + level.name + "': nextLevel '" +
                                    level.nextLevel + "' names no scene of " + kSceneList);
}

}  // namespace

void registerGameScenes(engine::Engine& engine) {
    auto text = engine::files::readAsset(kSceneList);
    if (!text) throw engine::DataError(std::string(kSceneList) + ": not found");
    // Comments are allowed, and a syntax error gives a discarded value instead of an exception, so
    // the check below can answer with the file's name and the expected shape.
    auto list = nlohmann::json::parse(*text, nullptr, false, true);
    if (list.is_discarded() || !list.contains("scenes") || !list["scenes"].is_array())
        throw engine::DataError(std::string(kSceneList) + ": expected {\"scenes\": [{\"name\": ..., \"file\": ...}]}");
    const LevelList& levels = LevelList::game();
    bool levelsListed = false;
    for (auto& entry : list["scenes"]) {
        if (entry.contains("levels")) {
            // The entry has to name the level list file exactly, and a second one is refused
            // because it would add every level again.
            if (entry["levels"] != LevelList::kFile || levelsListed)
                throw engine::DataError(std::string(kSceneList) + ": the levels come once, as {\"levels\": \"" +
                                        LevelList::kFile + "\"}: " + entry.dump());
            levelsListed = true;
            // One entry expands into a scene for each level, at this place in the list.
            for (const LevelList::Level& level : levels.levels()) addLevel(engine, level, levels.standInMap());
            continue;
        }
        const std::string name = entry.value("name", "");
        if (name.empty() || !entry.contains("file"))
            throw engine::DataError(std::string(kSceneList) + ": every scene needs a \"name\" and a \"file\": " +
                                    entry.dump());
        engine.scenes().addFile(name, entry["file"].get<std::string>());
    }
    // Without that entry no level would become a scene, so its absence is an error and not an
    // empty game.
    if (!levelsListed)
        throw engine::DataError(std::string(kSceneList) + ": no {\"levels\": \"" + LevelList::kFile + "\"} entry");
    checkLevelList(engine, levels);
}

int checkLevels(engine::Engine& engine, std::ostream& report) {
    int failures = 0, checked = 0, standIns = 0;
    // Runs one check and turns any standard exception into a FAILED line and a count, so later
    // checks still run. The failed line carries the exception's message, not the item's label.
    auto check = [&](const std::string& what, auto build) {
        ++checked;
        try {
            build();
            report << "ok     " << what << "\n";
        } catch (const std::exception& e) {
            ++failures;
            report << "FAILED " << e.what() << "\n";
        }
    };
    // Stays null when the level list itself cannot be read; the level maps are then skipped, but
    // the templates are still checked.
    const LevelList* levels = nullptr;
    check(LevelList::kFile, [&] {
        // Set before the values are checked, so a bad value is reported and the maps are still
        // built.
        levels = &LevelList::game();
        if (const engine::ClassInfo* controller = engine::classInfoOf<MainEventsLog>) levels->checkValues(*controller);
    });
    if (levels) {
        for (const LevelList::Level& level : levels->levels()) {
            const std::string own = LevelList::mapOf(level.name);
            if (!engine::files::exists(engine::files::assetPath(own))) {
                ++standIns;
                continue;
            }
            // Built off-scene and thrown away: nothing enters the running scene.
            check(own, [&] { LevelLoader(engine).build(own, level); });
        }
        if (!levels->levels().empty())
        check(levels->standInMap() + " (the stand-in)", [&] {
            LevelLoader(engine).build(levels->standInMap(), levels->levels().front());
        });
    }
    // Templates no level names yet are checked too.
    const std::filesystem::path prefabs = std::filesystem::path(engine::files::assetsRoot()) / "prefabs";
    std::vector<std::string> templates;
    for (const auto& file : std::filesystem::directory_iterator(prefabs))
        if (file.path().extension() == ".json") templates.push_back(file.path().stem().string());
    // Directory order is unspecified, so sorting keeps the report the same from run to run.
    std::sort(templates.begin(), templates.end());
    for (const std::string& name : templates)
        check("prefabs/" + name + ".json", [&] { engine.loader().loadTemplate(name); });
    report << checked << " checked (" << standIns << " levels play the stand-in map), " << failures << " refused\n";
    return failures;
}

// Adds to the figures already there. The keys of an object missing from the scene are left out, so
// a reader has to expect, for example, no "x" in a menu scene without the ninja.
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
