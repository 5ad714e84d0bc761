/*
 * Drives buttons and a slider with injected touches and checks which bound operations they call,
 * in what order and with what argument. A test loads an interface from JSON, injects a touch phase
 * at a point computed from the element's laid-out rectangle, and steps the world so that the
 * interface takes it up. The bindings end in a receiver component that appends a line to one
 * shared list, and the tests compare that list with what they expect. The list is emptied before a
 * test starts, and again inside a test where a new stretch of input begins.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Loader.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSlider.h"
#include "support/TestWorld.h"
#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

using namespace engine;
using testing_support::TestWorld;

namespace {

// Shared by the receivers and the tests, since the loader creates the receiver and a test holds no
// handle to it. Entries stay in call order, which the comparisons rely on.
std::vector<std::string> heard;

// What the bound operations reach: each writes what it got.
class UiTestReceiver : public Behaviour {
public:
    static void describe(ClassBuilder<UiTestReceiver>& b) {
        // The strings are what a binding's "operation" names. Operations with a float parameter
        // take it from the binding's "argument" (FiGPress) or from the slider's new value
        // (Volume); the others take nothing, so one slider event can call both Volume and
        // AudioChange.
        b.operation("Button_Left_press", &UiTestReceiver::leftPress)
            .operation("Button_Left_release", &UiTestReceiver::leftRelease)
            .operation("Button_Jump_press", &UiTestReceiver::jumpPress)
            .operation("Button_Jump_release", &UiTestReceiver::jumpRelease)
            .operation("Pause", &UiTestReceiver::pause)
            .operation("FiGPress", &UiTestReceiver::hold)
            .operation("AudioChange", &UiTestReceiver::audioChange)
            .operation("Volume", &UiTestReceiver::volume);
    }
    void leftPress() { heard.push_back("left press"); }
    void leftRelease() { heard.push_back("left release"); }
    void jumpPress() { heard.push_back("jump press"); }
    void jumpRelease() { heard.push_back("jump release"); }
    void pause() { heard.push_back("pause"); }
    // Written in whole tenths, so the argument 3.0 is heard as "hold 30".
    void hold(float seconds) { heard.push_back("hold " + std::to_string(int(seconds * 10))); }
    void audioChange() { heard.push_back("audio"); }
    // Rounded rather than cut off, so a touch position that gives a value a hair under 0.25 is
    // still heard as 25.
    void volume(float v) { heard.push_back("volume " + std::to_string(int(std::lround(v * 100)))); }
};

// An interface as a level file has it: a movement pad button bottom-left, a
// jump button bottom-right, a pause button top-right, a volume slider.
const char* kHud = R"({"objects": [
  {"name": "Ninja", "components": [{"class": "UiTestReceiver"}]},
  {"name": "PlayCanvas", "components": [{"class": "Canvas", "referenceResolution": [1920, 1080]}], "children": [
    {"name": "Left", "components": [
      {"class": "UiRect", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "position": [40, 40], "size": [300, 300]},
      {"class": "UiImage"},
      {"class": "UiButton", "colorOn": "#ffffff", "colorOff": "#808080",
       "onPress": [{"target": "Ninja", "operation": "Button_Left_press"}],
       "onRelease": [{"target": "Ninja", "operation": "Button_Left_release"}]}]},
    {"name": "Jump", "components": [
      {"class": "UiRect", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0], "position": [-40, 40], "size": [300, 300]},
      {"class": "UiButton",
       "onPress": [{"target": "Ninja", "operation": "Button_Jump_press"}, {"target": "Ninja", "operation": "FiGPress", "argument": 3.0}],
       "onRelease": [{"target": "Ninja", "operation": "Button_Jump_release"}]}]},
    {"name": "PauseButton", "components": [
      {"class": "UiRect", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "position": [-30, -30], "size": [150, 150]},
      {"class": "UiButton", "onClick": [{"target": "Ninja", "operation": "Pause"}]}]},
    {"name": "Volume", "components": [
      {"class": "UiRect", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "position": [0, 0], "size": [800, 60]},
      {"class": "UiSlider", "value": 1.0, "fillImage": "PlayCanvas/Volume/Fill",
       "onValueChanged": [{"target": "Ninja", "operation": "Volume"}, {"target": "Ninja", "operation": "AudioChange"}]}],
     "children": [{"name": "Fill", "components": [
       {"class": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
       {"class": "UiImage", "fillMethod": "Horizontal", "fillOrigin": "Left"}]}]}
  ]}]})";

class UiButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before load, because the JSON refers to the receiver by this class name.
        classRegistry().add<UiTestReceiver>("UiTestReceiver");
        heard.clear();
    }
    void load(const std::string& json) {
        // If buildScene throws, adopt and the step are not reached. The step after adopting gives
        // the new objects one update before a test touches them.
        auto staged = world.engine().loader().buildScene(world.scene(), nlohmann::json::parse(json), "hud.json");
        world.scene().adopt(std::move(staged));
        world.step();
    }
    // The path must name an object in the scene, as the result of find is dereferenced at once.
    Object& object(const std::string& path) { return *world.scene().find(path); }
    // The screen point at fractions of an element's rectangle (0.5, 0.5: its centre).
    glm::vec2 at(const std::string& path, glm::vec2 f = glm::vec2(0.5f)) {
        // The frame is asked for again on each call, so the point follows the current layout.
        const ScreenRect r = object(path).getComponent<UiRect>()->frame(screen()).screenBounds();
        // Fractions count up from the bottom while screen y grows downward, hence 1 - f.y. The
        // fractions {0.9, 0.1} give a point 90% across and 90% of the way down.
        return r.origin + glm::vec2(f.x, 1.0f - f.y) * r.size;
    }
    glm::vec2 screen() { return Renderer::screenSizeOf(world.engine()); }
    void touch(int index, glm::vec2 p, TouchPhase phase) { world.engine().service<Input>().injectTouch(index, p.x, p.y, phase); }
    UiButton& button(const std::string& path) { return *object(path).getComponent<UiButton>(); }

    TestWorld world;
};

TEST_F(UiButtonTest, APressReleasedInsideClicksAndReleasedOutsideDoesNot) {
    load(kHud);
    touch(0, at("PlayCanvas/PauseButton"), TouchPhase::Began);
    world.step();
    EXPECT_TRUE(button("PlayCanvas/PauseButton").pressed());
    EXPECT_TRUE(heard.empty()) << "the pause button reacts to clicks only";
    // A different point from the press, yet still inside the button: a click needs the release to
    // be within the rectangle, not at the same spot.
    touch(0, at("PlayCanvas/PauseButton", {0.9f, 0.1f}), TouchPhase::Ended);
    world.step();
    EXPECT_EQ(heard, (std::vector<std::string>{"pause"}));

    heard.clear();
    touch(0, at("PlayCanvas/PauseButton"), TouchPhase::Began);
    world.step();
    // The finger goes to the middle of the slider, which would report "volume 50" if it took the
    // touch over. The empty list below therefore also shows that a touch stays with the element it
    // began on.
    touch(0, at("PlayCanvas/Volume"), TouchPhase::Moved);
    world.step();
    touch(0, at("PlayCanvas/Volume"), TouchPhase::Ended);
    world.step();
    EXPECT_TRUE(heard.empty()) << "dragged off the button before letting go";
    EXPECT_FALSE(button("PlayCanvas/PauseButton").pressed());

    // A touch that begins elsewhere and slides onto a button presses nothing.
    touch(0, at("PlayCanvas/Volume", {0.5f, 3.0f}), TouchPhase::Began);
    // A vertical fraction of 3.0 lies two bar heights above the slider's top edge, so this touch
    // began clear of the slider too.
    world.step();
    touch(0, at("PlayCanvas/PauseButton"), TouchPhase::Moved);
    world.step();
    touch(0, at("PlayCanvas/PauseButton"), TouchPhase::Ended);
    world.step();
    EXPECT_TRUE(heard.empty());
}

TEST_F(UiButtonTest, EachButtonFollowsItsOwnTouchSoThePadAndJumpWorkTogether) {
    load(kHud);
    touch(0, at("PlayCanvas/Left"), TouchPhase::Began);
    world.step();
    touch(1, at("PlayCanvas/Jump"), TouchPhase::Began);
    world.step();
    // Bindings of one event run in the order the JSON lists them: the jump press first, then
    // FiGPress with its argument.
    EXPECT_EQ(heard, (std::vector<std::string>{"left press", "jump press", "hold 30"}));
    EXPECT_EQ(button("PlayCanvas/Left").pressedBy(), 0);
    EXPECT_EQ(button("PlayCanvas/Jump").pressedBy(), 1);

    // A second finger on a held button does not press it again.
    touch(2, at("PlayCanvas/Left", {0.2f, 0.2f}), TouchPhase::Began);
    world.step();
    touch(2, at("PlayCanvas/Left", {0.2f, 0.2f}), TouchPhase::Ended);
    world.step();
    // Neither the press nor the release of the second finger added an entry, so the button still
    // belongs to touch 0.
    EXPECT_EQ(heard.size(), 3u);

    touch(1, at("PlayCanvas/Jump"), TouchPhase::Ended);
    world.step();
    EXPECT_EQ(heard.back(), "jump release");
    EXPECT_TRUE(button("PlayCanvas/Left").pressed()) << "the pad is still held by the first finger";
    // A cancelled touch runs onRelease just as a lifted one does; otherwise the pad would stay
    // held.
    touch(0, at("PlayCanvas/Left"), TouchPhase::Cancelled);
    world.step();
    EXPECT_EQ(heard.back(), "left release");
}

TEST_F(UiButtonTest, PressedTintHidingAndInteractableRules) {
    load(kHud);
    Object& left = object("PlayCanvas/Left");
    // Taken while the button is still shown, for the touch that ends at this point after it has
    // been hidden.
    const glm::vec2 leftCentre = at("PlayCanvas/Left");
    auto* image = left.getComponent<UiImage>();
    // The hex pair 80 is 128, so each colour channel is 128 / 255.
    EXPECT_EQ(image->tint(), (Color{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1})) << "colorOff at rest";
    touch(0, at("PlayCanvas/Left"), TouchPhase::Began);
    world.step();
    EXPECT_EQ(image->tint(), Color::white()) << "colorOn while held";

    // Hiding the controls while held lets go, so the ninja does not run on.
    left.setActive(false);
    // Checked without a step in between: setActive(false) itself runs onRelease before it returns.
    EXPECT_EQ(heard, (std::vector<std::string>{"left press", "left release"}));
    touch(0, leftCentre, TouchPhase::Ended);
    world.step();
    // The finger lifting later must not cause a second release.
    EXPECT_EQ(heard.size(), 2u);

    left.setActive(true);
    button("PlayCanvas/Left").setInteractable(false);
    touch(0, at("PlayCanvas/Left"), TouchPhase::Began);
    world.step();
    EXPECT_EQ(heard.size(), 2u) << "not interactable";
    EXPECT_TRUE(world.scene().system<Ui>().touchOnUi(0)) << "but it still keeps the touch from the world";
    EXPECT_TRUE(world.scene().system<Ui>().isPointerOverUi(at("PlayCanvas/Left")));
    // Counts as open screen: the slider's bar is 60 reference px high around the centre and the
    // buttons sit in the corners.
    EXPECT_FALSE(world.scene().system<Ui>().isPointerOverUi(screen() * 0.5f + glm::vec2(0, 200)));
}

TEST_F(UiButtonTest, ASliderFollowsItsTouchAndReportsEveryNewValue) {
    load(kHud);
    auto& slider = *object("PlayCanvas/Volume").getComponent<UiSlider>();
    // The value jumps to the touched place at once, so the press alone reports 0.25. Touch index 3
    // shows that the slider is not tied to the first finger.
    touch(3, at("PlayCanvas/Volume", {0.25f, 0.5f}), TouchPhase::Began);
    world.step();
    touch(3, at("PlayCanvas/Volume", {1.5f, 2.0f}), TouchPhase::Moved);  // past the end, off the bar
    world.step();
    touch(3, at("PlayCanvas/Volume", {1.5f, 2.0f}), TouchPhase::Ended);
    world.step();
    EXPECT_FLOAT_EQ(slider.value(), 1.0f);
    // The move to 1.5 is clamped to 1 and reported once. The release at the same place changes
    // nothing, so there is no third pair.
    EXPECT_EQ(heard, (std::vector<std::string>{"volume 25", "audio", "volume 100", "audio"}));
    EXPECT_FLOAT_EQ(object("PlayCanvas/Volume/Fill").getComponent<UiImage>()->fillAmount(), 1.0f);

    heard.clear();
    // The fill image still has to follow, though no binding is called.
    slider.setValueWithoutNotify(0.4f);
    EXPECT_TRUE(heard.empty());
    EXPECT_FLOAT_EQ(object("PlayCanvas/Volume/Fill").getComponent<UiImage>()->fillAmount(), 0.4f);
}

TEST_F(UiButtonTest, BindingsToMissingOperationsOrTargetsAreReported) {
    // Puts one binding into the onClick list of a minimal interface, so a refusal can only come
    // from that binding.
    auto loadButton = [&](const std::string& binding) {
        const std::string json = R"({"objects": [{"name": "Ninja", "components": [{"class": "UiTestReceiver"}]},
            {"name": "C", "components": [{"class": "Canvas"}], "children": [{"name": "B", "components": [
              {"class": "UiRect"}, {"class": "UiButton", "onClick": [)" + binding + "]}]}]}]}";
        load(json);
    };
    try {
        loadButton(R"({"target": "Ninja", "operation": "Button_Dash_press"})");
        FAIL() << "an operation nobody has is refused";
    } catch (const DataError& e) {
        EXPECT_NE(std::string(e.what()).find("Button_Dash_press"), std::string::npos) << e.what();
    }
    // Refused while loading, not at the first click: an argument that does not fit the float
    // parameter, a target that is not there, and a binding with no operation.
    EXPECT_THROW(loadButton(R"({"target": "Ninja", "operation": "Volume", "argument": "loud"})"), DataError);
    EXPECT_THROW(loadButton(R"({"target": "Nobody", "operation": "Pause"})"), DataError);
    EXPECT_THROW(loadButton(R"({"target": "Ninja"})"), DataError);

    // A target that is gone by the time of the click is logged, and the game goes on.
    auto sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(16);
    // The default logger is shared by the whole process, so the sink is taken out again below
    // before the checks run. The local shared pointer keeps it readable after that.
    spdlog::default_logger()->sinks().push_back(sink);
    loadButton(R"({"target": "Ninja", "operation": "Pause"})");
    world.scene().destroy(*world.scene().find("Ninja"));
    world.step();
    touch(0, at("C/B"), TouchPhase::Began);
    world.step();
    touch(0, at("C/B"), TouchPhase::Ended);
    world.step();
    std::erase(spdlog::default_logger()->sinks(), sink);
    bool reported = false;
    // The sink holds the last 16 messages; one that names the operation is enough.
    for (auto& line : sink->last_formatted()) reported |= line.find("Pause") != std::string::npos;
    EXPECT_TRUE(reported);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
