/*
 * Checks the animator from controller JSON to its visible results: states, poses, blends and
 * events. Most tests define a controller in the world's cache through animate, advance simulated
 * time with step or run, then compare the current state, the transforms or the calls an EventLog
 * has recorded. Others feed in broken definitions and look for the place named in the error, or
 * load controllers from files and object data. Times are chosen to fall clearly before or after a
 * key, an exit point or an event, so the order of the run calls within a test matters.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerCache.h"
#include "engine/data/Files.h"
#include "engine/data/Loader.h"
#include "engine/render/SpriteRenderer.h"
#include "support/TestWorld.h"
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

using namespace engine;
using testing_support::TestWorld;

namespace {

// Writes down the animation events its object receives.
class EventLog : public Behaviour {
public:
    // Calls are kept in the order they arrive, with their argument in the text, so one comparison
    // checks order, count and payload together.
    std::vector<std::string> heard;

    static void describe(ClassBuilder<EventLog>& b) {
        // These names are what the "operation" fields in the clips refer to.
        b.operation("Step", &EventLog::Step).operation("ShowGhost", &EventLog::ShowGhost).operation("Say", &EventLog::Say);
    }
    void Step() { heard.push_back("Step"); }
    void ShowGhost(int i) { heard.push_back("ShowGhost " + std::to_string(i)); }
    void Say(std::string s) { heard.push_back("Say " + s); }
};

class AnimatorTest : public ::testing::Test {
protected:
    // The registered name lets object data ask for this class, as the tests that build a figure
    // from JSON do.
    void SetUp() override { classRegistry().add<EventLog>("AnimatorTestEventLog"); }

    // The test framework builds a new fixture for each test, so controllers and objects do not
    // carry over from one to the next.
    TestWorld world;

    // Defines the controller under the name first and then points a new animator at it, so the
    // definition is already in the cache when the animator looks for it. Parameters may be set on
    // the returned reference.
    Animator& animate(Object& o, const std::string& name, const std::string& json) {
        world.engine().service<AnimatorControllerCache>().define(name, json);
        auto& a = o.addComponent<Animator>();
        a.controller = name;
        return a;
    }
    // The local position is what a curve writes, so the parent's placement does not enter into it.
    float x(Object& o) { return o.transform().localPosition().x; }
};

// Locomotion the way the ninja's controller drives it.
const char* kLocomotion = R"({
  "parameters": [{"name": "HorizontalSpeed", "type": "float"}, {"name": "Grounded", "type": "bool", "default": true},
                 {"name": "Fi", "type": "trigger"}, {"name": "Combo", "type": "int"}],
  "defaultState": "Idle",
  "states": [
    {"name": "Idle", "transitions": [
      {"to": "Run", "conditions": [{"param": "HorizontalSpeed", "op": "Greater", "value": 0.1}]},
      {"to": "Fall", "conditions": [{"param": "Grounded", "op": "False"}]},
      {"to": "Throw", "conditions": [{"param": "Fi"}]},
      {"to": "Combo", "conditions": [{"param": "Combo", "op": "Equals", "value": 2}]}]},
    {"name": "Run", "transitions": [
      {"to": "Idle", "conditions": [{"param": "HorizontalSpeed", "op": "Less", "value": 0.1}]}]},
    {"name": "Fall", "transitions": [{"to": "Idle", "conditions": [{"param": "Grounded"}]}]},
    {"name": "Throw", "transitions": [{"to": "Throw2", "conditions": [{"param": "Fi"}]},
                                      {"to": "Idle", "conditions": [{"param": "Combo", "op": "Less", "value": 0}]}]},
    {"name": "Throw2"},
    {"name": "Combo"}
  ]})";

// Walks one animator through the locomotion graph. Each case starts in the state the previous one
// left, so the rows cannot be reordered or removed on their own.
TEST_F(AnimatorTest, ParametersDriveTransitionsAndATriggerIsSpentOnce) {
    Object& ninja = world.make("Ninja");
    Animator& a = animate(ninja, "locomotion", kLocomotion);
    world.step();
    ASSERT_EQ(a.currentState(), "Idle");

    struct Case {
        const char* what;
        std::function<void(Animator&)> act;
        const char* state;
    };
    // The numbers sit on both sides of the conditions: 3 is greater than 0.1 and starts Run, 0 is
    // less and returns to Idle. Combo has no transitions out, so play is needed to leave it, and
    // its parameter goes back to 0 or Idle would enter Combo again.
    const Case cases[] = {
        {"speed up", [](Animator& a) { a.setFloat("HorizontalSpeed", 3.0f); }, "Run"},
        {"slow down", [](Animator& a) { a.setFloat("HorizontalSpeed", 0.0f); }, "Idle"},
        {"leave the ground", [](Animator& a) { a.setBool("Grounded", false); }, "Fall"},
        {"land", [](Animator& a) { a.setBool("Grounded", true); }, "Idle"},
        {"wrong int", [](Animator& a) { a.setInt("Combo", 1); }, "Idle"},
        {"right int", [](Animator& a) { a.setInt("Combo", 2); }, "Combo"},
        {"back to idle", [](Animator& a) { a.play("Idle"); a.setInt("Combo", 0); }, "Idle"},
        // Idle -> Throw takes the trigger; Throw -> Throw2 must wait for a second one.
        {"throw", [](Animator& a) { a.setTrigger("Fi"); }, "Throw"},
        {"throw again", [](Animator& a) { a.setTrigger("Fi"); }, "Throw2"},
    };
    for (const auto& c : cases) {
        c.act(a);
        // Three frames, not one: if Idle to Throw left the trigger set, the extra frames would
        // carry on to Throw2 and the "throw" row would fail.
        world.step(3);
        EXPECT_EQ(a.currentState(), c.state) << c.what;
    }
    // The second trigger was spent on the way into Throw2.
    EXPECT_FALSE(a.getBool("Fi"));

    // A trigger nobody uses stays set until reset.
    a.setTrigger("Fi");
    // Throw2 has no transitions, so nothing here can consume the trigger.
    world.step(2);
    EXPECT_TRUE(a.getBool("Fi"));
    a.resetTrigger("Fi");
    EXPECT_FALSE(a.getBool("Fi"));
}

// Setting a parameter that does not exist, setting one through the wrong type and playing a
// missing state must leave the animator as it was, without an exception.
TEST_F(AnimatorTest, UnknownParametersAndStatesAreIgnored) {
    Object& ninja = world.make("Ninja");
    Animator& a = animate(ninja, "locomotion", kLocomotion);
    a.setFloat("NoSuchThing", 1.0f);
    a.setBool("HorizontalSpeed", true);  // wrong type
    a.play("NoSuchState");
    world.step(2);
    EXPECT_EQ(a.currentState(), "Idle");
    // The wrongly typed set must not arrive as 1, which is above the 0.1 threshold and would have
    // started Run as well.
    EXPECT_EQ(a.getFloat("HorizontalSpeed"), 0.0f);
    EXPECT_FALSE(a.hasParameter("NoSuchThing"));
}

// An exit time is a fraction of the clip's length. Hit may leave at 1.0 of 0.5 s, that is after
// 0.5 s; Cycle has an exit point 0.1 s into each 0.2 s loop. No default state is named, and the
// first one listed is expected to start.
TEST_F(AnimatorTest, ExitTimesWaitForTheClip) {
    Object& o = world.make("Trap");
    Animator& a = animate(o, "exit", R"({
      "parameters": [{"name": "Go", "type": "bool"}],
      "clips": {"half": {"length": 0.5}, "loop": {"length": 0.2, "loop": true}},
      "states": [
        {"name": "Hit", "clip": "half", "transitions": [{"to": "Cycle", "exitTime": 1.0}]},
        {"name": "Cycle", "clip": "loop", "transitions": [
          {"to": "Done", "exitTime": 0.5, "conditions": [{"param": "Go"}]}]},
        {"name": "Done"}
      ]})");
    world.run(0.4f);
    EXPECT_EQ(a.currentState(), "Hit");
    // The total is now 0.6 s, past the end of the 0.5 s clip, and this transition has no other
    // condition.
    world.run(0.2f);
    ASSERT_EQ(a.currentState(), "Cycle");

    // An exit time below one is met once per loop: a condition that turns true
    // after this loop's exit point waits for the next loop's.
    world.run(0.12f);  // past 0.5 of the first loop
    a.setBool("Go", true);
    world.step();
    EXPECT_EQ(a.currentState(), "Cycle");
    // 0.2 s is one full loop, so it crosses an exit point wherever in the loop it begins.
    world.run(0.2f);
    EXPECT_EQ(a.currentState(), "Done");
}

// Transitions from any state apply in whichever state is current. Dash keeps the default and may
// not enter itself again; Hurt sets canTransitionToSelf and may.
TEST_F(AnimatorTest, AnyStateTransitionsReachEveryStateButNotThemselvesByDefault) {
    Object& o = world.make("Ninja");
    Animator& a = animate(o, "any", R"({
      "parameters": [{"name": "Dash", "type": "trigger"}, {"name": "Hurt", "type": "trigger"}],
      "clips": {"second": {"length": 1.0}},
      "states": [{"name": "Idle"}, {"name": "Dash", "clip": "second"}, {"name": "Hurt", "clip": "second"}],
      "anyState": [{"to": "Dash", "conditions": [{"param": "Dash"}]},
                   {"to": "Hurt", "conditions": [{"param": "Hurt"}], "canTransitionToSelf": true}]})");
    a.setTrigger("Dash");
    world.step();
    ASSERT_EQ(a.currentState(), "Dash");
    // The clip lasts 1 s, so half of it is now played. A restart would put the normalized time
    // back near 0, which the 0.45 limit below tells apart.
    world.run(0.5f);
    a.setTrigger("Dash");
    world.step();
    EXPECT_EQ(a.currentState(), "Dash");
    EXPECT_GT(a.normalizedTime(), 0.45f) << "the dash did not restart";

    a.setTrigger("Hurt");
    world.run(0.3f);
    a.setTrigger("Hurt");  // allowed to restart itself
    world.step();
    EXPECT_EQ(a.currentState(), "Hurt");
    // About 0.3 of the clip had played before the second trigger, so a time this small can only
    // come from a restart.
    EXPECT_LT(a.normalizedTime(), 0.05f);
}

// A cut-out rig: the clip moves a part two levels down and flips its sprite.
TEST_F(AnimatorTest, ClipsPoseTheRigByPath) {
    Object& ninja = world.make("Ninja");
    Object& torso = world.make("Torso", &ninja.transform());
    Object& arm = world.make("ArmFront", &torso.transform());
    Object& shadow = world.make("Shadow", &ninja.transform());
    auto& sprite = arm.addComponent<SpriteRenderer>();
    // Paths lead from the animator's object down through child names, and a curve without a path
    // acts on that object itself. The numeric curves run from 0 to 1 s, which makes the expected
    // values below simple fractions; the sprite, the stepped rotation and the active flag change
    // at 0.5 s.
    Animator& a = animate(ninja, "rig", R"({
      "states": [{"name": "Swing", "clip": {"loop": false, "curves": [
        {"path": "Torso/ArmFront", "property": "position.x", "keys": [[0, 0], [1, 2]]},
        {"path": "Torso/ArmFront", "property": "sprite",
         "keys": [[0, "enemies/bee/wing_1"], [0.5, "enemies/bee/wing_2"]]},
        {"path": "Torso/ArmFront", "property": "color", "keys": [[0, [1, 1, 1, 1]], [1, [0, 0.5, 1, 0]]]},
        {"path": "Torso", "property": "rotation", "interpolation": "stepped", "keys": [[0, 0], [0.5, 90]]},
        {"path": "Shadow", "property": "active", "keys": [[0, true], [0.5, false]]},
        {"property": "scale", "keys": [[0, [1, 1]], [1, [-1, 3]]]}]}}]})");

    world.run(0.2f);
    // At 0.2 s, x has gone a fifth of the way from 0 to 2, giving 0.4, and alpha a fifth of the
    // way from 1 to 0, giving 0.8. The sprite, rotation and active flag still hold their first
    // key.
    EXPECT_NEAR(x(arm), 0.4f, 1e-4f);
    EXPECT_EQ(sprite.sprite().name(), "enemies/bee/wing_1");
    EXPECT_NEAR(sprite.color().a, 0.8f, 1e-4f);
    EXPECT_EQ(torso.transform().localRotation(), 0.0f);
    EXPECT_TRUE(shadow.activeSelf());

    world.run(0.4f);
    // At 0.6 s, x is 0.6 of 2, which is 1.2; green is 1 - 0.6 * 0.5 = 0.7; the y scale is 1 + 0.6
    // * 2 = 2.2. The keys at 0.5 s have all taken effect.
    EXPECT_NEAR(x(arm), 1.2f, 1e-4f);
    EXPECT_EQ(sprite.sprite().name(), "enemies/bee/wing_2");
    EXPECT_NEAR(sprite.color().g, 0.7f, 1e-4f);
    EXPECT_EQ(torso.transform().localRotation(), 90.0f);
    EXPECT_FALSE(shadow.activeSelf());
    EXPECT_NEAR(ninja.transform().localScale().y, 2.2f, 1e-4f);

    // Not looping: it holds its last frame.
    world.run(1.0f);
    EXPECT_NEAR(x(arm), 2.0f, 1e-4f);
    EXPECT_NEAR(ninja.transform().localScale().x, -1.0f, 1e-4f);
    // The time stops at exactly 1 rather than counting on past the end.
    EXPECT_EQ(a.normalizedTime(), 1.0f);
}

// Each state holds a constant pose, x = 0 or x = 10, so during the 0.2 s fade the position shows
// the blend weight directly.
TEST_F(AnimatorTest, CrossFadesBlendFromThePoseTheyStartFrom) {
    Object& o = world.make("Blade");
    Animator& a = animate(o, "fade", R"({
      "parameters": [{"name": "Go", "type": "trigger"}],
      "states": [
        {"name": "Low", "clip": {"curves": [{"property": "position.x", "keys": [[0, 0]]}]},
         "transitions": [{"to": "High", "duration": 0.2, "conditions": [{"param": "Go"}]}]},
        {"name": "High", "clip": {"curves": [{"property": "position.x", "keys": [[0, 10]]}]}}]})");
    world.step(2);
    a.setTrigger("Go");
    world.step();
    // The target counts as the current state from the moment the fade begins, not when it ends.
    EXPECT_EQ(a.currentState(), "High");
    EXPECT_TRUE(a.isInTransition());
    world.run(0.1f);
    // 0.1 s of a 0.2 s fade is half, so x is 0.5 * 10 = 5. The frame that took the transition adds
    // nothing to the fade, or the value would be past 5.
    EXPECT_NEAR(x(o), 5.0f, 1e-3f);
    // 0.1 + 0.12 = 0.22 s, just beyond the fade's end.
    world.run(0.12f);
    EXPECT_FALSE(a.isInTransition());
    EXPECT_NEAR(x(o), 10.0f, 1e-4f);
}

// Events belong to stretches of clip time, not to exact frames, so a long frame must still deliver
// what it jumped over. NobodyListens has no receiver here, and the exact lists below also show
// that it does not disturb the others.
TEST_F(AnimatorTest, EventsFireOncePerPassEvenWhenAFrameSkipsThem) {
    Object& o = world.make("Ninja");
    auto& log = o.addComponent<EventLog>();
    Animator& a = animate(o, "events", R"({
      "parameters": [{"name": "Loop", "type": "trigger"}],
      "states": [
        {"name": "Once", "clip": {"length": 0.3, "events": [
          {"time": 0.05, "operation": "ShowGhost", "int": 2}, {"time": 0.06, "operation": "Say", "string": "hi"},
          {"time": 0.3, "operation": "Step"}, {"time": 0.1, "operation": "NobodyListens", "float": 1.5}]},
         "transitions": [{"to": "Loop", "conditions": [{"param": "Loop"}]}]},
        {"name": "Loop", "clip": {"length": 0.2, "loop": true, "events": [{"time": 0, "operation": "Step"}]}}]})");

    // One long frame passes both early events; they come once, in time order.
    world.engine().frame(0.1f);
    // The frame goes from 0 to 0.1 s, over the events at 0.05 and 0.06; Step at 0.3 is still
    // ahead.
    EXPECT_EQ(log.heard, (std::vector<std::string>{"ShowGhost 2", "Say hi"}));
    world.run(0.3f);  // the end of the clip is passed too, and the held frame adds nothing
    EXPECT_EQ(log.heard, (std::vector<std::string>{"ShowGhost 2", "Say hi", "Step"}));

    log.heard.clear();
    a.setTrigger("Loop");
    world.step();
    world.run(0.5f);  // the loop starts at 0 and passes 0.2 and 0.4
    // Three passes in all: one on entry at 0, then one at each wrap, 0.2 and 0.4. The next would
    // be at 0.6, after the run has ended.
    EXPECT_EQ(log.heard, (std::vector<std::string>(3, "Step")));
}

// An event reaches its operation on the animator's object only; one that no
// component there has is refused with the object's data, or reported once when
// code binds the controller.
TEST_F(AnimatorTest, AnEventNoComponentReceivesIsAnErrorWhenTheControllerIsBound) {
    world.engine().service<AnimatorControllerCache>().define("typo", R"({
      "states": [{"name": "Run", "clip": {"length": 0.4, "events": [
        {"time": 0.1, "operation": "Step"}, {"time": 0.2, "operation": "Stepp"}]}}]})");
    // Building from object data must throw, and the message must lead to the mistake: source,
    // object, state, event and time.
    try {
        world.engine().loader().buildObject(world.scene(), nlohmann::json::parse(R"({"name": "Ninja", "components": [
            {"class": "Animator", "controller": "typo"}, {"class": "AnimatorTestEventLog"}]})"), "test.json");
        ADD_FAILURE() << "the event nobody receives was accepted";
    } catch (const DataError& e) {
        EXPECT_NE(std::string(e.what()).find("test.json: object 'Ninja': Animator: "), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("state 'Run': event 'Stepp' at 0.20 s: no component of 'Ninja' has an operation 'Stepp'"),
                  std::string::npos)
            << e.what();
    }

    // A sink that keeps the last 16 messages is added to the default logger to catch the report.
    // That logger is shared by the whole process, so the sink is taken off again before the
    // checks.
    auto sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(16);
    spdlog::default_logger()->sinks().push_back(sink);
    Object& o = world.make("Figure");
    // With this component Step has a receiver, which leaves Stepp as the only event to report.
    o.addComponent<EventLog>();
    o.addComponent<Animator>().controller = "typo";
    // Long enough to pass the event's time at 0.2 s, so a second report made when the event fires
    // would be counted too.
    world.run(0.5f);
    std::erase(spdlog::default_logger()->sinks(), sink);
    int reports = 0;
    for (const std::string& line : sink->last_formatted()) reports += line.find("event 'Stepp'") != std::string::npos;
    EXPECT_EQ(reports, 1) << "reported once, when bound";
}

// Three ways to stop time for an animator must give the same result: pose, clip time and state
// hold still, and playback goes on from the same point afterwards.
TEST_F(AnimatorTest, DisabledOrPausedAnimatorsFreeze) {
    struct Case {
        const char* what;
        std::function<void(TestWorld&, Animator&)> stop, resume;
    };
    const Case cases[] = {
        {"disabled", [](TestWorld&, Animator& a) { a.setEnabled(false); }, [](TestWorld&, Animator& a) { a.setEnabled(true); }},
        {"time scale 0", [](TestWorld& w, Animator&) { w.engine().time().setTimeScale(0.0f); },
         [](TestWorld& w, Animator&) { w.engine().time().setTimeScale(1.0f); }},
        {"object inactive", [](TestWorld&, Animator& a) { a.object().setActive(false); },
         [](TestWorld&, Animator& a) { a.object().setActive(true); }},
    };
    for (const auto& c : cases) {
        // Each case has its own world, so a changed time scale or a disabled object cannot reach
        // the next one.
        TestWorld w;
        w.engine().service<AnimatorControllerCache>().define("slide", R"({
          "parameters": [{"name": "Stop", "type": "trigger"}],
          "states": [{"name": "Slide", "clip": {"curves": [{"property": "position.x", "keys": [[0, 0], [1, 1]]}]},
                      "transitions": [{"to": "Still", "conditions": [{"param": "Stop"}]}]},
                     {"name": "Still"}]})");
        Object& root = w.scene().createObject("Root");
        Object& o = w.scene().createObject("Trap", &root.transform());
        auto& a = o.addComponent<Animator>();
        a.controller = "slide";
        w.run(0.3f);
        // The curve rises by 1 per second, so x equals the seconds played, here about 0.3.
        const float before = x(o);
        const float time = a.normalizedTime();
        c.stop(w, a);
        // A frozen animator must not take transitions either: with this trigger set, a running one
        // would move to Still.
        a.setTrigger("Stop");
        w.run(0.3f);
        EXPECT_EQ(x(o), before) << c.what;
        EXPECT_EQ(a.normalizedTime(), time) << c.what;
        EXPECT_EQ(a.currentState(), "Slide") << c.what;
        // The trigger has to go before resuming, or the first live frame would leave Slide and the
        // position would stop following the curve.
        a.resetTrigger("Stop");
        c.resume(w, a);
        w.run(0.2f);
        // Only the 0.2 s after resuming count, from about 0.3 to 0.5; the frozen 0.3 s must not be
        // caught up.
        EXPECT_NEAR(x(o), before + 0.2f, 1e-4f) << c.what;
    }
}

// Errors are meant to be read by whoever edits the JSON, so each case pairs a faulty definition
// with the fragments its message must contain. Other wording may change freely.
TEST_F(AnimatorTest, BadControllersNameTheFileThePlaceAndTheField) {
    struct Case {
        const char* json;
        std::vector<std::string> mentions;
    };
    // Positions in the messages count from 1: in the case with key times 0.5 and 0.2 the second
    // key breaks the order, so the text says 'keys' 2. A float ends near 3.4e38, which is why 1e39
    // is used as a value that is valid JSON but does not fit.
    const Case cases[] = {
        {R"({"states": []})", {"anim/bad.json", "'states'"}},
        {R"({"states": [{"name": "Idle", "transitions": [{"to": "Nowhere", "exitTime": 1}]}]})",
         {"state 'Idle'", "transition 1 (to 'Nowhere')", "'to'", "no state named 'Nowhere'"}},
        {R"({"parameters": [{"name": "Speed", "type": "float"}],
             "states": [{"name": "Idle", "transitions": [{"to": "Idle", "conditions": [{"param": "Speed", "op": "Equals", "value": 1}]}]}]})",
         {"condition 1", "'op'", "Greater, Less"}},
        {R"({"states": [{"name": "Run", "clip": {"curves": [{"path": "Arm", "property": "wobble", "keys": [[0, 1]]}]}}]})",
         {"state 'Run'", "clip", "curve 1", "'property'", "wobble"}},
        {R"({"clips": {"run": {"curves": [{"property": "rotation", "keys": [[0.5, 1], [0.2, 2]]}]}}, "states": [{"name": "Run", "clip": "run"}]})",
         {"clip 'run'", "curve 1", "'keys' 2", "increase"}},
        {R"({"states": [{"name": "Run", "clip": {"length": 0.2, "events": [{"time": 0.5, "operation": "Step"}]}}]})",
         {"state 'Run'", "Step", "past the clip's length"}},
        {R"({"states": [{"name": "Run", "clip": "nowhere"}]})", {"state 'Run'", "'clip'", "anim/clips/nowhere.json"}},
        {R"({"states": [{"name": "Run", "sped": 2}]})", {"state 1", "unknown field 'sped'"}},
        {R"({"states": [{"name": "Run", "transitions": [{"to": "Run"}]}]})", {"conditions or an exit time"}},
        {R"({"states": [)", {"anim/bad.json", "not valid JSON"}},
        // Numbers past a float's range, or absurd for a clip, are refused rather than becoming infinite.
        {R"({"states": [{"name": "Run", "clip": {"length": 1e39, "curves": [{"property": "rotation", "keys": [[0, 1], [1, 2]]}]}}]})",
         {"state 'Run'", "clip", "'length'", "1e+39"}},
        {R"({"states": [{"name": "Run", "clip": {"curves": [{"property": "rotation", "keys": [[0, 1], [1e39, 2]]}]}}]})",
         {"curve 1", "'keys' 2", "1e+39"}},
        {R"({"states": [{"name": "Run", "clip": {"curves": [{"property": "position", "keys": [[0, [1, -1e300]]]}]}}]})",
         {"curve 1", "'keys' 1", "-1e+300"}},
        {R"({"states": [{"name": "Run", "speed": 1e39}]})", {"state 'Run'", "'speed'"}},
        {R"({"states": [{"name": "Run", "clip": {"events": [{"time": 1e39, "operation": "Step"}]}}]})",
         {"event 1", "'time'", "1e+39"}},
    };
    auto& cache = world.engine().service<AnimatorControllerCache>();
    for (const auto& c : cases) {
        try {
            // The definition is checked at once, with no animator or frame involved. The name
            // "bad" is what makes messages speak of anim/bad.json.
            cache.define("bad", c.json);
            // This does not throw, so a definition wrongly accepted is recorded and the remaining
            // cases still run.
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const DataError& e) {
            for (const auto& m : c.mentions) EXPECT_NE(std::string(e.what()).find(m), std::string::npos) << e.what() << "\nlacks: " << m;
        }
    }
}

// A time that is not a number holds the first key instead of reading past the last.
TEST(AnimationCurveTest, ATimeThatIsNotANumberHoldsAKey) {
    // Comparisons with a value that is not a number are false, so a key search can run off the end
    // unless the case is handled. Both the stepped and the interpolated mode are tried.
    AnimationCurve curve;
    curve.times = {0.0f, 1.0f, 2.0f};
    curve.values = {5.0f, 6.0f, 7.0f};
    for (bool stepped : {false, true}) {
        curve.stepped = stepped;
        EXPECT_EQ(curve.sample(std::nanf("")), 5.0f);
        // Infinite times clamp like any time outside the keys: 7 is the last value, 5 the first.
        EXPECT_EQ(curve.sample(INFINITY), 7.0f);
        EXPECT_EQ(curve.sample(-INFINITY), 5.0f);
    }
}

// Controllers and shared clips come through the file layer; a missing or bad
// file leaves the animator inert.
TEST_F(AnimatorTest, ControllersAndSharedClipsLoadFromTheAssets) {
    const auto root = testing_support::makeTempDir("inkblade-anim");
    std::filesystem::create_directories(root / "anim" / "clips");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before anything reads it. Its clip is named by a string, which refers to a file in
    // anim/clips.
    std::ofstream(root / "anim" / "walker.json") << R"({"states": [{"name": "Walk", "clip": "walk"}]})";
    // Valid JSON with a clip of the wrong type, so this one fails in the checks and not in the
    // parser.
    std::ofstream(root / "anim" / "broken.json") << R"({"states": [{"name": "Walk", "clip": 3}]})";
    std::ofstream(root / "anim" / "clips" / "walk.json")
        << R"({"loop": true, "curves": [{"property": "position.y", "keys": [[0, 0], [1, 1]]}]})";
    // The assets root is global to the process, so it is remembered here and put back once the
    // frames have run.
    const std::string previousRoot = files::assetsRoot();
    files::setAssetsRoot(root.string());

    Object& walker = world.make("Walker");
    auto& a = walker.addComponent<Animator>();
    a.controller = "walker";
    std::vector<Animator*> inert;
    for (const char* name : {"missing", "broken"}) {
        inert.push_back(&world.make(name).addComponent<Animator>());
        inert.back()->controller = name;
    }
    world.run(0.5f);
    files::setAssetsRoot(previousRoot);
    std::filesystem::remove_all(root);

    EXPECT_EQ(a.currentState(), "Walk");
    // The shared clip raises y by 1 per second, so 0.5 s of play gives 0.5.
    EXPECT_NEAR(walker.transform().localPosition().y, 0.5f, 1e-4f);
    for (Animator* i : inert) {
        // An animator without a usable controller must still accept calls; its state name stays
        // empty.
        i->setFloat("Anything", 1.0f);
        EXPECT_EQ(i->currentState(), "") << i->controller;
    }
}

// The example controller on a figure built from object data, as a scene would.
TEST_F(AnimatorTest, TheExampleNinjaControllerRunsOnAFigureFromData) {
    // Uses a controller from the game's own assets, so a change to examples/ninja can break this
    // test. The child names supply the parts of the figure.
    auto staged = world.engine().loader().buildObject(world.scene(), nlohmann::json::parse(R"({
      "name": "Ninja",
      "components": [{"class": "Animator", "controller": "examples/ninja", "speed": 1.0}, {"class": "AnimatorTestEventLog"}],
      "children": [{"name": "torso", "children": [
        {"name": "upper_leg_front"}, {"name": "upper_leg_back"}, {"name": "upper_arm_front"}]}]})"),
                                                      "test.json");
    // The reference is taken before adopt moves the list into the scene; the objects are held by
    // pointer, so it stays valid after the move.
    Object& ninja = *staged.front();
    world.scene().adopt(std::move(staged));
    auto& a = *ninja.getComponent<Animator>();
    auto& log = *ninja.getComponent<EventLog>();
    world.step();
    ASSERT_EQ(a.currentState(), "Idle");
    a.setFloat("HorizontalSpeed", 4.0f);
    world.run(0.3f);
    EXPECT_EQ(a.currentState(), "Run");
    EXPECT_FALSE(log.heard.empty()) << "the run's foot steps";
    log.heard.clear();
    a.setTrigger("Dash");
    a.setBool("Dashing", true);
    world.run(0.3f);
    EXPECT_EQ(a.currentState(), "Dash");
    // Foot steps from the run may still arrive before the dash begins, so they are removed and
    // only the ghosts are compared, in order and with their numbers.
    std::erase(log.heard, "Step");
    EXPECT_EQ(log.heard, (std::vector<std::string>{"ShowGhost 0", "ShowGhost 1", "ShowGhost 2"}));
}

}  // namespace
