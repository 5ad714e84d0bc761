#pragma once
#include <SDL.h>
#include <string>
#include <vector>

namespace engine {

// A controller axis pushed one way past the dead zone counts as held.
struct AxisBinding {
    SDL_GameControllerAxis axis = SDL_CONTROLLER_AXIS_INVALID;
    int sign = 1;  // +1 or -1
    bool operator==(const AxisBinding&) const = default;
};

// What holds one named game control: any of its keys, controller buttons or axes.
struct ControlBinding {
    std::string name;
    std::vector<SDL_Keycode> keys;
    std::vector<SDL_GameControllerButton> buttons;
    std::vector<AxisBinding> axes;
    bool operator==(const ControlBinding&) const = default;
};

// The table from game controls (left, right, jump, ...) to keys and controller
// inputs, read from assets/config/input.json:
//   { "deadZone": 0.35,
//     "controls": { "left": { "keys": ["left", "a"], "buttons": ["dpleft"], "axes": ["leftx-"] }, ... } }
// Keys use SDL's key names (any case); buttons SDL's controller button names
// ("a", "b", "x", "y", "start", "rightshoulder", "dpleft", ...) or the face
// positions "south", "east", "west", "north"; axes an SDL axis name and a sign.
class InputBindings {
public:
    // Parses the table; throws DataError naming `source` and the bad entry.
    static InputBindings fromJson(const std::string& text, const std::string& source);
    // Reads the table from an asset, the one place the controls are bound;
    // throws DataError when it is missing or broken.
    static InputBindings load(const std::string& asset = "config/input.json");

    // The player's own bindings over these defaults, from the bindings file in
    // the save folder ({"controls": {"jump": {"keys": ["x"], "buttons": ["a"]}}}).
    // Each bad entry or field is refused with a line in `problems` naming the
    // file, the control and the field, and keeps its default; the rest apply.
    InputBindings withPlayerFile(const std::string& text, const std::string& source,
                                 std::vector<std::string>& problems) const;
    // The bindings file for the controls whose keys or buttons differ from `defaults`.
    std::string playerFile(const InputBindings& defaults) const;
    // Names for the file and for the screen: a key's SDL name in lower case, a
    // controller button's face position ("south") or SDL name ("start").
    static std::string keyName(SDL_Keycode key);
    static std::string buttonName(SDL_GameControllerButton button);

    const std::vector<ControlBinding>& controls() const { return controls_; }
    const ControlBinding* find(const std::string& name) const;
    ControlBinding* find(const std::string& name);
    // Fraction of full stick travel (0-1) below which an axis counts as centred.
    float deadZone() const { return deadZone_; }

    bool operator==(const InputBindings&) const = default;

private:
    std::vector<ControlBinding> controls_;
    float deadZone_ = 0.35f;
};

}  // namespace engine
