// A level as the game runs it: loading Truc1, and its physics steps per second
// of real time while the committed replay plays.
#include "engine/core/Reflection.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "game/GameClasses.h"
#include "game/GameScenes.h"
#include "support/TestWorld.h"
#include <benchmark/benchmark.h>

namespace {

// A headless world that knows the game's classes and scenes.
struct GameWorld : testing_support::TestWorld {
    explicit GameWorld(std::uint64_t seed = 1) : TestWorld(seed) {
        game::registerGameClasses(engine::classRegistry());
        game::registerGameScenes(engine());
    }
};

void BM_Truc1Load(benchmark::State& state) {
    GameWorld world;
    for (auto _ : state) world.engine().scenes().loadNow("Truc1");
    state.SetLabel("build the level from its map and templates, and wake it");
}
BENCHMARK(BM_Truc1Load)->Unit(benchmark::kMillisecond);

void BM_Truc1Replay(benchmark::State& state) {
    GameWorld world(7);
    world.engine().scenes().loadNow("Truc1");
    world.engine().service<engine::Input>().play(
        engine::ScriptedInput::load(std::string(INKBLADE_SOURCE_ASSETS) + "/../tests/replays/Truc1.input"));
    std::int64_t steps = 0;
    for (auto _ : state) {
        world.step();
        if (++steps == 1500) {  // start over before the finish board
            state.PauseTiming();
            world.engine().scenes().loadNow("Truc1");
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("items = physics steps (one per frame), headless, no drawing");
}
BENCHMARK(BM_Truc1Replay);

}  // namespace
