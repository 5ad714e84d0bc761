/*
 * Reads the table of control bindings from JSON, lays a player's changes over it and writes those
 * changes back. The default table is read strictly: fromJson() throws DataError at the first bad
 * entry. withPlayerFile() passes each field through the same readControl() but turns the error
 * into a problem line, so one bad field costs only itself. playerFile() is its counterpart and
 * stores just the keys and buttons that differ from the defaults.
 */
#include "engine/input/InputBindings.h"
#include "engine/data/DataError.h"
#include "engine/data/Files.h"
#include <nlohmann/json.hpp>
#include <cctype>

namespace engine {

namespace {

// withPlayerFile() cuts this exact prefix off caught messages, so both must keep building it here.
std::string where(const std::string& source, const std::string& control) {
    return source + ": control '" + control + "': ";
}

SDL_GameControllerButton buttonFromName(const std::string& name) {
    // Face buttons by position, as SDL's a/b/x/y are laid out.
    if (name == "south") return SDL_CONTROLLER_BUTTON_A;
    if (name == "east") return SDL_CONTROLLER_BUTTON_B;
    if (name == "west") return SDL_CONTROLLER_BUTTON_X;
    if (name == "north") return SDL_CONTROLLER_BUTTON_Y;
    // Other names go to SDL, which gives SDL_CONTROLLER_BUTTON_INVALID for one it does not know;
    // readControl() turns that into an error.
    return SDL_GameControllerGetButtonFromString(name.c_str());
}

std::vector<std::string> names(const nlohmann::json& entry, const char* field, const std::string& at) {
    std::vector<std::string> out;
    // A field left out is the same as an empty list; a present field of the wrong type is an
    // error.
    if (!entry.contains(field)) return out;
    const auto& list = entry.at(field);
    if (!list.is_array()) throw DataError(at + "'" + field + "' must be a list of names");
    for (const auto& n : list) {
        if (!n.is_string()) throw DataError(at + "'" + field + "' must be a list of names");
        out.push_back(n.get<std::string>());
    }
    return out;
}

ControlBinding readControl(const std::string& name, const nlohmann::json& entry, const std::string& source) {
    const std::string at = where(source, name);
    if (!entry.is_object()) throw DataError(at + "expected an object with keys, buttons, axes");
    // A misspelt field is refused, since ignoring it would silently leave the control without
    // those bindings.
    for (const auto& [field, value] : entry.items())
        if (field != "keys" && field != "buttons" && field != "axes")
            throw DataError(at + "unknown field '" + field + "'");

    ControlBinding b;
    b.name = name;
    for (const auto& k : names(entry, "keys", at)) {
        SDL_Keycode code = SDL_GetKeyFromName(k.c_str());
        if (code == SDLK_UNKNOWN) throw DataError(at + "unknown key '" + k + "'");
        b.keys.push_back(code);
    }
    for (const auto& n : names(entry, "buttons", at)) {
        SDL_GameControllerButton button = buttonFromName(n);
        if (button == SDL_CONTROLLER_BUTTON_INVALID) throw DataError(at + "unknown controller button '" + n + "'");
        b.buttons.push_back(button);
    }
    for (const auto& n : names(entry, "axes", at)) {
        // The last character is the direction: "leftx-" gives axis leftx with sign -1. An empty
        // name gets '\0', which skips the substr() below, where size() - 1 would wrap around.
        const char sign = n.empty() ? '\0' : n.back();
        SDL_GameControllerAxis axis = SDL_CONTROLLER_AXIS_INVALID;
        if (sign == '+' || sign == '-') axis = SDL_GameControllerGetAxisFromString(n.substr(0, n.size() - 1).c_str());
        if (axis == SDL_CONTROLLER_AXIS_INVALID)
            throw DataError(at + "bad axis '" + n + "' (an axis name and + or -, like \"leftx-\")");
        b.axes.push_back({axis, sign == '+' ? 1 : -1});
    }
    return b;
}

}  // namespace

// Call this on the default table: the result is a copy of it with the good entries of the text
// replaced. Nothing is thrown for bad JSON or bad bindings; messages are added to problems, which
// is not cleared first.
InputBindings InputBindings::withPlayerFile(const std::string& text, const std::string& source,
                                            std::vector<std::string>& problems) const {
    InputBindings table = *this;
    const std::string keep = "; the defaults are kept";
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        problems.push_back(source + ": not readable (" + e.what() + ")" + keep);
        return table;
    }
    if (!doc.is_object() || !doc.contains("controls") || !doc.at("controls").is_object()) {
        problems.push_back(source + ": expected {\"controls\": {name: {keys, buttons}}}" + keep);
        return table;
    }
    for (const auto& [name, entry] : doc.at("controls").items()) {
        // Points into table.controls_, which does not grow in this loop, so the pointer stays
        // valid.
        ControlBinding* into = table.find(name);
        const std::string at = source + ": control '" + name + "'";
        if (!into) {
            problems.push_back(at + ": no such control; entry ignored");
            continue;
        }
        if (!entry.is_object()) {
            problems.push_back(at + ": expected an object with keys and buttons; its defaults are kept");
            continue;
        }
        for (const auto& [field, value] : entry.items()) {
            // Players can change keys and buttons only. An "axes" field is reported here and the
            // control keeps its default axes.
            if (field != "keys" && field != "buttons") {
                problems.push_back(at + ", field '" + field + "': not a field of a binding; ignored");
                continue;
            }
            // Wrapped alone, a field is checked by itself, so a bad "keys" list does not take a
            // good "buttons" list down with it.
            nlohmann::json one = nlohmann::json::object();
            one[field] = value;
            try {
                const ControlBinding read = readControl(name, one, source);
                // The list replaces the default one instead of adding to it. {"keys": ["w"]}
                // leaves w as the sole key and the buttons as they were; an empty list unbinds the
                // keys.
                if (field == "keys") into->keys = read.keys;
                else into->buttons = read.buttons;
            } catch (const DataError& e) {
                std::string why = e.what();
                const std::string prefix = where(source, name);
                // The message built below already names the file and control, so the same prefix
                // is dropped from the reason.
                if (why.rfind(prefix, 0) == 0) why = why.substr(prefix.size());
                problems.push_back(at + ", field '" + field + "': " + why + "; the default " + field + " are kept");
            }
        }
    }
    return table;
}

std::string InputBindings::playerFile(const InputBindings& defaults) const {
    nlohmann::ordered_json controls = nlohmann::ordered_json::object();
    for (const auto& c : controls_) {
        const ControlBinding* d = defaults.find(c.name);
        // A control the defaults lack would be refused when the file is read back, so it is not
        // written.
        if (!d) continue;
        nlohmann::ordered_json entry = nlohmann::ordered_json::object();
        // The order counts in this comparison: the same keys in another order are stored as a
        // change. A list the player emptied is written as [], which keeps it unbound after
        // reloading.
        if (c.keys != d->keys) {
            entry["keys"] = nlohmann::ordered_json::array();
            for (auto k : c.keys) entry["keys"].push_back(keyName(k));
        }
        if (c.buttons != d->buttons) {
            entry["buttons"] = nlohmann::ordered_json::array();
            for (auto b : c.buttons) entry["buttons"].push_back(buttonName(b));
        }
        // Unchanged controls leave no entry, so they follow the default table if that is edited
        // later.
        if (!entry.empty()) controls[c.name] = entry;
    }
    nlohmann::ordered_json doc;
    doc["controls"] = controls;
    return doc.dump(2) + "\n";
}

// Lower case still reads back, because SDL looks key names up without regard to case.
std::string InputBindings::keyName(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    for (char& ch : name) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    return name;
}

// The inverse of buttonFromName(): the four face buttons must use the same position names in both.
std::string InputBindings::buttonName(SDL_GameControllerButton button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return "south";
    case SDL_CONTROLLER_BUTTON_B: return "east";
    case SDL_CONTROLLER_BUTTON_X: return "west";
    case SDL_CONTROLLER_BUTTON_Y: return "north";
    default: break;
    }
    const char* name = SDL_GameControllerGetStringForButton(button);
    return name ? name : "";
}

InputBindings InputBindings::fromJson(const std::string& text, const std::string& source) {
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw DataError(source + ": " + e.what());
    }
    if (!doc.is_object() || !doc.contains("controls") || !doc.at("controls").is_object())
        throw DataError(source + ": expected {\"controls\": {name: {keys, buttons, axes}}}");

    // Unlike in the player's file, an unknown field at the top stops the loading.
    for (const auto& [field, value] : doc.items())
        if (field != "controls" && field != "deadZone") throw DataError(source + ": unknown field '" + field + "'");

    InputBindings table;
    if (doc.contains("deadZone")) {
        const auto& dz = doc.at("deadZone");
        // A full push reads 1.0 and a control needs more than the dead zone, so at 1 no stick
        // direction could ever be held.
        if (!dz.is_number() || dz.get<float>() < 0.0f || dz.get<float>() >= 1.0f)
            throw DataError(source + ": 'deadZone' must be a number from 0 to below 1");
        table.deadZone_ = dz.get<float>();
    }
    // The JSON object iterates in name order, not file order, so "dash" comes before "jump" in the
    // table however the file lists them.
    for (const auto& [name, entry] : doc.at("controls").items())
        table.controls_.push_back(readControl(name, entry, source));
    return table;
}

InputBindings InputBindings::load(const std::string& asset) {
    auto text = files::readAsset(asset);
    if (!text) throw DataError(asset + ": not found");
    return fromJson(*text, asset);
}

const ControlBinding* InputBindings::find(const std::string& name) const {
    // Rows read from JSON have unique names, so the first match is the one. The returned pointer
    // is good only while controls_ is not resized or replaced.
    for (const auto& c : controls_)
        if (c.name == name) return &c;
    return nullptr;
}

ControlBinding* InputBindings::find(const std::string& name) {
    for (auto& c : controls_)
        if (c.name == name) return &c;
    return nullptr;
}

}  // namespace engine
