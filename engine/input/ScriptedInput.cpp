/*
 * Turns the text of an input script into a list of events sorted by time. Each line is split into
 * words at white space, and parseLine reads the time from the first word, the kind from the second
 * and the action from the last. The first bad line throws with its source and line number, so no
 * partial script is returned.
 */
#include "engine/input/ScriptedInput.h"
#include "engine/data/DataChecks.h"
#include "engine/data/DataError.h"
#include "engine/data/Files.h"
#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace engine {

namespace {

// A script longer than this is a mistake (and its end would not fit the run's length).
constexpr double kMaxScriptSeconds = 1e6;

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The whole word must be a number, so "1.5s" fails because parsing stops at the s. from_chars also
// accepts "inf" and "nan", which the isfinite test turns away.
bool toNumber(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc{} && ptr == end && std::isfinite(out);
}

[[noreturn]] void fail(const std::string& at, const std::string& problem) { throw DataError(at + problem); }

// Parses one line that is neither blank nor a comment.
ScriptedEvent parseLine(const std::vector<std::string>& w, const std::string& at) {
    const std::string usage =
        " (expected '<seconds> <control> press|release', '<seconds> key <name> press|release' "
        "or '<seconds> touch <x> <y> press|move|release')";
    if (w.size() < 3) fail(at, "too few words" + usage);

    ScriptedEvent e;
    if (!toNumber(w[0], e.time) || e.time < 0.0) fail(at, "'" + data::cut(w[0]) + "' is not a time in seconds");
    if (e.time > kMaxScriptSeconds) fail(at, "'" + data::cut(w[0]) + "' is past the longest script, 1000000 s");
    // The action is the last word whatever the kind, which lets a key name of several words stand
    // before it.
    const std::string& action = w.back();
    const bool touch = w[1] == "touch";
    if (action == "press") e.action = ScriptedEvent::Action::Press;
    else if (action == "release") e.action = ScriptedEvent::Action::Release;
    else if (action == "move" && touch) e.action = ScriptedEvent::Action::Move;
    else fail(at, "'" + data::cut(action) + "' is not " + (touch ? "press, move or release" : "press or release"));

    if (touch) {
        double x = 0, y = 0;
        if (w.size() != 5 || !toNumber(w[2], x) || !toNumber(w[3], y))
            fail(at, "a touch needs a screen position: '<seconds> touch <x> <y> " + action + "'");
        // Checked as doubles, before the narrowing to float below.
        if (!data::within(x, data::kMaxCoordinate) || !data::within(y, data::kMaxCoordinate))
            fail(at, "a touch at " + data::cut(w[2]) + " " + data::cut(w[3]) + " is far off any screen");
        e.kind = ScriptedEvent::Kind::Touch;
        e.position = {float(x), float(y)};
    } else if (w[1] == "key") {
        if (w.size() < 4) fail(at, "a key event needs a key name: '<seconds> key <name> " + action + "'");
        e.kind = ScriptedEvent::Kind::Key;
        e.name = w[2];
        // For "2 key left shift press" w holds five words; the loop adds w[3] and stops before
        // w[4], the action.
        for (size_t i = 3; i + 1 < w.size(); ++i) e.name += " " + w[i];  // "left shift"
        e.key = SDL_GetKeyFromName(e.name.c_str());
        if (e.key == SDLK_UNKNOWN) fail(at, "unknown key '" + data::cut(e.name) + "'");
    } else {
        // A control name is one word, and "touch" and "key" are taken by the branches above.
        if (w.size() != 3) fail(at, "too many words" + usage);
        e.kind = ScriptedEvent::Kind::Control;
        e.name = w[1];
    }
    return e;
}

}  // namespace

ScriptedInput ScriptedInput::parse(const std::string& text, const std::string& source) {
    ScriptedInput script;
    script.source_ = source;
    std::istringstream in(text);
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        auto w = words(line);
        // words() yields no empty strings, so w[0][0] exists once w is not empty.
        if (w.empty() || w[0][0] == '#') continue;
        ScriptedEvent e = parseLine(w, source + ":" + std::to_string(lineNumber) + ": ");
        e.line = lineNumber;
        script.events_.push_back(std::move(e));
    }
    // Lines may stand in any time order in the script; the stable sort keeps a press ahead of a
    // release written after it with the same time.
    std::stable_sort(script.events_.begin(), script.events_.end(),
                     [](const ScriptedEvent& a, const ScriptedEvent& b) { return a.time < b.time; });
    return script;
}

ScriptedInput ScriptedInput::load(const std::string& path) {
    auto text = files::readFile(path);
    if (!text) throw DataError(path + ": cannot read the input script");
    return parse(*text, path);
}

}  // namespace engine
