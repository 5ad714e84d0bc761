#pragma once
// Bounds every number read from data is held to, and the short form of a bad
// value that error messages quote.
#include <cmath>
#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace engine::data {

// Any number in the game's data: far beyond every designer value, well inside a float.
inline constexpr double kMaxNumber = 1e9;
// Positions, offsets and sizes in world units or screen pixels: far beyond any
// level or screen, and small enough for the physics to stay exact.
inline constexpr double kMaxCoordinate = 1e5;
// Rotations in degrees.
inline constexpr double kMaxRotation = 36000.0;
// Scale factors.
inline constexpr double kMaxScale = 1e4;
// Where a quoted value is cut.
inline constexpr std::size_t kQuoteLength = 60;

inline bool within(double value, double bound) { return std::isfinite(value) && std::abs(value) <= bound; }

// The value as JSON text, cut to a readable length ("..." marks a cut).
std::string quote(const nlohmann::json& value, std::size_t length = kQuoteLength);
// Free text (a name, a word of a script) cut the same way.
std::string cut(std::string_view text, std::size_t length = kQuoteLength);

// "the number 1e+39 is beyond ±100000": the problem of an out-of-range number.
std::string outOfRange(const nlohmann::json& value, double bound);

}  // namespace engine::data
