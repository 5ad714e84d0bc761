/*
 * Checks when behaviour hooks, messages, timed calls, routines and scene loads take effect, by
 * stepping a TestWorld and comparing what was recorded with the expected order. Probes append to
 * one journal shared across the file, while message counts stay in each probe's own fields and
 * Walker keeps its own log. The fixture registers the probe classes before a test builds objects
 * from JSON and empties the journal, which outlives a single test. Several tests check state both
 * before and after a step, because that gap separates immediate effects from deferred ones.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "support/TestWorld.h"
#include <gtest/gtest.h>

using namespace engine;
using testing_support::TestWorld;

namespace {

// Entries have the form label.hook in call order, so a single sequence shows how the hooks of
// different objects interleave.
std::vector<std::string> journal;

// Writes every hook it receives into the journal.
class Probe : public Behaviour {
public:
    // Read when a hook runs, not when the probe is added, so a test that compares exact entries
    // sets it before the hooks it cares about.
    std::string label = "?";
    int hits = 0;
    float lastFloat = 0;
    glm::vec2 lastPoint{0};

    // The operation names are the strings that sendMessage, broadcastMessage and invoke look up.
    // Of the data members only label can be set from scene JSON; the counters are read directly by
    // the tests.
    static void describe(ClassBuilder<Probe>& b) {
        b.field("label", &Probe::label)
            .operation("Hit", &Probe::Hit)
            .operation("Ping", &Probe::Ping)
            .operation("Damage", &Probe::Damage)
            .operation("Tick", &Probe::Tick);
    }
    void awake() override { journal.push_back(label + ".awake"); }
    void onEnable() override { journal.push_back(label + ".enable"); }
    void start() override { journal.push_back(label + ".start"); }
    void update() override { journal.push_back(label + ".update"); }
    void fixedUpdate() override { journal.push_back(label + ".fixed"); }
    void lateUpdate() override { journal.push_back(label + ".late"); }
    void onDisable() override { journal.push_back(label + ".disable"); }
    void onDestroy() override { journal.push_back(label + ".destroy"); }

    void Hit(glm::vec2 p) { lastPoint = p; ++hits; }
    void Ping() { ++hits; }
    void Damage(float amount) { lastFloat = amount; }
    void Tick() { journal.push_back(label + ".tick"); }
};

// Asks to be created before every other behaviour, as the level's controller does.
class EarlyProbe : public Probe {
public:
    // inherit carries over Probe's label field, which the first test sets on an EarlyProbe in its
    // JSON. The lower order wakes first, so b precedes a although a stands earlier in the scene.
    static void describe(ClassBuilder<EarlyProbe>& b) { b.inherit<Probe>().creationOrder(-100); }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SetUp runs before each test, so add() receives the same names again when several tests
        // share a process.
        classRegistry().add<Probe>("Probe");
        classRegistry().add<EarlyProbe>("EarlyProbe");
        journal.clear();
    }
    TestWorld world;

    // A scene file's worth of objects built and adopted together, as a load does.
    void loadScene(const std::string& json) {
        // The json is captured by copy because the manager keeps this builder and runs it at load
        // time.
        world.engine().scenes().add("Test", [json](Engine& e) {
            return e.loader().buildScene(e.scene(), nlohmann::json::parse(json), "test.json");
        });
        // A failed ASSERT returns from this helper only; the calling test carries on after it.
        ASSERT_TRUE(world.engine().scenes().loadNow("Test")) << world.engine().scenes().lastError();
    }
    // Keeps journal order. Callers start the suffix with a dot to match a hook on all labels, or
    // pass a whole entry to pick one probe.
    std::vector<std::string> entries(const std::string& suffix) {
        std::vector<std::string> out;
        for (auto& j : journal)
            if (j.ends_with(suffix)) out.push_back(j);
        return out;
    }
};

TEST_F(LifecycleTest, EveryAwakeRunsBeforeAnyStartAndEarlyClassesWakeFirst) {
    loadScene(R"({"objects": [
        {"name": "A", "components": [{"class": "Probe", "label": "a"}]},
        {"name": "B", "components": [{"class": "EarlyProbe", "label": "b"}],
         "children": [{"name": "C", "components": [{"class": "Probe", "label": "c"}]}]}]})");
    world.step();
    // Three probes with awake, enable and start each make nine entries. The range presumes the
    // journal already holds that many.
    const std::vector<std::string> firstFrame(journal.begin(), journal.begin() + 9);
    // Awake and enable come as a pair per object, while the starts wait until the last object has
    // woken.
    EXPECT_EQ(firstFrame, (std::vector<std::string>{"b.awake", "b.enable", "a.awake", "a.enable", "c.awake", "c.enable",
                                                    "b.start", "a.start", "c.start"}));
    // Then the frame's phases in order: physics step, update, late update.
    EXPECT_EQ(journal[9], "a.fixed");
    EXPECT_EQ(entries(".update").size(), 3u);
    // The physics phase above begins with a although b woke first, so a and c, not b, mark the
    // edges here: the last update must come before a's late update.
    auto firstLate = std::find(journal.begin(), journal.end(), "a.late");
    auto lastUpdate = std::find(journal.begin(), journal.end(), "c.update");
    EXPECT_LT(lastUpdate, firstLate);
}

TEST_F(LifecycleTest, InactiveObjectsWakeWhenActivatedAndDestroyWaitsForTheFrameEnd) {
    Object& parent = world.make("Parent");
    // Switched off before the child exists, so the probe is added beneath an inactive parent and
    // its hooks are held back.
    parent.setActive(false);
    Object& child = world.make("Child", &parent.transform());
    auto& probe = child.addComponent<Probe>();
    probe.label = "p";
    world.step();
    EXPECT_TRUE(journal.empty()) << "nothing runs under an inactive parent";

    parent.setActive(true);
    // Activation wakes the child within the call itself; only start is left for the next step.
    EXPECT_EQ(journal, (std::vector<std::string>{"p.awake", "p.enable"}));
    world.step();
    EXPECT_EQ(entries(".start").size(), 1u);

    journal.clear();
    world.scene().destroy(parent);
    EXPECT_TRUE(journal.empty()) << "destruction is deferred";
    // The destroyed mark reaches the children at once, while the destroy hook and the removal from
    // the scene wait for the step.
    EXPECT_TRUE(child.isDestroyed());
    world.step();
    EXPECT_EQ(entries(".destroy"), (std::vector<std::string>{"p.destroy"}));
    EXPECT_EQ(world.scene().find("Child"), nullptr);
}

TEST_F(LifecycleTest, MessagesAreSynchronousAndReachEveryReceiver) {
    Object& target = world.make("Target");
    auto& first = target.addComponent<Probe>();
    auto& second = target.addComponent<Probe>();
    Object& child = world.make("Child", &target.transform());
    auto& childProbe = child.addComponent<Probe>();

    // Both probes on the object have been called by the time this returns, and the result says
    // that the message was taken.
    EXPECT_TRUE(target.sendMessage("Hit", glm::vec2(1, 2)));
    EXPECT_EQ(first.hits, 1);
    EXPECT_EQ(second.hits, 1);
    EXPECT_EQ(first.lastPoint, glm::vec2(1, 2));
    EXPECT_EQ(childProbe.hits, 0) << "a plain message does not go to children";

    target.broadcastMessage("Ping");
    EXPECT_EQ(childProbe.hits, 1);

    target.sendMessage("Damage", 3);  // an int reaches a float operation
    EXPECT_FLOAT_EQ(first.lastFloat, 3.0f);
    EXPECT_FALSE(target.sendMessage("NoSuchOperation"));
    EXPECT_FALSE(target.sendMessage("Hit", std::string("wrong"))) << "a wrong argument type is refused";

    // Ping was accepted by these probes before, so the refusal here comes from the inactive state
    // alone.
    target.setActive(false);
    EXPECT_FALSE(target.sendMessage("Ping")) << "inactive objects receive nothing";
}

TEST_F(LifecycleTest, TimedCallsRunOnGameTimeAndStopWhilePaused) {
    Object& o = world.make("O");
    auto& probe = o.addComponent<Probe>();
    probe.label = "p";
    probe.invoke("Tick", 0.1f);
    // The first number is the delay to the first call, the second the interval between later ones.
    probe.invokeRepeating("Ping", 0.05f, 0.05f);
    EXPECT_TRUE(probe.isInvoking("Tick"));

    world.engine().time().setTimeScale(0.0f);
    // A step is 0.02 s, so 50 steps make one second, ten times the delay of Tick.
    world.step(50);
    EXPECT_TRUE(entries(".tick").empty()) << "a second of real time at time scale 0 is no game time";
    EXPECT_EQ(probe.hits, 0);

    world.engine().time().setTimeScale(1.0f);
    world.step(5);  // 0.1 s
    EXPECT_EQ(entries(".tick").size(), 1u);
    // A one-shot call is dropped from the pending list once it has run.
    EXPECT_FALSE(probe.isInvoking("Tick"));
    EXPECT_EQ(probe.hits, 2) << "at 0.05 and 0.1 s";

    probe.cancelInvoke("Ping");
    // Ten steps are 0.2 s, long enough for four more pings if the repeat were still pending.
    world.step(10);
    EXPECT_EQ(probe.hits, 2);
}

// Its routine passes through a timed wait, a nested routine that waits for frames, and a physics
// wait, logging after each so a test can see how far it got.
class Walker : public Behaviour {
public:
    static void describe(ClassBuilder<Walker>&) {}
    std::vector<std::string> log;
    Routine walk() {
        log.push_back("begin");
        co_await wait::seconds(0.1f);
        log.push_back("after 0.1 s");
        // The outer routine stays suspended until the inner one finishes, so "inner done" is
        // logged before "after inner".
        co_await inner();
        log.push_back("after inner");
        co_await wait::nextPhysicsStep();
        log.push_back("after step");
    }
    Routine inner() {
        co_await wait::frames(2);
        log.push_back("inner done");
    }
};

TEST_F(LifecycleTest, RoutinesResumeOnTheirWaitsAndDieWithTheirObject) {
    classRegistry().add<Walker>("Walker");
    Object& o = world.make("W");
    auto& walker = o.addComponent<Walker>();
    walker.startRoutine(walker.walk());
    EXPECT_EQ(walker.log, (std::vector<std::string>{"begin"})) << "runs at once up to its first wait";
    world.step(5);
    EXPECT_EQ(walker.log.back(), "after 0.1 s");
    // Three steps are enough for the two-frame wait inside inner() and the physics step after it.
    world.step(3);
    EXPECT_EQ(walker.log, (std::vector<std::string>{"begin", "after 0.1 s", "inner done", "after inner", "after step"}));

    // A routine stops when its object is deactivated and is freed with it.
    walker.log.clear();
    walker.startRoutine(walker.walk());
    o.setActive(false);
    // The routine was in its 0.1 s wait when the object went inactive. Twenty steps are 0.4 s, so
    // it would have logged more had it kept running.
    world.step(20);
    EXPECT_EQ(walker.log, (std::vector<std::string>{"begin"}));
    o.setActive(true);
    // A fresh routine is started and its object destroyed while it waits; the scheduler must end
    // up with none left.
    walker.startRoutine(walker.walk());
    world.scene().destroy(o);
    world.step(20);
    EXPECT_EQ(world.scene().scheduler().runningRoutines(), 0u);
}

TEST_F(LifecycleTest, SceneLoadsKeepPersistentObjectsAndFindScenesIgnoringCase) {
    auto& scenes = world.engine().scenes();
    scenes.add("Truc1", [](Engine& e) {
        return e.loader().buildScene(e.scene(), nlohmann::json::parse(R"({"objects": [{"name": "Level"}]})"), "t.json");
    });
    scenes.add("Select", [](Engine& e) {
        return e.loader().buildScene(e.scene(), nlohmann::json::parse(R"({"objects": [{"name": "Menu"}]})"), "s.json");
    });
    Object& keeper = world.make("Keeper");
    keeper.addComponent<Probe>().label = "keeper";
    keeper.setPersistent();
    ASSERT_TRUE(scenes.loadNow("truc1"));
    // The lookup ignores case, but the active name keeps the spelling given to add().
    EXPECT_EQ(scenes.activeName(), "Truc1");
    EXPECT_NE(world.scene().find("Level"), nullptr);

    scenes.load("Select");
    EXPECT_NE(world.scene().find("Level"), nullptr) << "the load waits for the end of the frame";
    world.step();
    EXPECT_EQ(world.scene().find("Level"), nullptr);
    EXPECT_NE(world.scene().find("Menu"), nullptr);
    // Compares addresses: the same object must survive both loads, not an equal one built anew.
    EXPECT_EQ(world.scene().find("Keeper"), &keeper);
    EXPECT_TRUE(entries("keeper.destroy").empty());

    // An unknown name is dropped at the end of the frame and the active scene stays as it was.
    scenes.load("NoSuchScene");
    world.step();
    EXPECT_EQ(scenes.activeName(), "Select");
}

}  // namespace
