// A long level with 200 traps spread along it: physics steps per second of
// real time with the ninja standing at the start, so nearly every trap is out
// of reach and should cost no more than its distance test.
#include "engine/core/SceneManager.h"
#include "engine/data/Loader.h"
#include "game/GameScenes.h"
#include "support/TestWorld.h"
#include <benchmark/benchmark.h>

namespace {

void BM_TwoHundredTraps(benchmark::State& state) {
    testing_support::TestWorld world(3);
    game::registerGameScenes(world.engine());
    world.engine().scenes().loadNow("TrapYard");
    const char* kinds[] = {"SpringSpikes", "BladeSaw", "FlameJet", "FlameJetTwin", "LightningBeam",
                           "StormCloud", "BearTrap", "Cage", "PoisonPillar", "PoisonSpout"};
    for (int i = 0; i < 200; ++i)
        world.scene().instantiate(world.engine().loader().loadTemplate(kinds[i % 10]),
                                  {300.0f + 12.0f * float(i), 40.0f, 0.0f});
    world.run(2.0f);
    for (auto _ : state) world.step();
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("items = physics steps (one per frame), headless, no drawing");
}
BENCHMARK(BM_TwoHundredTraps);

}  // namespace
