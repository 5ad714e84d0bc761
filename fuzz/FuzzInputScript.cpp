// An input script (any bytes) parsed and played for a short while on an empty scene.
#include "FuzzWorld.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Engine& e = fuzz::world();
    fuzz::refusing([&] {
        engine::ScriptedInput script = engine::ScriptedInput::parse(fuzz::text(data, size), "fuzz.input");
        e.service<engine::Input>().play(std::move(script));
        e.step(20);
    });
    e.service<engine::Input>().play(engine::ScriptedInput());
    return 0;
}
