/*
 * Turns clip JSON into curves and events, and answers what a clip shows and which events it passes
 * at a given time. AnimationClip::parse drives the reading: readCurves splits a property into one
 * curve per channel, readEvent builds one event, and the length is settled last because it may
 * come from both. Two clocks are in use. Elapsed time runs on across loops and is what
 * clampElapsed, normalized and forEachEventPassed take; clipTime folds it into a single pass,
 * which is what AnimationCurve::sample expects. The checks made while reading, such as non-empty
 * keys and increasing times, are what let sampling go without checks of its own.
 */
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimDataReader.h"
#include "engine/data/DataChecks.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

// A big frame may pass a short looping clip several times; past this many
// loops in one frame the rest are skipped rather than flooding messages.
constexpr int kMaxLoopsPerFrame = 16;
// Key and event times and clip lengths beyond this are mistakes, not animation.
constexpr float kMaxClipSeconds = 3600.0f;

struct PropertyName {
    const char* name;
    // In the order of the numbers in a key's value. Entries past `count` are zero-filled, which
    // reads as PositionX, so loops must stop at `count`.
    std::array<AnimProperty, 4> channels;
    int count;  // values per key
};

constexpr PropertyName kProperties[] = {
    {"position.x", {AnimProperty::PositionX}, 1},
    {"position.y", {AnimProperty::PositionY}, 1},
    {"position", {AnimProperty::PositionX, AnimProperty::PositionY}, 2},
    {"rotation", {AnimProperty::Rotation}, 1},
    {"scale.x", {AnimProperty::ScaleX}, 1},
    {"scale.y", {AnimProperty::ScaleY}, 1},
    {"scale", {AnimProperty::ScaleX, AnimProperty::ScaleY}, 2},
    {"color.r", {AnimProperty::ColorR}, 1},
    {"color.g", {AnimProperty::ColorG}, 1},
    {"color.b", {AnimProperty::ColorB}, 1},
    {"color.a", {AnimProperty::ColorA}, 1},
    {"color", {AnimProperty::ColorR, AnimProperty::ColorG, AnimProperty::ColorB, AnimProperty::ColorA}, 4},
    {"sprite", {AnimProperty::Sprite}, 1},
    {"active", {AnimProperty::Active}, 1},
};

const PropertyName& findProperty(const std::string& name, AnimDataReader& r) {
    for (const auto& p : kProperties)
        if (name == p.name) return p;
    std::string list;
    for (const auto& p : kProperties) list += std::string(list.empty() ? "" : ", ") + p.name;
    // There is no return after this, so the function relies on failField not returning. The list
    // comes from the table, so a new property shows up in the message by itself.
    r.failField("property", "unknown property '" + data::cut(name) + "' (expected " + list + ")");
}

// One key's value for one channel of the property.
float readKeyValue(const nlohmann::json& v, const PropertyName& p, int channel, AnimationCurve& curve,
                   AnimDataReader& r, const AnimationClip::SpriteLookup& sprites) {
    // The first channel is enough to tell the kinds apart, since sprite and activation are
    // single-channel properties.
    switch (p.channels[0]) {
        case AnimProperty::Sprite: {
            if (!v.is_string()) r.fail("a sprite key's value is a sprite name, found " + data::quote(v));
            // The curve's value is the sprite's position in `sprites`: the third key stores 2.
            // Without a lookup an empty Sprite is stored, so the positions still match the keys.
            curve.sprites.push_back(sprites ? sprites(v.get<std::string>()) : Sprite{});
            return float(curve.sprites.size() - 1);
        }
        case AnimProperty::Active:
            if (!v.is_boolean()) r.fail("an activation key's value is true or false, found " + data::quote(v));
            return v.get<bool>() ? 1.0f : 0.0f;
        default:
            break;
    }
    if (p.count == 1) {
        return r.value(v, "the key's value");
    }
    // Compound properties: [x, y] or [r, g, b(, a)].
    const int minimum = p.count == 4 ? 3 : p.count;
    // For a colour, [1, 0.5, 0] passes with three numbers and channel 3 then takes the alpha of 1
    // below; for a position, both numbers are required.
    if (!v.is_array() || int(v.size()) < minimum || int(v.size()) > p.count)
        r.fail("expected " + std::to_string(p.count) + " numbers as the key's value, found " + data::quote(v));
    if (channel >= int(v.size())) return 1.0f;  // alpha left out
    return r.value(v[channel], "the key's value");
}

// Appends one curve per channel of the property, so "position" gives an x curve and a y curve with
// equal times. The whole key list is read again for each channel, with readKeyValue picking that
// channel's number; errors therefore surface while the first channel is read.
void readCurves(const nlohmann::json& j, int index, AnimationClip& clip, AnimDataReader& r,
                const AnimationClip::SpriteLookup& sprites) {
    AnimDataReader::Scope scope(r, "curve " + std::to_string(index + 1));
    r.expectObject(j, {"path", "property", "interpolation", "keys"});
    const std::string path = r.string(j, "path", "");
    const PropertyName& property = findProperty(r.requireString(j, "property"), r);
    const std::string interpolation = r.string(j, "interpolation", "linear");
    if (interpolation != "linear" && interpolation != "stepped")
        r.failField("interpolation", "expected \"linear\" or \"stepped\", found \"" + interpolation + "\"");
    // A sprite index or an on/off flag has no meaningful value in between, so these two ignore a
    // request for "linear".
    const bool alwaysStepped = property.channels[0] == AnimProperty::Sprite || property.channels[0] == AnimProperty::Active;

    const nlohmann::json& keys = r.require(j, "keys");
    if (!keys.is_array() || keys.empty()) r.failField("keys", "expected a non-empty array of [time, value] keys");
    for (int c = 0; c < property.count; ++c) {
        AnimationCurve curve;
        curve.path = path;
        curve.property = property.channels[c];
        curve.stepped = alwaysStepped || interpolation == "stepped";
        for (size_t k = 0; k < keys.size(); ++k) {
            AnimDataReader::Scope keyScope(r, "'keys' " + std::to_string(k + 1));
            const auto& key = keys[k];
            if (!key.is_array() || key.size() != 2 || !key[0].is_number())
                r.fail("a key is [time, value], found " + data::quote(key));
            const float t = r.value(key[0], "the key's time");
            if (t < 0.0f) r.fail("key time is negative");
            if (t > kMaxClipSeconds) r.fail(fmt::format("key time {} s is past the longest clip, {} s", t, kMaxClipSeconds));
            // Strictly increasing, not just sorted: sample divides by the gap between neighbouring
            // keys, and two equal times would make that zero. The floats are compared, so times
            // that round to the same float are refused too.
            if (!curve.times.empty() && t <= curve.times.back()) r.fail("key times must increase");
            curve.times.push_back(t);
            curve.values.push_back(readKeyValue(key[1], property, c, curve, r, sprites));
        }
        clip.curves.push_back(std::move(curve));
    }
}

AnimationEvent readEvent(const nlohmann::json& j, int index, AnimDataReader& r) {
    AnimDataReader::Scope scope(r, "event " + std::to_string(index + 1));
    r.expectObject(j, {"time", "operation", "int", "float", "string"});
    AnimationEvent e;
    e.time = r.requireNumber(j, "time");
    if (e.time < 0.0f) r.failField("time", "is negative");
    if (e.time > kMaxClipSeconds) r.failField("time", fmt::format("{} s is past the longest clip, {} s", e.time, kMaxClipSeconds));
    e.operation = r.requireString(j, "operation");
    if (e.operation.empty()) r.failField("operation", "is empty");
    // Counted up front because the chain below would otherwise take the first kind present and
    // drop the rest. With none given, the argument keeps its default Value.
    const int argumentCount = int(j.contains("int")) + int(j.contains("float")) + int(j.contains("string"));
    if (argumentCount > 1) r.fail("an event takes at most one of 'int', 'float', 'string'");
    if (j.contains("int")) {
        e.argument = r.integer(j, "int", 0);
    } else if (j.contains("float")) {
        e.argument = r.number(j, "float", 0.0f);
    } else if (j.contains("string")) {
        e.argument = r.string(j, "string", "");
    }
    return e;
}

}  // namespace

AnimationClip AnimationClip::parse(const nlohmann::json& j, const std::string& name, AnimDataReader& r,
                                   const SpriteLookup& sprites) {
    r.expectObject(j, {"length", "loop", "curves", "events"});
    AnimationClip clip;
    clip.name = name;
    clip.loop = r.boolean(j, "loop", false);
    const auto& curves = r.array(j, "curves");
    for (size_t i = 0; i < curves.size(); ++i) readCurves(curves[i], int(i), clip, r, sprites);
    const auto& events = r.array(j, "events");
    for (size_t i = 0; i < events.size(); ++i) clip.events.push_back(readEvent(events[i], int(i), r));
    // Stable, so events at the same time fire in the order the file lists them. forEachEventPassed
    // depends on this order and does not sort.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });

    // The length is the last key or event unless given.
    float last = 0.0f;
    // back() is valid here because readCurves refuses an empty key list.
    for (const auto& c : clip.curves) last = std::max(last, c.times.back());
    for (const auto& e : clip.events) last = std::max(last, e.time);
    clip.length = last;
    if (j.contains("length")) {
        clip.length = r.number(j, "length", last);
        if (clip.length < 0.0f) r.failField("length", "is negative");
        if (clip.length > kMaxClipSeconds)
            r.failField("length", fmt::format("{} s is longer than the longest clip, {} s", clip.length, kMaxClipSeconds));
        // A clip that does not loop stops its elapsed time at the length, so an event beyond it
        // would not be reached. Keys may lie past a given length; they still shape the curve up to
        // that point.
        for (const auto& e : clip.events)
            if (e.time > clip.length) r.fail("event '" + data::cut(e.operation) + "' at " + std::to_string(e.time) +
                                             " s is past the clip's length");
    }
    return clip;
}

float AnimationCurve::sample(float time) const {
    // Written so a time that is not a number holds the first key.
    if (!(time > times.front())) return values.front();
    if (time >= times.back()) return values.back();
    // The two tests above leave a time strictly between the first and last key, so the search ends
    // neither at begin() nor at end() and both neighbours exist.
    const auto next = std::upper_bound(times.begin(), times.end(), time);
    const size_t i = size_t(next - times.begin());  // times[i-1] <= time < times[i]
    if (stepped) return values[i - 1];
    // With keys (0, 10) and (0.3, -10), time 0.15 gives f = 0.5 and a value of 0.
    const float f = (time - times[i - 1]) / (times[i] - times[i - 1]);
    return values[i - 1] + (values[i] - values[i - 1]) * f;
}

float AnimationClip::clipTime(float elapsed) const {
    if (!loops()) return std::clamp(elapsed, 0.0f, length);
    // At length 0.6, elapsed 1.5 becomes 0.3. fmod keeps the sign of its first argument, so -0.1
    // stays negative and is lifted to 0.5 below.
    float t = std::fmod(elapsed, length);
    return t < 0.0f ? t + length : t;
}

float AnimationClip::normalized(float elapsed) const {
    if (length <= 0.0f) return elapsed > 0.0f ? 1.0f : 0.0f;
    return loops() ? elapsed / length : std::min(elapsed, length) / length;
}

// A looping clip keeps its full elapsed time, because the number of loops done is needed to count
// exit times and to tell one pass's events from the next.
float AnimationClip::clampElapsed(float elapsed) const { return loops() ? elapsed : std::min(elapsed, length); }

// Without `includeFrom` the interval is open at `from` and closed at `to`, so consecutive frames
// share no instant and an event on the border fires once. Example: length 1, event at 0.2, going
// from 0.9 to 2.3 visits loops 0, 1 and 2 and fires at 1.2 and 2.2.
void AnimationClip::forEachEventPassed(float from, float to, bool includeFrom,
                                       const std::function<bool(const AnimationEvent&)>& fire) const {
    if (events.empty() || to < from) return;
    auto passed = [&](float at) { return (includeFrom ? at >= from : at > from) && at <= to; };
    if (!loops()) {
        for (const auto& e : events)
            if (passed(e.time) && !fire(e)) return;
        return;
    }
    // Each loop is its own pass: walk the loops the interval touches.
    const double firstLoop = std::floor(double(from) / length);
    const double lastLoop = std::floor(double(to) / length);
    // The cap drops the later loops of the interval, not the earlier ones. The caller's elapsed
    // time is unaffected, so the dropped events are not made up in the next frame.
    for (double loopIndex = firstLoop; loopIndex <= lastLoop && loopIndex < firstLoop + kMaxLoopsPerFrame; ++loopIndex) {
        const double base = loopIndex * length;
        for (const auto& e : events) {
            // For a given loop and event this rounds to the same float in every frame, so an event
            // compared with `to` now and with `from` next frame cannot pass twice.
            const float at = float(base + e.time);
            if (passed(at) && !fire(e)) return;
        }
    }
}

}  // namespace engine
