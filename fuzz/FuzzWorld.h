#pragma once
// What every fuzz target shares: one headless engine with the engine's and the
// game's classes listed, a private save folder, and the rule that bad data is
// answered by a DataError (anything else escaping is a finding).
#include "engine/core/Engine.h"
#include "engine/data/DataError.h"
#include "engine/data/Loader.h"
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace fuzz {

// The engine, made on first use.
engine::Engine& world();
// The input as text.
inline std::string text(const std::uint8_t* data, std::size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }
// Builds a scene from `build` and, when `steps` > 0, plays it that many fixed
// steps, then empties the scene for the next input (or keeps it, when
// `keep`). A DataError from the build is the answer for bad data.
void play(const std::function<engine::StagedObjects(engine::Engine&)>& build, int steps, bool keep = false);
// Empties the scene (after a play that left it running).
void clear();
// Runs `fn`; a DataError is the proper answer to bad data.
template <class Fn>
void refusing(Fn&& fn) {
    try {
        fn();
    } catch (const engine::DataError&) {
    }
}

}  // namespace fuzz
