#include "engine/input/InputBindings.h"
#include "engine/core/Log.h"
#include "engine/data/DataError.h"
#include "engine/data/Files.h"
#include <nlohmann/json.hpp>

namespace engine {

namespace {

// Kept in step with assets/config/input.json (a test compares them).
constexpr const char* kDefaultTable = R"({
  "deadZone": 0.35,
  "controls": {
    "left":      { "keys": ["left", "a"],          "buttons": ["dpleft"],        "axes": ["leftx-"] },
    "right":     { "keys": ["right", "d"],         "buttons": ["dpright"],       "axes": ["leftx+"] },
    "jump":      { "keys": ["space", "up", "w"],   "buttons": ["south"] },
    "throw":     { "keys": ["j"],                  "buttons": ["west"] },
    "dash":      { "keys": ["k"],                  "buttons": ["east"] },
    "transform": { "keys": ["l"],                  "buttons": ["north"] },
    "check":     { "keys": ["s", "down"],          "buttons": ["rightshoulder"] },
    "pause":     { "keys": ["escape", "p"],        "buttons": ["start"] },
    "menuConfirm": { "keys": ["return", "keypad enter", "space"], "buttons": ["south"] },
    "menuBack":    { "keys": ["escape", "backspace", "ac back"],  "buttons": ["east", "back"] },
    "menuPrev":    { "keys": ["up", "pageup", "w"],      "buttons": ["dpup", "leftshoulder"],    "axes": ["lefty-"] },
    "menuNext":    { "keys": ["down", "pagedown", "s"],  "buttons": ["dpdown", "rightshoulder"], "axes": ["lefty+"] }
  }
})";

std::string where(const std::string& source, const std::string& control) {
    return source + ": control '" + control + "': ";
}

SDL_GameControllerButton buttonFromName(const std::string& name) {
    // Face buttons by position, as SDL's a/b/x/y are laid out.
    if (name == "south") return SDL_CONTROLLER_BUTTON_A;
    if (name == "east") return SDL_CONTROLLER_BUTTON_B;
    if (name == "west") return SDL_CONTROLLER_BUTTON_X;
    if (name == "north") return SDL_CONTROLLER_BUTTON_Y;
    return SDL_GameControllerGetButtonFromString(name.c_str());
}

std::vector<std::string> names(const nlohmann::json& entry, const char* field, const std::string& at) {
    std::vector<std::string> out;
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

InputBindings InputBindings::defaults() { return fromJson(kDefaultTable, "built-in input table"); }

InputBindings InputBindings::fromJson(const std::string& text, const std::string& source) {
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw DataError(source + ": " + e.what());
    }
    if (!doc.is_object() || !doc.contains("controls") || !doc.at("controls").is_object())
        throw DataError(source + ": expected {\"controls\": {name: {keys, buttons, axes}}}");

    for (const auto& [field, value] : doc.items())
        if (field != "controls" && field != "deadZone") throw DataError(source + ": unknown field '" + field + "'");

    InputBindings table;
    if (doc.contains("deadZone")) {
        const auto& dz = doc.at("deadZone");
        if (!dz.is_number() || dz.get<float>() < 0.0f || dz.get<float>() >= 1.0f)
            throw DataError(source + ": 'deadZone' must be a number from 0 to below 1");
        table.deadZone_ = dz.get<float>();
    }
    for (const auto& [name, entry] : doc.at("controls").items())
        table.controls_.push_back(readControl(name, entry, source));
    return table;
}

InputBindings InputBindings::load(const std::string& asset) {
    auto text = files::readAsset(asset);
    if (!text) {
        log::warn("input: no {} in the assets, using the built-in controls", asset);
        return defaults();
    }
    try {
        return fromJson(*text, asset);
    } catch (const DataError& e) {
        log::error("input: {}; using the built-in controls", e.what());
        return defaults();
    }
}

const ControlBinding* InputBindings::find(const std::string& name) const {
    for (const auto& c : controls_)
        if (c.name == name) return &c;
    return nullptr;
}

}  // namespace engine
