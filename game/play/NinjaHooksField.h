#pragma once
// A designer-set field naming the ninja's object, held as the ninja the level
// sees (`NinjaHooks*`): the data gives the object's path, as for any component.
#include "engine/data/Codecs.h"
#include "game/play/LevelHooks.h"

template <>
struct engine::FieldCodec<game::NinjaHooks*> {
    static const char* typeName() { return "component"; }
    static void read(game::NinjaHooks*& out, const nlohmann::json& j, FieldReader& r) {
        out = nullptr;
        if (j.is_null()) return;
        if (!j.is_string()) r.fail("expected an object path, found " + j.dump());
        const std::string path = j.get<std::string>();
        r.deferReference(path, [&out, &r, path](Object& o) {
            out = o.getComponent<game::NinjaHooks>();
            if (!out) r.fail("object '" + path + "' has no NinjaMovementScript component");
        });
    }
};
