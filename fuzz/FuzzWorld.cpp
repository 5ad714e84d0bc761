#include "FuzzWorld.h"
#include "engine/EngineClasses.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/SceneManager.h"
#include "game/GameClasses.h"
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace fuzz {

namespace {
std::function<engine::StagedObjects(engine::Engine&)> pendingBuild;
}

engine::Engine& world() {
    static std::unique_ptr<engine::Engine> engine = [] {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        engine::log::setEnabled(false);  // a refusal per input would drown the fuzzer's own report
        engine::registerEngineClasses(engine::classRegistry());
        game::registerGameClasses(engine::classRegistry());
        const auto dir = std::filesystem::temp_directory_path() / ("inkblade-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        engine::EngineOptions options;
        options.headless = true;
        options.dataDir = dir.string();
        auto e = std::make_unique<engine::Engine>(options);
        e->scenes().add("Empty", [](engine::Engine&) { return engine::StagedObjects{}; });
        e->scenes().add("Fuzzed", [](engine::Engine& en) { return pendingBuild(en); });
        return e;
    }();
    return *engine;
}

void play(const std::function<engine::StagedObjects(engine::Engine&)>& build, int steps, bool keep) {
    engine::Engine& e = world();
    if (steps <= 0) {
        refusing([&] { build(e); });
        return;
    }
    // Through the scene manager, as the game loads a scene; a refused build
    // leaves the empty scene and its reason in lastError().
    pendingBuild = [&build](engine::Engine& en) {
        try {
            return build(en);
        } catch (const engine::DataError&) {
            throw;
        } catch (const std::exception& x) {
            // The scene manager would take it for a refusal: it is a finding.
            std::fprintf(stderr, "not a DataError: %s\n", x.what());
            std::abort();
        }
    };
    if (e.scenes().loadNow("Fuzzed")) e.step(steps);
    if (!keep) clear();
}

void clear() { world().scenes().loadNow("Empty"); }

}  // namespace fuzz
