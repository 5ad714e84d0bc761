#pragma once
#include <SDL.h>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace engine {

// One line of an input script.
struct ScriptedEvent {
    enum class Kind { Control, Key, Touch };
    enum class Action { Press, Release, Move };

    double time = 0.0;  // script seconds since the engine started (see below)
    Kind kind = Kind::Control;
    Action action = Action::Press;
    std::string name;                 // the control, or the key as written
    SDL_Keycode key = SDLK_UNKNOWN;   // for Key
    glm::vec2 position{0.0f};         // for Touch, screen pixels
    int line = 0;                     // where it was written, for messages
};

// Input written down ahead of time, for the headless runner and for tests. One
// event a line: game seconds, then what happens:
//   0.50 right press              a named game control (as if its key were held)
//   2.00 right release
//   1.00 key space press          a key by its SDL name (any case, may hold spaces)
//   3.10 touch 640 360 press      a finger at screen pixels: press, move or release
// Script seconds are game seconds, plus the real seconds the game spends stopped
// (paused or frozen at time scale 0), so a script can resume the game.
// Blank lines and lines starting with # are ignored. Events are played in time
// order; events at the same time keep the order they were written in. A bad
// line throws DataError (a std::runtime_error) saying "<file>:<line>: problem".
class ScriptedInput {
public:
    ScriptedInput() = default;
    // Parses script text; `source` names it in error messages.
    static ScriptedInput parse(const std::string& text, const std::string& source);
    // Reads and parses a script file; throws DataError when it cannot be read.
    static ScriptedInput load(const std::string& path);

    const std::vector<ScriptedEvent>& events() const { return events_; }
    const std::string& source() const { return source_; }

private:
    std::string source_;
    std::vector<ScriptedEvent> events_;
};

}  // namespace engine
