#pragma once
#include "AppOptions.h"
#include "FrameTally.h"
#include "SaveNotice.h"
#include <memory>
#include <nlohmann/json_fwd.hpp>

namespace engine {
class Engine;
}

// One run of the game: sets up the engine and the game's scenes, then runs the
// windowed loop or the headless runner.
class GameApp {
public:
    explicit GameApp(AppOptions options);
    ~GameApp();
    // Returns the process exit code.
    int run();

private:
    // Lists the engine's and the game's classes; false, with the error printed, when a list clashes.
    bool registerClasses();
    bool boot();
    static void checkSettings(engine::Engine& engine);
    void saveAssists(engine::Engine& engine) const;
    // --check-levels and --write-tiled-project: no scene runs.
    int runTool();
    int runWindowed();
    int runHeadless();
    bool needsRenderer() const;
    void takeDueScreenshots();
    void printFigures() const;
    bool finished() const;
    // The game time one frame of the headless runner covers.
    float headlessFrame() const;
    void countFrame();

    AppOptions options_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<SaveNotice> saveNotice_;
    std::size_t nextScreenshot_ = 0;
    FrameTally tally_;
    // How long a headless run without --seconds or --steps lasts.
    static constexpr float kAfterScript = 10.0f;
    float defaultLength_ = 10.0f;
};
