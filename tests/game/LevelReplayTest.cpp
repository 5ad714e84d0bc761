#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/store/Store.h"
#include "game/GameScenes.h"
#include "game/level/LevelList.h"
#include "game/play/MainEventsLog.h"
#include "support/TestWorld.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

namespace {

const std::string kReplays = std::string(INKBLADE_TEST_DIR) + "/replays";

struct LevelRun {
    std::string level;
    std::string nextLevel;
    bool nextIsAScene;  // a boss level ends in its story scene, loaded after the kill
    unsigned seed;
    std::string replay() const { return kReplays + "/" + level + ".input"; }
};

std::ostream& operator<<(std::ostream& out, const LevelRun& run) {
    return out << run.level << " seed " << run.seed;
}

// Every play-order level with a committed replay, each on three seeds. The list is
// read from the source tree, so that listing the tests needs no engine.
std::vector<LevelRun> committedReplays() {
    const std::string file = std::string(INKBLADE_TEST_DIR) + "/../assets/" + game::LevelList::kFile;
    std::ifstream in(file);
    const auto list = game::LevelList::parse(nlohmann::json::parse(in), file);
    std::vector<LevelRun> runs;
    auto isALevel = [&](const std::string& name) {
        const auto& all = list.levels();
        return std::any_of(all.begin(), all.end(), [&](const auto& l) { return l.name == name; });
    };
    for (const auto& level : list.levels()) {
        if (!level.inPlayOrder || !std::filesystem::exists(kReplays + "/" + level.name + ".input")) continue;
        for (unsigned seed : {1u, 7u, 23u})
            runs.push_back({level.name, level.nextLevel, !isALevel(level.nextLevel), seed});
    }
    return runs;
}

class LevelReplay : public ::testing::TestWithParam<LevelRun> {};

// A level's committed replay plays it from its start to its finish with all three
// scrolls and no death, whatever the seed draws, and the result is saved. A boss
// level's finish is its boss's death, and its story scene follows.
TEST_P(LevelReplay, ReachesTheFinishWithAllThreeScrollsAndSavesTheResult) {
    const LevelRun& run = GetParam();
    testing_support::TestWorld world(run.seed);
    game::registerGameScenes(world.engine());
    ASSERT_TRUE(world.engine().scenes().loadNow(run.level)) << world.engine().scenes().lastError();
    world.engine().service<engine::Input>().play(engine::ScriptedInput::load(run.replay()));

    auto figures = [&] {
        nlohmann::json f;
        game::addRunFigures(world.engine(), f);
        return f;
    };
    const bool finished = world.stepUntil([&] { return figures().value("finished", false); },
                                          int(150.0f / engine::Time::kFixedStep));
    ASSERT_TRUE(finished) << "the replay never reached the finish in 150 s: " << figures().dump();
    world.run(2.0f);  // the finish saves the run

    const nlohmann::json result = figures();
    EXPECT_EQ(result.value("newScroll", 0), 3) << result.dump();
    EXPECT_EQ(result.value("deaths", -1), 0) << result.dump();

    auto& store = world.engine().store();
    EXPECT_EQ(store.getInt(run.nextLevel), 1) << "the next level, " << run.nextLevel << ", is unlocked";
    EXPECT_EQ(store.getInt(run.level + "Scroll"), 3);
    EXPECT_EQ(store.getInt("Coin"), result.value("coin", -1)) << "the run's coins are saved";
    EXPECT_GT(store.getInt("Coin"), 0);
    if (run.nextIsAScene) {
        auto& scenes = world.engine().scenes();
        EXPECT_TRUE(world.stepUntil([&] { return scenes.activeName() == run.nextLevel; }, int(10.0f / engine::Time::kFixedStep)))
            << run.nextLevel << " follows the boss's death; the scene is " << scenes.activeName();
    }
}

INSTANTIATE_TEST_SUITE_P(Committed, LevelReplay, ::testing::ValuesIn(committedReplays()),
                         [](const ::testing::TestParamInfo<LevelRun>& info) {
                             return info.param.level + "_seed" + std::to_string(info.param.seed);
                         });

}  // namespace
