/*
 * Checks particle emission, lifetimes, pooling, simulation spaces and time scale by running
 * emitters in a TestWorld and reading back particle counts and positions. makeEmitter builds an
 * emitter with emission switched off, so a test enables only what it measures; one test loads its
 * emitter from scene JSON instead. Expected values follow from rate, speed and lifetime over the
 * simulated time, with tolerances for the fixed step of 0.02 s.
 */
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Loader.h"
#include "engine/particles/ParticleEmitter.h"
#include "support/TestWorld.h"
#include <gtest/gtest.h>
#include <functional>

using namespace engine;
using testing_support::TestWorld;

namespace {

class ParticlesTest : public ::testing::Test {
protected:
    TestWorld world;

    // An emitter set up while its object is inactive, so playOnAwake sees the
    // final settings when the object is switched on.
    ParticleEmitter& makeEmitter(const std::string& name, const std::function<void(ParticleEmitter&)>& setUp,
                                 Transform* parent = nullptr) {
        Object& o = world.make(name, parent);
        o.setActive(false);
        auto& e = o.addComponent<ParticleEmitter>();
        // These defaults give motionless particles that come only from emit() and live one second.
        // They are set before setUp runs, so that the test's own settings win.
        e.playOnAwake = false;
        e.emissionRate = 0.0f;
        e.startSpeed = 0.0f;
        e.startLifetime = 1.0f;
        setUp(e);
        o.setActive(true);
        // The object belongs to the world, so the reference is good only until that object is
        // destroyed.
        return e;
    }

    void loadScene(const std::string& json) {
        world.engine().scenes().add("Fx", [json](Engine& e) {
            return e.loader().buildScene(e.scene(), nlohmann::json::parse(json), "fx.json");
        });
        ASSERT_TRUE(world.engine().scenes().loadNow("Fx")) << world.engine().scenes().lastError();
    }
};

TEST_F(ParticlesTest, BurstLivesForItsLifetimeAndIsCappedByThePool) {
    auto& e = makeEmitter("Sparks", [](ParticleEmitter& e) {
        e.startLifetime = 0.5f;
        e.maxParticles = 40;
    });
    e.emit(25);
    EXPECT_EQ(e.particleCount(), 25);
    EXPECT_TRUE(e.isAlive());
    // 0.4 s is still short of the 0.5 s lifetime; the next run brings the age to 0.6 s.
    world.run(0.4f);
    EXPECT_EQ(e.particleCount(), 25);
    world.run(0.2f);
    EXPECT_EQ(e.particleCount(), 0);
    EXPECT_FALSE(e.isAlive());

    e.emit(100);
    // The request for 100 is cut to maxParticles, without an error.
    EXPECT_EQ(e.particleCount(), 40);
}

TEST_F(ParticlesTest, RestartAtANewPlaceClearsAndFiresTheBurstsAgain) {
    // Bursts are written in both accepted forms, an object with time and count and a bare [time,
    // count] pair. Two-number lifetimes and speeds give a range to pick from.
    loadScene(R"({"objects": [{"name": "Blood", "components": [{"class": "ParticleEmitter",
        "sprite": "fx/spark", "looping": false, "duration": 0.5, "emissionRate": 0,
        "bursts": [{"time": 0, "count": 12}, [0.2, 3]], "startLifetime": [1, 1.5], "startSpeed": [2, 4],
        "spread": 360, "startSize": [0.1, 0.3], "sizeOverLife": [1, 0],
        "colorOverLife": ["#ffffffff", "#ffffff00"], "simulationSpace": "World"}]}]})");
    Object* blood = world.scene().find("Blood");
    ASSERT_NE(blood, nullptr);
    auto* e = blood->getComponent<ParticleEmitter>();
    ASSERT_NE(e, nullptr);

    world.step();  // playOnAwake: the first burst
    EXPECT_EQ(e->particleCount(), 12);
    std::vector<DrawItem> items;
    e->collectDrawItems(items);
    EXPECT_EQ(items.size(), 12u);
    // Passes the second burst at 0.2 s: 12 + 3 = 15. The shortest lifetime is 1 s, so none has
    // died yet.
    world.run(0.3f);
    EXPECT_EQ(e->particleCount(), 15);

    blood->transform().setPosition({8.0f, -2.0f, 0.0f});
    e->restart();
    world.step();
    // Twelve and not 27 shows that restart removed the 15 old particles. It is an ASSERT because
    // the loop below would prove nothing with an empty emitter.
    ASSERT_EQ(e->particleCount(), 12);
    // After one step a particle can be at most 4 * 0.02 = 0.08 from the new position, so one left
    // at the old place would fail.
    for (int i = 0; i < e->particleCount(); ++i)
        EXPECT_LE(glm::distance(e->particlePosition(i), glm::vec2(8.0f, -2.0f)), 4.0f * 0.02f + 1e-4f);

    world.run(0.6f);  // the cycle is over; particles still finish
    EXPECT_FALSE(e->isPlaying());
    EXPECT_TRUE(e->isAlive());
    // The last burst at 0.2 s with the longest lifetime of 1.5 s ends by 1.7 s; this run goes past
    // 2 s.
    world.run(1.5f);
    EXPECT_FALSE(e->isAlive());
}

TEST_F(ParticlesTest, EmissionRateGivesItsCountOverTime) {
    struct Case {
        float rate;
        float seconds;
    };
    for (Case c : {Case{10, 1}, Case{25, 2}, Case{60, 0.5f}, Case{3, 3}}) {
        auto& e = makeEmitter("Trail", [&](ParticleEmitter& e) {
            e.emissionRate = c.rate;
            // Nothing expires or meets the cap during the run, so the count equals what was
            // emitted, for example 25 * 2 = 50.
            e.startLifetime = 100.0f;
            e.maxParticles = 1000;
            e.playOnAwake = true;
        });
        world.run(c.seconds);
        EXPECT_NEAR(e.particleCount(), c.rate * c.seconds, 1.0) << "rate " << c.rate;
        // The destruction takes effect in the step, and e must not be used after it.
        world.scene().destroy(e.object());
        world.step();
    }

    // Switched on and off at run time, as the wall-grip dust is.
    auto& grip = makeEmitter("Grip", [](ParticleEmitter& e) {
        e.startLifetime = 100.0f;
        e.playOnAwake = true;
    });
    world.run(1.0f);
    EXPECT_EQ(grip.particleCount(), 0);
    grip.setEmissionRate(10.0f);
    world.run(1.0f);
    EXPECT_NEAR(grip.particleCount(), 10, 1);
    // A rate of 0 stops new particles but leaves the ten living ones, which is why the count
    // stays.
    grip.setEmissionRate(0.0f);
    world.run(1.0f);
    EXPECT_NEAR(grip.particleCount(), 10, 1);
}

TEST_F(ParticlesTest, IsAliveCountsEmittersBelow) {
    // The parent emits nothing, so whether it is alive depends on the child alone.
    auto& parent = makeEmitter("Explosion", [](ParticleEmitter&) {});
    auto& child = makeEmitter("Smoke", [](ParticleEmitter& e) { e.startLifetime = 0.5f; }, &parent.transform());
    child.emit(5);
    EXPECT_TRUE(parent.isAlive());
    // Passing false leaves the emitters below out of the answer.
    EXPECT_FALSE(parent.isAlive(false));
    world.run(0.6f);
    EXPECT_FALSE(parent.isAlive());

    child.play();  // looping: alive while it plays, even with nothing emitted
    EXPECT_TRUE(parent.isAlive());
    child.stop();
    EXPECT_FALSE(parent.isAlive());
}

TEST_F(ParticlesTest, WorldParticlesStayBehindAndLocalOnesFollow) {
    auto& inWorld = makeEmitter("WorldFx", [](ParticleEmitter& e) { e.simulationSpace = SimulationSpace::World; });
    auto& local = makeEmitter("LocalFx", [](ParticleEmitter& e) { e.simulationSpace = SimulationSpace::Local; });
    // Both emit at the origin and are moved afterwards, so the positions show which particles came
    // along.
    inWorld.emit(1);
    local.emit(1);
    inWorld.transform().setPosition({3.0f, 1.0f, 0.0f});
    local.transform().setPosition({3.0f, 1.0f, 0.0f});
    world.step();
    EXPECT_NEAR(glm::distance(inWorld.particlePosition(0), glm::vec2(0.0f)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(local.particlePosition(0), glm::vec2(3.0f, 1.0f)), 0.0f, 1e-5f);
}

TEST_F(ParticlesTest, DirectionIsLocalToTheEmitterAndGravityPullsDownOnScreen) {
    // A flipped emitter sprays the other way.
    auto& flipped = makeEmitter("Flipped", [](ParticleEmitter& e) {
        // Direction 0 points along positive x, and the negative x scale mirrors it. At speed 1 for
        // 0.5 s the particle reaches -0.5, with a little more than one step of travel as
        // tolerance.
        e.direction = 0.0f;
        e.startSpeed = 1.0f;
    });
    flipped.transform().setLocalScale({-1.0f, 1.0f, 1.0f});
    flipped.emit(1);
    world.run(0.5f);
    EXPECT_NEAR(flipped.particlePosition(0).x, -0.5f, 0.03f);

    // A turned emitter simulating locally still sees gravity straight down.
    auto& turned = makeEmitter("Turned", [](ParticleEmitter& e) {
        e.simulationSpace = SimulationSpace::Local;
        e.gravityModifier = 1.0f;
    });
    // With a quarter turn, gravity applied in the emitter's own axes would move the particle
    // sideways and show up in x.
    turned.transform().setRotation(90.0f);
    turned.emit(1);
    world.run(0.5f);
    const glm::vec2 p = turned.particlePosition(0);
    EXPECT_NEAR(p.x, 0.0f, 1e-4f);
    // Half of g times t squared, with t = 0.5 s: about 1.23 downwards. The tolerance leaves room
    // for the error of stepwise integration.
    EXPECT_NEAR(p.y, -0.5f * 9.81f * 0.25f, 0.1f);
}

TEST_F(ParticlesTest, TimeScaleZeroFreezesParticles) {
    auto& e = makeEmitter("Leaves", [](ParticleEmitter& e) {
        e.startLifetime = 0.5f;
        e.startSpeed = 1.0f;
        e.emissionRate = 20.0f;
        e.playOnAwake = true;
    });
    e.emit(4);
    world.step();
    const int count = e.particleCount();
    const glm::vec2 first = e.particlePosition(0);
    world.engine().time().setTimeScale(0.0f);
    // 100 steps are 2 s of real time, four times the lifetime, so a particle ageing on real time
    // would be gone.
    world.step(100);
    EXPECT_EQ(e.particleCount(), count);
    // Compared exactly, since a frozen particle must not move at all.
    EXPECT_EQ(e.particlePosition(0), first);
    world.engine().time().setTimeScale(1.0f);
    // Without this the emitter would go on adding 20 particles a second and the count would never
    // reach 0.
    e.stop();
    world.run(0.6f);
    EXPECT_EQ(e.particleCount(), 0);
}

}  // namespace
