// One trajectory prediction of a bomb's lob over a level-like strip: flat
// ground with a step, a wall and a few soldier boxes, accuracy 0.95 and at most
// 150 segments (as the bomb thrower aims), and the thrower's whole aim search
// (up to 24 predictions) for a ninja 8 units away.
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/TrajectoryPredictor.h"
#include "support/TestWorld.h"
#include <benchmark/benchmark.h>

using namespace engine;

namespace {

struct Strip {
    testing_support::TestWorld world;
    TrajectoryPredictor* predictor = nullptr;
    Strip() {
        auto block = [&](glm::vec2 at, glm::vec2 size, int layer) {
            Object& o = world.make("Block");
            o.setLayer(layer);
            o.transform().setPosition({at, 0.0f});
            o.addComponent<BoxCollider2D>().setSize(size);
        };
        block({0, -0.5f}, {200, 1}, 9);
        block({-30, 0.5f}, {10, 1}, 9);
        block({-45, 3}, {1, 6}, 10);
        for (int i = 0; i < 10; ++i) block({-4.0f - 3.0f * float(i), 0.75f}, {0.6f, 1.5f}, 11);
        Object& thrower = world.make("Thrower");
        predictor = &thrower.addComponent<TrajectoryPredictor>();
        predictor->layer = LayerMask{(1u << 9) | (1u << 10) | (1u << 8)};
        world.step();
    }
};

void BM_TrajectoryPredict(benchmark::State& state) {
    Strip strip;
    const glm::vec2 g = strip.world.scene().system<PhysicsWorld>().gravity() / 11.0f;
    float force = 2.0f;
    for (auto _ : state) {
        const TrajectoryHit hit = strip.predictor->predict({0, 1.2f}, glm::vec2(-0.7071f, 0.7071f) * force, g);
        benchmark::DoNotOptimize(hit.point);
        force = force >= 12.0f ? 2.0f : force + 0.5f;
    }
}
BENCHMARK(BM_TrajectoryPredict);

void BM_TrajectoryAimSearch(benchmark::State& state) {
    Strip strip;
    const glm::vec2 g = strip.world.scene().system<PhysicsWorld>().gravity() / 11.0f;
    const float ninjaX = -8.0f, xMax = -40.0f;
    for (auto _ : state) {
        float force = 0, x = 0;
        do {
            if (x <= ninjaX || force >= 12.0f) break;
            force += 0.5f;
            x = strip.predictor->predict({0, 1.2f}, glm::vec2(-0.7071f, 0.7071f) * force, g).point.x;
        } while (x > xMax);
        benchmark::DoNotOptimize(force);
    }
}
BENCHMARK(BM_TrajectoryAimSearch);

}  // namespace
