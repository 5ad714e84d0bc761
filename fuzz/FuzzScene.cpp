// A scene file (any bytes) built by the loader, templates and overrides
// included; INKBLADE_FUZZ_STEPS > 0 then plays it that many fixed steps.
#include "FuzzWorld.h"
#include "engine/data/Loader.h"
#include <nlohmann/json.hpp>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const nlohmann::json doc = nlohmann::json::parse(fuzz::text(data, size), nullptr, false, true);
    if (doc.is_discarded()) return 0;
    fuzz::play([&](engine::Engine& e) {
        // A scene, or one object tree as a template file holds.
        if (doc.is_object() && doc.contains("objects")) return e.loader().buildScene(e.scene(), doc, "scenes/Fuzz.json");
        return e.loader().buildObject(e.scene(), doc, "prefabs/Fuzz.json");
    }, INKBLADE_FUZZ_STEPS);
    return 0;
}
