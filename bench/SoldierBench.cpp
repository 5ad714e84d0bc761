// A crowded barracks: 100 walking soldiers, 20 awake around a shielded ninja
// (patrolling, noticing, pursuing and striking) and 80 asleep farther than
// their wake distance. Items are physics steps of the whole level, headless.
#include "engine/core/SceneManager.h"
#include "engine/data/Loader.h"
#include "game/GameScenes.h"
#include "game/enemies/LinhBo.h"
#include "game/player/NinjaMovementScript.h"
#include "support/TestWorld.h"
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

constexpr const char* kKinds[] = {"LinhGacKG", "LinhCamKiem", "LinhGacSung", "LinhGacKK", "LinhGai", "LinhDash"};
constexpr int kAwake = 20, kAsleep = 80;
constexpr float kNinjaX = 80.0f;  // between two of the sandbox's low walls (60 and 100)

struct Crowd {
    std::vector<game::LinhBo*> awake, asleep;
    std::uint64_t rays(const std::vector<game::LinhBo*>& soldiers) const {
        std::uint64_t n = 0;
        for (const game::LinhBo* s : soldiers) n += s->raysCast();
        return n;
    }
};

Crowd fillBarracks(testing_support::TestWorld& world) {
    engine::Scene& scene = world.scene();
    for (engine::Object* o : scene.findAllWithTag("Enemy")) scene.destroy(*o);
    world.step();
    Crowd crowd;
    auto place = [&](int i, float x, std::vector<game::LinhBo*>& into) {
        engine::Object* o = scene.instantiate(world.engine().loader().loadTemplate(kKinds[i % 6]), {x, 2.0f, 0.0f});
        if (o) into.push_back(o->getComponent<game::LinhBo>());
    };
    // Half on each side, none on top of the ninja (a spiked shield there would end the run).
    for (int i = 0; i < kAwake; ++i) place(i, kNinjaX + (i % 2 ? 3.0f : -3.0f) * (1.0f + 0.5f * float(i / 2)), crowd.awake);
    for (int i = 0; i < kAsleep; ++i) place(i, kNinjaX + 36.0f + 2.9f * i, crowd.asleep);
    return crowd;
}

void BM_BarracksCrowd(benchmark::State& state) {
    testing_support::TestWorld world(7);
    game::registerGameScenes(world.engine());
    if (!world.engine().scenes().loadNow("Barracks")) {
        state.SkipWithError(world.engine().scenes().lastError().c_str());
        return;
    }
    world.run(1.5f);  // faded in
    auto* ninja = world.scene().findComponent<game::NinjaMovementScript>();
    ninja->transform().setPosition({kNinjaX, 2.05f, 0.0f});
    world.step();
    // The ninja's death entry points ignore every blow while these hold (the
    // spikes of a shield kill through a raised shield): the crowd keeps fighting.
    auto untouchable = [ninja] { ninja->BVed = ninja->isDieing = true; };
    untouchable();
    Crowd crowd = fillBarracks(world);
    for (int i = 0; i < 25; ++i) {  // every soldier has decided: asleep or awake
        untouchable();
        world.step();
    }  // every soldier has decided once: asleep or awake
    const std::uint64_t awakeRays0 = crowd.rays(crowd.awake), asleepRays0 = crowd.rays(crowd.asleep);
    std::int64_t steps = 0;
    for (auto _ : state) {
        untouchable();
        world.step();
        ++steps;
    }
    state.SetItemsProcessed(steps);
    state.counters["soldiers"] = double(crowd.awake.size() + crowd.asleep.size());
    state.counters["awakeRaysPerStep"] = double(crowd.rays(crowd.awake) - awakeRays0) / double(steps);
    state.counters["asleepRays"] = double(crowd.rays(crowd.asleep) - asleepRays0);
    state.counters["ninjaX"] = ninja->transform().position().x;
    state.SetLabel("items = physics steps of the whole level; asleep soldiers must cast no rays");
}
BENCHMARK(BM_BarracksCrowd);

}  // namespace
