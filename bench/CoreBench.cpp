// Costs of the engine core's messaging and scheduling on a scene of 1,000 objects.
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "support/TestWorld.h"
#include <benchmark/benchmark.h>

using namespace engine;

namespace {

// A behaviour whose handlers do almost nothing, so the timings show the cost of reaching them. The
// benchmarks call by name, so the strings in describe() have to match theirs.
class Target : public Behaviour {
public:
    int hits = 0;
    static void describe(ClassBuilder<Target>& b) { b.operation("Hit", &Target::Hit).operation("Tick", &Target::Tick); }
    void Hit(glm::vec2) { ++hits; }
    void Tick() { ++hits; }
    Routine forever() {
        // Never ends, so each object still has a routine to resume however many frames are
        // measured.
        for (;;) co_await wait::nextFrame();
    }
};

struct Crowd {
    testing_support::TestWorld world;
    std::vector<Object*> objects;
    explicit Crowd(int count = 1000) {
        // Google Benchmark may run a function several times to settle its iteration count, and
        // each run builds a Crowd, so this registration repeats under the same name.
        classRegistry().add<Target>("BenchTarget");
        for (int i = 0; i < count; ++i) {
            Object& o = world.make("O" + std::to_string(i));
            o.addComponent<Target>();
            objects.push_back(&o);
        }
        // One step before the measured loop keeps the first frame of the new objects out of the
        // timings.
        world.step();
    }
};

void BM_NamedMessage(benchmark::State& state) {
    Crowd crowd;
    size_t i = 0;
    for (auto _ : state) {
        // Goes round the crowd, one receiver per iteration, and wraps from the last object to the
        // first.
        crowd.objects[i++ % crowd.objects.size()]->sendMessage("Hit", glm::vec2(1, 2));
    }
    state.SetLabel("one sendMessage among 1,000 objects");
}
BENCHMARK(BM_NamedMessage);

void BM_TimedCall(benchmark::State& state) {
    Crowd crowd;
    for (auto* o : crowd.objects) o->getComponent<Target>()->invokeRepeating("Tick", 0.02f, 0.02f);
    for (auto _ : state) crowd.world.step();
    // Counts one call per object and step, so 500 iterations report 500,000 items. The 1000 has to
    // match Crowd's default size.
    state.SetItemsProcessed(state.iterations() * 1000);
    state.SetLabel("a frame firing 1,000 repeating timed calls; items = calls");
}
BENCHMARK(BM_TimedCall);

void BM_RoutineResume(benchmark::State& state) {
    Crowd crowd;
    for (auto* o : crowd.objects) {
        auto* t = o->getComponent<Target>();
        t->startRoutine(t->forever());
    }
    for (auto _ : state) crowd.world.step();
    state.SetItemsProcessed(state.iterations() * 1000);
    state.SetLabel("a frame resuming 1,000 routines; items = resumes");
}
BENCHMARK(BM_RoutineResume);

void BM_EmptyFrame(benchmark::State& state) {
    Crowd crowd;
    for (auto _ : state) crowd.world.step();
    state.SetLabel("a frame of 1,000 idle behaviours (the baseline of the two above)");
}
BENCHMARK(BM_EmptyFrame);

}  // namespace
