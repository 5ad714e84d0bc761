#pragma once
// The game played level after level on one save, each level by its committed
// replay and started where the result board of the one before leads: what a
// player from a fresh install goes through, closing the game between levels.
// Each level runs in a launch of its own on the save folder, so what carries
// from level to level is what the save carries (purse, scrolls, unlocks, help
// cards seen), not the last level's physics or dice. Shared by the world test
// and the whole-game benchmark.
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "game/GameScenes.h"
#include "game/level/LevelList.h"
#include "game/play/MainEventsLog.h"
#include "support/TestWorld.h"
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace testing_support {

class LevelChain {
public:
    static constexpr float kLevelLimit = 150.0f;  // game seconds a replay may take to finish

    struct Played {
        std::string level;
        std::string boardLeadsTo;  // the result board's next level
        nlohmann::json figures;    // the run's figures once the finish saved it
        double gameSeconds = 0.0;
        bool finished = false;
        std::string sceneAfter;  // the scene the game shows once the run is saved
    };

    explicit LevelChain(std::filesystem::path saves) : saves_(std::move(saves)) {}

    static std::string replayOf(const std::string& level) { return replaysDir() + "/" + level + ".input"; }
    static bool hasReplay(const std::string& level) { return std::filesystem::exists(replayOf(level)); }

    // The levels in play order, from the level list in the source tree.
    static std::vector<game::LevelList::Level> playOrder() {
        const std::string file = std::string(INKBLADE_SOURCE_ASSETS) + "/" + game::LevelList::kFile;
        std::ifstream in(file);
        const auto list = game::LevelList::parse(nlohmann::json::parse(in), file);
        std::vector<game::LevelList::Level> levels;
        for (const auto& level : list.levels())
            if (level.inPlayOrder) levels.push_back(level);
        return levels;
    }

    // From the first level on, as long as each level has a replay; stops at the
    // first level whose replay doesn't reach its finish.
    std::vector<Played> playFromTheStart() {
        std::vector<Played> played;
        const auto levels = playOrder();
        for (const auto& level : levels) {
            if (!hasReplay(level.name)) break;
            TestWorld world(1, saves_.string());  // the game started again on the same save
            game::registerGameScenes(world.engine());
            if (!world.engine().scenes().loadNow(level.name)) break;
            played.push_back(play(world, level.name, isLevel(levels, level.nextLevel)));
            if (!played.back().finished) break;
        }
        return played;
    }

private:
    static std::string replaysDir() { return std::string(INKBLADE_SOURCE_ASSETS) + "/../tests/replays"; }

    static nlohmann::json figures(TestWorld& world) {
        nlohmann::json f;
        game::addRunFigures(world.engine(), f);
        return f;
    }

    static bool isLevel(const std::vector<game::LevelList::Level>& levels, const std::string& name) {
        for (const auto& level : levels)
            if (level.name == name) return true;
        return false;
    }

    // A boss level's finish is its boss's death, and a story scene follows it.
    static Played play(TestWorld& world, const std::string& level, bool nextIsALevel) {
        Played p{level};
        world.engine().service<engine::Input>().play(engine::ScriptedInput::load(replayOf(level)));
        p.finished = world.stepUntil([&] { return figures(world).value("finished", false); },
                                     int(kLevelLimit / engine::Time::kFixedStep));
        world.run(2.0f);  // the finish saves the run
        p.gameSeconds = world.engine().time().lastStepTime();
        p.figures = figures(world);
        if (auto* board = game::MainEventsLog::inScene(world.engine().scene())) p.boardLeadsTo = board->nextLevel;
        if (p.finished && !nextIsALevel) {
            auto& scenes = world.engine().scenes();
            world.stepUntil([&] { return scenes.activeName() == p.boardLeadsTo; }, int(10.0f / engine::Time::kFixedStep));
        }
        p.sceneAfter = world.engine().scenes().activeName();
        return p;
    }

    std::filesystem::path saves_;
};

}  // namespace testing_support
