/*
 * Turns the player's control places into JSON text and back, and keeps that text in the store
 * under one key per screen shape. load() hands the text to parse(), which starts from the usual
 * layout and overwrites just the numbers that pass their checks, so a bad number leaves its
 * neighbours alone. toJson() writes the controls that differ from the usual place. Entries go by
 * control name, so the order of kControls matters in memory but not in the saved text.
 */
#include "game/player/TouchLayout.h"
#include "engine/store/Store.h"
#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <nlohmann/json.hpp>

namespace game {

namespace {

// A number field of a control's entry; false (and a problem) when it is not one or out of range.
bool readNumber(const nlohmann::json& entry, const char* field, float min, float max, const std::string& at,
                std::vector<std::string>& problems, float& out) {
    // A missing field is normal and adds no problem; out keeps its value.
    if (!entry.contains(field)) return false;
    const auto& v = entry.at(field);
    // Refused, not clamped: a size of 2.0 leaves the usual 1.0 instead of becoming 1.6.
    if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < min || v.get<double>() > max) {
        problems.push_back(at + ", field '" + field + "': expected a number from " + nlohmann::json(min).dump() +
                           " to " + nlohmann::json(max).dump() + "; the usual value is kept");
        return false;
    }
    out = v.get<float>();
    return true;
}

}  // namespace

TouchLayout::Aspect TouchLayout::aspectOf(glm::vec2 screenSize) {
    // 1920x1080 gives 1.78, a phone; 2048x1536 gives 1.33, a tablet. A zero height counts as 16:9,
    // hence a phone, and avoids the division.
    const float aspect = screenSize.y > 0.0f ? screenSize.x / screenSize.y : 16.0f / 9.0f;
    // Halfway between 16:10 (1.6) and 18:9 (2.0).
    return aspect >= 1.75f ? Aspect::Phone : Aspect::Tablet;
}

const char* TouchLayout::aspectName(Aspect aspect) { return aspect == Aspect::Phone ? "phone" : "tablet"; }

std::string TouchLayout::storeKey(Aspect aspect) {
    return aspect == Aspect::Phone ? "TouchLayoutPhone" : "TouchLayoutTablet";
}

int TouchLayout::indexOf(const std::string& control) {
    for (size_t i = 0; i < kControls.size(); ++i)
        if (control == kControls[i]) return int(i);
    // Has to be caught before it is used as an index, as parse() does; place() would throw on it.
    return -1;
}

TouchControlPlace TouchLayout::clamped(TouchControlPlace p) {
    // Unlike parse(), this pulls values in: an offset of (3, -3) becomes (2.5, -2.5).
    p.offset = glm::clamp(p.offset, glm::vec2(-kMaxOffset), glm::vec2(kMaxOffset));
    p.size = std::clamp(p.size, kMinSize, kMaxSize);
    p.opacity = std::clamp(p.opacity, kMinOpacity, 1.0f);
    return p;
}

TouchLayout TouchLayout::parse(const std::string& text, const std::string& source, std::vector<std::string>& problems) {
    TouchLayout layout;
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        problems.push_back(source + ": not readable (" + e.what() + "); the usual layout is kept");
        return layout;
    }
    if (!doc.is_object()) {
        problems.push_back(source + ": expected {control: {x, y, size, opacity}}; the usual layout is kept");
        return layout;
    }
    for (const auto& [name, entry] : doc.items()) {
        const std::string at = source + ": control '" + name + "'";
        const int index = indexOf(name);
        if (index < 0) {
            problems.push_back(at + ": no such control; entry ignored");
            continue;
        }
        if (!entry.is_object()) {
            problems.push_back(at + ": expected an object with x, y, size, opacity; its usual place is kept");
            continue;
        }
        // Unknown fields are only reported; the known ones beside them are still read.
        for (const auto& [field, value] : entry.items())
            if (field != "x" && field != "y" && field != "size" && field != "opacity")
                problems.push_back(at + ", field '" + field + "': not a field of a control's place; ignored");
        TouchControlPlace& p = layout.places_[size_t(index)];
        readNumber(entry, "x", -kMaxOffset, kMaxOffset, at, problems, p.offset.x);
        readNumber(entry, "y", -kMaxOffset, kMaxOffset, at, problems, p.offset.y);
        readNumber(entry, "size", kMinSize, kMaxSize, at, problems, p.size);
        readNumber(entry, "opacity", kMinOpacity, 1.0f, at, problems, p.opacity);
    }
    return layout;
}

TouchLayout TouchLayout::load(const engine::Store& store, Aspect aspect, std::vector<std::string>& problems) {
    const std::string key = storeKey(aspect);
    // A shape with no saved key gets the usual layout, and no problem is reported for it.
    if (!store.hasKey(key)) return {};
    return parse(store.getString(key), "saved key '" + key + "'", problems);
}

std::string TouchLayout::toJson() const {
    nlohmann::ordered_json doc = nlohmann::ordered_json::object();
    const TouchControlPlace usual;
    for (size_t i = 0; i < kControls.size(); ++i) {
        const TouchControlPlace& p = places_[i];
        // A layout with nothing changed therefore saves as {}, which parse() reads back as the
        // same layout.
        if (p == usual) continue;
        // Rounded so the saved text stays short and reads back the same.
        auto round = [](float v) { return std::round(v * 10000.0f) / 10000.0f; };
        doc[kControls[i]] = {{"x", round(p.offset.x)}, {"y", round(p.offset.y)}, {"size", round(p.size)},
                             {"opacity", round(p.opacity)}};
    }
    return doc.dump();
}

void TouchLayout::save(engine::Store& store, Aspect aspect) const {
    store.setString(storeKey(aspect), toJson());
    store.commit();
}

void TouchLayout::reset(engine::Store& store, Aspect aspect) {
    // With the key gone, load() falls back to the usual places.
    store.deleteKey(storeKey(aspect));
    store.commit();
}

}  // namespace game
