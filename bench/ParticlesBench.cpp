// Particle costs: every effect in a level is one emitter moved and restarted
// per request, and a busy fight keeps a few dozen emitters alive at once.
#include "engine/EngineClasses.h"
#include "engine/core/Engine.h"
#include "engine/particles/EmitterSystem.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/SpriteCache.h"
#include <benchmark/benchmark.h>
#include <memory>

using namespace engine;

namespace {

std::unique_ptr<Engine> headlessEngine() {
    registerEngineClasses(classRegistry());
    EngineOptions options;
    options.headless = true;
    options.dataDir = "/tmp";
    return std::make_unique<Engine>(options);
}

// A blood-splash style effect: one burst, spread all around, falling.
ParticleEmitter& makeSplash(Engine& engine, const std::string& name, int burst) {
    Object& o = engine.scene().createObject(name);
    o.setActive(false);
    auto& e = o.addComponent<ParticleEmitter>();
    e.playOnAwake = false;
    e.looping = false;
    e.duration = 0.5f;
    e.emissionRate = 0.0f;
    e.bursts = {{0.0f, burst}};
    e.maxParticles = 256;
    e.startLifetime = {0.4f, 0.8f};
    e.startSpeed = {2.0f, 5.0f};
    e.spread = 360.0f;
    e.startSize = {0.1f, 0.25f};
    e.angularSpeed = {-180.0f, 180.0f};
    e.gravityModifier = 1.0f;
    o.setActive(true);
    return e;
}

void RestartAtNewPosition(benchmark::State& state) {
    auto engine = headlessEngine();
    ParticleEmitter& e = makeSplash(*engine, "MauFiteu", 30);
    float x = 0.0f;
    for (auto _ : state) {
        x = x > 100.0f ? 0.0f : x + 1.5f;
        e.transform().setPosition({x, 2.0f, 0.0f});
        e.restart();
        benchmark::DoNotOptimize(e.isPlaying());
    }
}
BENCHMARK(RestartAtNewPosition);

// The restart plus its first frame, which fires the 30-particle burst.
void RestartAndFirstFrame(benchmark::State& state) {
    auto engine = headlessEngine();
    ParticleEmitter& e = makeSplash(*engine, "MauFiteu", 30);
    float x = 0.0f;
    for (auto _ : state) {
        x = x > 100.0f ? 0.0f : x + 1.5f;
        e.transform().setPosition({x, 2.0f, 0.0f});
        e.restart();
        e.simulate(Time::kFixedStep);
        benchmark::DoNotOptimize(e.particleCount());
    }
}
BENCHMARK(RestartAndFirstFrame);

// 20 emitters of 200 live particles each, one frame of simulation.
void Simulate20x200(benchmark::State& state) {
    auto engine = headlessEngine();
    std::vector<ParticleEmitter*> emitters;
    for (int i = 0; i < 20; ++i) {
        ParticleEmitter& e = makeSplash(*engine, "Fx" + std::to_string(i), 0);
        e.startLifetime = 1e9f;  // nobody dies: the load stays at 200
        e.simulationSpace = i % 2 ? SimulationSpace::Local : SimulationSpace::World;
        e.emit(200);
        emitters.push_back(&e);
    }
    auto& system = engine->scene().system<EmitterSystem>();
    for (auto _ : state) system.afterUpdate(engine->scene(), Time::kFixedStep);
    state.SetItemsProcessed(state.iterations() * 20 * 200);
    state.counters["particles"] = double(emitters.size() * 200);
}
BENCHMARK(Simulate20x200)->Unit(benchmark::kMicrosecond);

// What drawing those 4,000 particles asks of the emitters each frame.
void CollectDrawItems20x200(benchmark::State& state) {
    auto engine = headlessEngine();
    Sprite spark = engine->service<SpriteCache>().get("fx/spark");
    std::vector<ParticleEmitter*> emitters;
    for (int i = 0; i < 20; ++i) {
        ParticleEmitter& e = makeSplash(*engine, "Fx" + std::to_string(i), 0);
        e.startLifetime = 1e9f;
        e.sprite = spark;
        e.emit(200);
        emitters.push_back(&e);
    }
    std::vector<DrawItem> items;
    items.reserve(4000);
    for (auto _ : state) {
        items.clear();
        for (auto* e : emitters) e->collectDrawItems(items);
        benchmark::DoNotOptimize(items.data());
    }
    state.SetItemsProcessed(state.iterations() * 4000);
}
BENCHMARK(CollectDrawItems20x200)->Unit(benchmark::kMicrosecond);

}  // namespace
