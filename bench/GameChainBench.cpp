// The whole game as a player from a fresh install meets it: every level with
// a committed replay, in play order on one save, each started where the result
// board of the one before leads. Reports the game time played and the wall
// time it took headless.
#include "engine/core/Reflection.h"
#include "game/GameClasses.h"
#include "game/LevelChain.h"
#include "support/TestWorld.h"
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>

namespace {

void BM_WholeGameChained(benchmark::State& state) {
    game::registerGameClasses(engine::classRegistry());
    for (auto _ : state) {
        const auto saves = testing_support::makeTempDir("inkblade-chain");
        double gameSeconds = 0.0;
        size_t levels = 0, finished = 0;
        const auto start = std::chrono::steady_clock::now();
        for (const auto& run : testing_support::LevelChain(saves).playFromTheStart()) {
            gameSeconds += run.gameSeconds;
            ++levels;
            finished += run.finished;
        }
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::filesystem::remove_all(saves);
        state.counters["levels"] = double(levels);
        state.counters["finished"] = double(finished);
        state.counters["game_s"] = gameSeconds;
        state.counters["wall_s"] = wall;
    }
    state.SetLabel("game_s: game time played; wall_s: real time it took headless");
}
BENCHMARK(BM_WholeGameChained)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
