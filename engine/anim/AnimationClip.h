#pragma once
#include "engine/core/Value.h"
#include "engine/render/Sprite.h"
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace engine {

class AnimDataReader;

// What one curve drives on its target object. Sprites and activation are
// always stepped; the rest interpolate linearly unless the curve says stepped.
enum class AnimProperty { PositionX, PositionY, Rotation, ScaleX, ScaleY, ColorR, ColorG, ColorB, ColorA, Sprite, Active };

// Keyed values of one property of one object of the rig, which is found by its
// path from the animator's object ("" is that object itself).
struct AnimationCurve {
    std::string path;
    AnimProperty property = AnimProperty::PositionX;
    bool stepped = false;
    std::vector<float> times;   // increasing
    std::vector<float> values;  // sprite curves: index into sprites; activation: 0 or 1
    std::vector<Sprite> sprites;

    // The value at a clip time: held before the first key and after the last.
    float sample(float time) const;
    bool blends() const { return !stepped; }
};

// A named operation called on the animator's object when the clip passes `time`.
struct AnimationEvent {
    float time = 0.0f;
    std::string operation;
    Value argument;
};

// Curves and events over a length of time. A looping clip wraps; any other
// holds its last frame once it reaches its length.
class AnimationClip {
public:
    using SpriteLookup = std::function<Sprite(const std::string&)>;

    std::string name;
    float length = 0.0f;
    bool loop = false;
    std::vector<AnimationCurve> curves;
    std::vector<AnimationEvent> events;  // by time

    // Reads a clip; the reader names the file and place for errors.
    static AnimationClip parse(const nlohmann::json& j, const std::string& name, AnimDataReader& r,
                               const SpriteLookup& sprites);

    bool loops() const { return loop && length > 0.0f; }
    // Time within the clip for the time a state has been playing it.
    float clipTime(float elapsed) const;
    // Elapsed time in clip lengths (unbounded while looping, at most 1 otherwise).
    float normalized(float elapsed) const;
    // The elapsed time a non-looping clip stops at.
    float clampElapsed(float elapsed) const;
    // Calls `fire` for each event passed going from `from` to `to` (elapsed times),
    // in order, once per pass; `from` itself counts at the start of a pass. Stops
    // early when `fire` returns false.
    void forEachEventPassed(float from, float to, bool includeFrom,
                            const std::function<bool(const AnimationEvent&)>& fire) const;
};

}  // namespace engine
