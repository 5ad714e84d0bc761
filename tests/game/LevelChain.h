#pragma once
// The game played level after level on one save, each level by its committed
// replay and started where the result board of the one before leads: what a
// player from a fresh install goes through. Shared by the world test and the
// whole-game benchmark.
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
    };

    explicit LevelChain(TestWorld& world) : world_(world) {}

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
            if (!world_.engine().scenes().loadNow(level.name)) break;
            played.push_back(play(level.name));
            if (!played.back().finished) break;
        }
        return played;
    }

private:
    static std::string replaysDir() { return std::string(INKBLADE_SOURCE_ASSETS) + "/../tests/replays"; }

    nlohmann::json figures() {
        nlohmann::json f;
        game::addRunFigures(world_.engine(), f);
        return f;
    }

    Played play(const std::string& level) {
        Played p{level};
        world_.engine().service<engine::Input>().play(engine::ScriptedInput::load(replayOf(level)));
        const double start = world_.engine().time().lastStepTime();
        p.finished = world_.stepUntil([&] { return figures().value("finished", false); },
                                      int(kLevelLimit / engine::Time::kFixedStep));
        world_.run(2.0f);  // the finish saves the run
        p.gameSeconds = world_.engine().time().lastStepTime() - start;
        p.figures = figures();
        if (auto* board = game::MainEventsLog::inScene(world_.engine().scene())) p.boardLeadsTo = board->nextLevel;
        return p;
    }

    TestWorld& world_;
};

}  // namespace testing_support
