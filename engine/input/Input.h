#pragma once
#include "engine/core/Engine.h"
#include "engine/input/ButtonState.h"
#include "engine/input/InputBindings.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchTracker.h"
#include <SDL.h>
#include <array>
#include <glm/vec2.hpp>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// What the player last touched, so the game can fade the on-screen controls
// out while a controller or the keyboard is in use.
enum class InputDevice { Touch, Mouse, Keyboard, Controller };

enum class MouseButton {
    Left = SDL_BUTTON_LEFT,
    Middle = SDL_BUTTON_MIDDLE,
    Right = SDL_BUTTON_RIGHT,
    X1 = SDL_BUTTON_X1,
    X2 = SDL_BUTTON_X2,
};

// Keyboard, mouse, touches and game controllers, and the named game controls
// (left, right, jump, throw, dash, transform, check, pause) they share through
// the binding table in assets/config/input.json.
//
// The application polls SDL once per frame and hands every event to
// handleEvent(); injected and scripted input goes the same way. Nothing changes
// what the game sees until the next beginFrame(), which the engine calls before
// any behaviour runs: "went down" means "between the previous frame's start and
// this one's", and every behaviour of a frame sees the same state.
class Input : public EngineService {
public:
    explicit Input(Engine& engine);
    ~Input() override;

    // Feeding.
    void handleEvent(const SDL_Event& event);
    // The drawable size in pixels; finger positions (normalised by SDL) are scaled by it.
    void setScreenSize(int width, int height);
    void beginFrame() override;

    // Keys by SDL key name in any case: "space", "a", "left", "escape", "return", "f11".
    // An unknown name is false (and logged once).
    bool key(const std::string& name) const;
    bool keyDown(const std::string& name) const;
    bool keyUp(const std::string& name) const;

    // The mouse, in window pixels, origin top-left. Touch screens' synthetic mouse events are ignored.
    bool mouseButton(MouseButton button) const;
    bool mouseButtonDown(MouseButton button) const;
    bool mouseButtonUp(MouseButton button) const;
    glm::vec2 mousePosition() const { return mousePosition_; }
    // This frame's mouse wheel travel in notches: x to the right, y away from the player.
    glm::vec2 mouseWheel() const { return wheel_; }

    // This frame's touches, ordered by index (touch(i) is the i-th of them, not
    // index i; i out of range throws std::out_of_range). While no finger is down,
    // the left mouse button stands in as touch 0.
    int touchCount() const { return int(touches_.touches().size()); }
    const Touch& touch(int i) const { return touches_.touches().at(size_t(i)); }
    const std::vector<Touch>& touches() const { return touches_.touches(); }

    // Named game controls: held while any of its keys, controller buttons or
    // stick directions is held (or a script or test holds it). Unknown names are
    // false (and logged once).
    bool control(const std::string& name) const;
    bool controlDown(const std::string& name) const;
    bool controlUp(const std::string& name) const;
    InputDevice lastDevice() const { return lastDevice_; }

    const InputBindings& bindings() const { return bindings_; }
    // Replaces the table (rebinding, tests); held controls carry over by name.
    void setBindings(InputBindings bindings);

    // The player's bindings: assets/config/input.json is the default, the file
    // "bindings.json" in the save folder holds what the player changed, read
    // when the input starts. Its bad entries are refused (bindingProblems()
    // names the file, the control and the field, and the log has them) and
    // keep their defaults.
    const InputBindings& defaultBindings() const { return defaults_; }
    std::string playerBindingsPath() const;
    const std::vector<std::string>& bindingProblems() const { return bindingProblems_; }
    // Makes `bindings` the player's and writes the file; false when it could not be written.
    bool savePlayerBindings(InputBindings bindings);
    // Back to the defaults; the file is removed.
    bool restoreDefaultBindings();

    // For rebinding: a key or controller button that went down this frame, if any.
    SDL_Keycode keyWentDown() const;
    SDL_GameControllerButton controllerButtonWentDown() const;

    // Plays a script from now on (its times are game seconds since this call,
    // counting the real time spent with the time scale at 0 as well). Throws
    // DataError naming the script's line if it names a control the table lacks.
    void play(ScriptedInput script);
    // The script's clock: game time plus the real time the game stood still
    // (time scale 0) since the script began.
    double scriptTime() const;
    // True once every scripted event has been applied (and when none is attached).
    bool scriptFinished() const { return scriptNext_ >= script_.events().size(); }

    // For tests of game code: the same as the device doing it, seen from the next
    // frame. Injected and scripted keys and controls count as the keyboard for
    // lastDevice(), touches as touch.
    void injectControl(const std::string& name, bool down);
    void injectKey(const std::string& name, bool down);
    void injectTouch(int index, float x, float y, TouchPhase phase);
    void injectWheel(float x, float y);

    // SDL's key for a name in any case (SDLK_UNKNOWN if none), and the lower-cased name of a key.
    static SDL_Keycode keyFromName(const std::string& name);
    static std::string keyName(SDL_Keycode key);

private:
    struct Controller {
        SDL_GameController* handle = nullptr;  // null for events of a controller never opened
        std::array<ButtonState, SDL_CONTROLLER_BUTTON_MAX> buttons{};
        std::array<float, SDL_CONTROLLER_AXIS_MAX> axes{};  // -1..1
    };
    struct ControlState {
        ButtonState scripted;  // held by a script or a test
        bool held = false;
        bool down = false;
        bool up = false;
    };

    const ButtonState* findKey(const std::string& name) const;
    const ControlState* findControl(const std::string& name) const;
    ControlState* controlFor(const std::string& name);
    void keyEvent(SDL_Keycode key, bool down);
    void mouseButtonEvent(const SDL_MouseButtonEvent& e, bool down);
    void fingerEvent(const SDL_TouchFingerEvent& e);
    void openController(int deviceIndex);
    void closeController(SDL_JoystickID id);
    void cancelTouches();
    void playDueEvents();
    void apply(const ScriptedEvent& e);
    bool bindingHeld(const ControlBinding& binding) const;
    void updateControls();
    const ButtonState* mouseState(MouseButton button) const;

    void loadPlayerBindings();

    Engine& engine_;
    InputBindings defaults_;
    InputBindings bindings_;
    std::vector<std::string> bindingProblems_;
    std::vector<ControlState> controls_;  // parallel to bindings_.controls()
    std::unordered_map<std::string, size_t> controlIndex_;
    std::unordered_map<SDL_Keycode, ButtonState> keys_;
    std::array<ButtonState, SDL_BUTTON_X2 + 1> mouseButtons_{};
    glm::vec2 mouseRaw_{0.0f};
    glm::vec2 mousePosition_{0.0f};
    glm::vec2 wheelPending_{0.0f};
    glm::vec2 wheel_{0.0f};
    TouchTracker touches_;
    std::map<SDL_JoystickID, Controller> controllers_;
    glm::vec2 screenSize_{1280.0f, 720.0f};
    InputDevice lastDevice_ = InputDevice::Touch;
    InputDevice pendingDevice_ = InputDevice::Touch;
    ScriptedInput script_;
    size_t scriptNext_ = 0;
    double stoppedTime_ = 0.0;  // real seconds the game stood still since the script began
    double scriptOrigin_ = 0.0; // the game time the script began at
    mutable std::set<std::string> warned_;
};

}  // namespace engine
