/*
 * Feeds hand-made SDL events straight to the Input service and checks what the game sees on the
 * following frames. Events sent between frames take effect at the next world.step(), which also
 * moves each edge and touch phase on, so the tests alternate between sending and stepping. Keys,
 * mouse, fingers and controllers are covered in turn, along with the named controls that keys and
 * controllers share. The last tests read the binding table that connects them, both as shipped and
 * with faulty entries.
 */
#include "engine/data/DataError.h"
#include "engine/data/Files.h"
#include "engine/input/Input.h"
#include "support/TestWorld.h"
#include <gtest/gtest.h>

using namespace engine;
using testing_support::TestWorld;

namespace {

// Like the other builders here, this starts from a zeroed event and sets only the fields a test
// needs.
SDL_Event keyEvent(SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    return e;
}

SDL_Event mouseButtonEvent(int x, int y, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotionEvent(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window, from 0 to 1, not in pixels.
SDL_Event fingerEvent(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event buttonEvent(SDL_JoystickID pad, SDL_GameControllerButton button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = pad;
    e.cbutton.button = Uint8(button);
    e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

// Stick values run from -32768 to 32767, with 0 at the centre and negative to the left on the X
// axis.
SDL_Event axisEvent(SDL_JoystickID pad, SDL_GameControllerAxis axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = pad;
    e.caxis.axis = Uint8(axis);
    e.caxis.value = value;
    return e;
}

// What one frame showed for a key or control: went down, held, went up.
struct Edges {
    // The order matters, since the tests write these as bare {down, held, up} lists.
    bool down, held, up;
    bool operator==(const Edges&) const = default;
};
// Lets gtest print readable edges when a comparison fails.
std::ostream& operator<<(std::ostream& o, const Edges& e) {
    return o << "{down " << e.down << ", held " << e.held << ", up " << e.up << "}";
}

class InputTest : public ::testing::Test {
protected:
    TestWorld world;
    // Must stay below world: members are initialised in the order they are declared, and this one
    // takes its service from the world.
    Input& input = world.engine().service<Input>();

    // Goes directly to Input, past SDL's event queue, so nothing has to be polled.
    void send(const SDL_Event& e) { input.handleEvent(e); }
    Edges keyEdges(const std::string& k) const { return {input.keyDown(k), input.key(k), input.keyUp(k)}; }
    Edges controlEdges(const std::string& c) const {
        return {input.controlDown(c), input.control(c), input.controlUp(c)};
    }
};

TEST_F(InputTest, KeyEdgesLastOneFrameEach) {
    send(keyEvent(SDLK_SPACE, true));
    EXPECT_EQ(keyEdges("space"), (Edges{false, false, false})) << "nothing changes before the next frame";
    world.step();
    EXPECT_EQ(keyEdges("space"), (Edges{true, true, false}));
    EXPECT_EQ(keyEdges("Space"), (Edges{true, true, false})) << "names are SDL's, in any case";
    send(keyEvent(SDLK_SPACE, true));  // a repeat while held
    world.step();
    // The repeated key-down does not produce a second down edge, because the key was already held.
    EXPECT_EQ(keyEdges("space"), (Edges{false, true, false}));
    send(keyEvent(SDLK_SPACE, false));
    world.step();
    EXPECT_EQ(keyEdges("space"), (Edges{false, false, true}));
    world.step();
    EXPECT_EQ(keyEdges("space"), (Edges{false, false, false}));
    // An unknown key name reads as not pressed and raises no error.
    EXPECT_FALSE(input.key("no such key"));
}

TEST_F(InputTest, TapWithinOneFrameIsStillSeen) {
    send(keyEvent(SDLK_F11, true));
    // Both events arrive before one frame. The press is shown first and the release is put off to
    // the next frame, so code that looks once a frame cannot miss the tap.
    send(keyEvent(SDLK_F11, false));
    world.step();
    EXPECT_EQ(keyEdges("f11"), (Edges{true, true, false}));
    world.step();
    EXPECT_EQ(keyEdges("f11"), (Edges{false, false, true}));
}

TEST_F(InputTest, ControlHeldByEitherOfTwoKeys) {
    send(keyEvent(SDLK_LEFT, true));
    world.step();
    EXPECT_EQ(controlEdges("left"), (Edges{true, true, false}));
    send(keyEvent(SDLK_a, true));
    world.step();
    // A control's edges follow the state of all its keys together: down when the first is pressed,
    // up when the last is let go.
    EXPECT_EQ(controlEdges("left"), (Edges{false, true, false})) << "a second key does not press again";
    send(keyEvent(SDLK_LEFT, false));
    world.step();
    EXPECT_EQ(controlEdges("left"), (Edges{false, true, false})) << "still held by 'a'";
    send(keyEvent(SDLK_a, false));
    world.step();
    EXPECT_EQ(controlEdges("left"), (Edges{false, false, true}));
    EXPECT_FALSE(input.control("right"));
    EXPECT_EQ(input.lastDevice(), InputDevice::Keyboard);
}

TEST_F(InputTest, MouseStandsInForTouchZero) {
    // Returns a copy, and an empty Touch when there is none, so a wrong count is reported without
    // reading past the list.
    auto only = [&]() -> Touch {
        EXPECT_EQ(input.touchCount(), 1);
        return input.touchCount() ? input.touch(0) : Touch{};
    };
    send(mouseButtonEvent(100, 200, true));
    world.step();
    EXPECT_TRUE(input.mouseButtonDown(MouseButton::Left));
    Touch t = only();
    EXPECT_EQ(t.index, 0);
    EXPECT_EQ(t.phase, TouchPhase::Began);
    EXPECT_EQ(t.position, glm::vec2(100, 200));

    world.step();
    // With no event in between, a held touch stays in the list and turns from Began to Stationary.
    EXPECT_EQ(only().phase, TouchPhase::Stationary);

    send(mouseMotionEvent(130, 190));
    world.step();
    t = only();
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    EXPECT_EQ(t.position, glm::vec2(130, 190));
    // The change since the last position: 130 - 100 = 30 and 190 - 200 = -10.
    EXPECT_EQ(t.delta, glm::vec2(30, -10));
    EXPECT_EQ(input.mousePosition(), glm::vec2(130, 190));

    send(mouseButtonEvent(130, 190, false));
    world.step();
    EXPECT_EQ(only().phase, TouchPhase::Ended);
    EXPECT_TRUE(input.mouseButtonUp(MouseButton::Left));
    world.step();
    // An ended touch is listed for one frame only.
    EXPECT_EQ(input.touchCount(), 0);

    send(mouseMotionEvent(150, 150));  // moving without the button is no touch
    world.step();
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_EQ(input.lastDevice(), InputDevice::Mouse);
}

TEST_F(InputTest, FingersGetStableIndicesAndPixelPositions) {
    // Sets the scale for the fractions: (0.5, 0.5) becomes (500, 250) and (0.1, 0.2) becomes (100,
    // 100).
    input.setScreenSize(1000, 500);
    send(fingerEvent(SDL_FINGERDOWN, 41, 0.5f, 0.5f));
    send(fingerEvent(SDL_FINGERDOWN, 42, 0.1f, 0.2f));
    world.step();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.touch(0).index, 0);
    EXPECT_EQ(input.touch(0).position, glm::vec2(500, 250));
    EXPECT_EQ(input.touch(1).index, 1);
    EXPECT_EQ(input.touch(1).position, glm::vec2(100, 100));
    EXPECT_EQ(input.lastDevice(), InputDevice::Touch);

    // The first finger lifts: shown Ended once, then its index is free again.
    send(fingerEvent(SDL_FINGERUP, 41, 0.5f, 0.5f));
    send(mouseButtonEvent(5, 5, true));  // a mouse never adds a touch while fingers are down
    world.step();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.touch(1).phase, TouchPhase::Stationary);
    world.step();
    ASSERT_EQ(input.touchCount(), 1);
    // The argument of touch() is a place in the current list, while index is the number the finger
    // keeps. Finger 42 moves up to place 0 here but is still index 1.
    EXPECT_EQ(input.touch(0).index, 1);

    // A new finger takes the free index 0; a tap inside one frame still shows both ends.
    send(fingerEvent(SDL_FINGERDOWN, 43, 0.2f, 0.2f));
    send(fingerEvent(SDL_FINGERUP, 43, 0.2f, 0.2f));
    world.step();
    ASSERT_EQ(input.touchCount(), 2);
    // The list is in order of index, so the new finger 43 comes before the older finger 42.
    EXPECT_EQ(input.touch(0).index, 0);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Began);
    world.step();
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Ended);

    // Losing focus cancels what is still down.
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    send(focus);
    world.step();
    // Finger 43's touch has had its Ended frame and is gone, which leaves only finger 42 to be
    // cancelled.
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).index, 1);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Cancelled);
    world.step();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputTest, InjectedTouchKeepsItsIndex) {
    input.injectTouch(3, 10, 20, TouchPhase::Began);
    world.step();
    ASSERT_EQ(input.touchCount(), 1);
    // The chosen index is kept even though this is the only touch: it is at place 0 with index 3.
    EXPECT_EQ(input.touch(0).index, 3);
    input.injectTouch(3, 15, 20, TouchPhase::Moved);
    world.step();
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Moved);
    input.injectTouch(3, 15, 20, TouchPhase::Ended);
    world.step();
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Ended);
}

TEST_F(InputTest, ControllerButtonsAndStickMapToControls) {
    // The events alone are enough; no controller is opened under this id.
    const SDL_JoystickID pad = 7;
    struct Case {
        const char* what;
        SDL_Event press, release;
        const char* control;
    };
    // The table pairs each press with the event that undoes it, so each case leaves the controls
    // released for the next. For the stick, falling back to 5000 already counts as a release,
    // while -20000 and 30000 count as presses.
    const Case cases[] = {
        {"south jumps", buttonEvent(pad, SDL_CONTROLLER_BUTTON_A, true), buttonEvent(pad, SDL_CONTROLLER_BUTTON_A, false), "jump"},
        {"west throws", buttonEvent(pad, SDL_CONTROLLER_BUTTON_X, true), buttonEvent(pad, SDL_CONTROLLER_BUTTON_X, false), "throw"},
        {"east dashes", buttonEvent(pad, SDL_CONTROLLER_BUTTON_B, true), buttonEvent(pad, SDL_CONTROLLER_BUTTON_B, false), "dash"},
        {"north transforms", buttonEvent(pad, SDL_CONTROLLER_BUTTON_Y, true), buttonEvent(pad, SDL_CONTROLLER_BUTTON_Y, false), "transform"},
        {"right shoulder checks", buttonEvent(pad, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true), buttonEvent(pad, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, false), "check"},
        {"start pauses", buttonEvent(pad, SDL_CONTROLLER_BUTTON_START, true), buttonEvent(pad, SDL_CONTROLLER_BUTTON_START, false), "pause"},
        {"d-pad left", buttonEvent(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true), buttonEvent(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT, false), "left"},
        {"stick left", axisEvent(pad, SDL_CONTROLLER_AXIS_LEFTX, -20000), axisEvent(pad, SDL_CONTROLLER_AXIS_LEFTX, 0), "left"},
        {"stick right", axisEvent(pad, SDL_CONTROLLER_AXIS_LEFTX, 30000), axisEvent(pad, SDL_CONTROLLER_AXIS_LEFTX, 5000), "right"},
    };
    for (const auto& c : cases) {
        // Adds the case's name to any failure message, since all the cases share the same checks.
        SCOPED_TRACE(c.what);
        send(c.press);
        world.step();
        EXPECT_EQ(controlEdges(c.control), (Edges{true, true, false}));
        EXPECT_EQ(input.lastDevice(), InputDevice::Controller);
        send(c.release);
        world.step();
        EXPECT_EQ(controlEdges(c.control), (Edges{false, false, true}));
    }

    // Inside the dead zone the stick is centred; pulling the pad out lets go of everything.
    send(axisEvent(pad, SDL_CONTROLLER_AXIS_LEFTX, -8000));
    // Held until the pad is removed, so that there is something to let go of.
    send(buttonEvent(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true));
    world.step();
    EXPECT_FALSE(input.control("left"));
    EXPECT_TRUE(input.control("right"));
    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    // For a removal SDL puts the controller's instance id here, the same kind of id that the
    // button and axis events carry.
    removed.cdevice.which = pad;
    send(removed);
    world.step();
    // The removal looks like an ordinary release, with an up edge for one frame, so code waiting
    // for that edge still gets it.
    EXPECT_EQ(controlEdges("right"), (Edges{false, false, true}));
}

TEST(InputBindingsTest, TheShippedTableBindsEveryNamedControl) {
    const InputBindings table = InputBindings::load();
    for (const char* control : {"left", "right", "jump", "throw", "dash", "transform", "check", "pause"})
        EXPECT_TRUE(table.find(control)) << control;
    const ControlBinding* jump = table.find("jump");
    // Stops the test here when the binding is missing, because the next line goes through the
    // pointer.
    ASSERT_TRUE(jump);
    // Compares the whole list, so the order of the keys in the table counts too.
    EXPECT_EQ(jump->keys, (std::vector<SDL_Keycode>{SDLK_SPACE, SDLK_UP, SDLK_w}));
}

TEST(InputBindingsTest, AMissingTableIsAnErrorNamingIt) {
    try {
        InputBindings::load("config/no-such-input.json");
        ADD_FAILURE() << "a missing table was accepted";
    } catch (const DataError& e) {
        EXPECT_NE(std::string(e.what()).find("config/no-such-input.json"), std::string::npos) << e.what();
    }
}

TEST(InputBindingsTest, BadEntriesAreRefusedByName) {
    // Each entry pairs a faulty table with the text its error has to contain. The quotes are part
    // of that text, so 'key' cannot be satisfied by a message that mentions 'keys'.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"controls": {"jump": {"keys": ["spacebar"]}}})", "'spacebar'"},
        {R"({"controls": {"jump": {"buttons": ["z"]}}})", "'z'"},
        {R"({"controls": {"left": {"axes": ["leftx"]}}})", "'leftx'"},
        {R"({"controls": {"left": {"key": ["a"]}}})", "'key'"},
        {R"({"controls": {"left": {}}, "deadzone": 0.2})", "'deadzone'"},
    };
    for (const auto& [json, named] : cases) {
        try {
            // Parses the given text; "test.json" is only the name that the error must repeat.
            InputBindings::fromJson(json, "test.json");
            // Reached only when nothing was thrown; it records a failure and lets the remaining
            // cases run.
            ADD_FAILURE() << json << " was accepted";
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(named), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("test.json"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
