// A Tiled map (any bytes) read and built into a level with the level loader;
// INKBLADE_FUZZ_STEPS > 0 then plays it that many fixed steps.
#include "FuzzWorld.h"
#include "engine/data/TiledMap.h"
#include "game/level/LevelList.h"
#include "game/level/LevelLoader.h"
#include <nlohmann/json.hpp>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const nlohmann::json doc = nlohmann::json::parse(fuzz::text(data, size), nullptr, false);
    if (doc.is_discarded()) return 0;
    const game::LevelList::Level& level = *game::LevelList::game().find("Dojo");
    fuzz::play([&](engine::Engine& e) {
        return game::LevelLoader(e).build(engine::TiledMap::parse(doc, "levels/Fuzz.tmj"), level);
    }, INKBLADE_FUZZ_STEPS);
    return 0;
}
