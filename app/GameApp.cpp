/*
 * Carries one run from parsed options to exit code. run() sets the SDL hints, then either hands
 * over to the tool jobs or boots the engine and enters one of two loops. Both loops advance the
 * engine, update the save notice, and take the screenshots that have come due before presenting;
 * they differ in where a frame's length comes from, the real clock or a fixed value. finished()
 * and takeDueScreenshots() share nextScreenshot_, so a pending screenshot can keep a run going
 * past its default length.
 */
#include "GameApp.h"
#include "engine/EngineClasses.h"
#include "engine/audio/Audio.h"
#include "engine/core/AppLifecycle.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TagList.h"
#include "engine/physics/PhysicsConfig.h"
#include "engine/data/DataError.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Renderer.h"
#include "engine/render/SafeArea.h"
#include "game/GameClasses.h"
#include "game/GameScenes.h"
#include "game/level/TiledProject.h"
#include "game/play/AssistOptions.h"
#include "game/services/ServiceSettings.h"
#include "engine/ui/ShownPanel.h"
#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <thread>
#include "engine/net/HttpClient.h"
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <nlohmann/json.hpp>

GameApp::GameApp(AppOptions options) : options_(std::move(options)) {
    // takeDueScreenshots walks this list with a single index and stops at the first entry that is
    // not due, so the list has to be in time order.
    std::sort(options_.screenshots.begin(), options_.screenshots.end(),
              [](auto& a, auto& b) { return a.time < b.time; });
}

GameApp::~GameApp() = default;

bool GameApp::needsRenderer() const {
    // A headless run opens a renderer only when it has something to draw: a screenshot, or the
    // frames that --frame-stats measures.
    return !options_.headless || !options_.screenshots.empty() || options_.frameStats;
}

int GameApp::run() {
    if (options_.headless && !options_.verbose) engine::log::problemsOnlyToStandardError();
    if (options_.headless) {
        // Silent, and drawn offscreen if drawn at all.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        // SDL reads these hints when it starts the audio and video subsystems, so they are set
        // before boot. A video driver named in the environment wins over the offscreen one.
        if (!SDL_getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    }
    // Game controllers are only opened once their subsystem runs.
    if (!options_.headless) SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (options_.checkLevels || !options_.tiledProject.empty()) return runTool();
    if (!boot()) return 1;
    return options_.headless ? runHeadless() : runWindowed();
}

bool GameApp::registerClasses() {
    try {
        engine::registerEngineClasses(engine::classRegistry());
        game::registerGameClasses(engine::classRegistry());
    } catch (const std::logic_error& e) {
        std::cerr << "inkblade: " << e.what() << "\n";
        return false;
    }
    return true;
}

// Both jobs can be asked for in one run: the project file is written first, and a failure there
// ends the run before any level is checked.
int GameApp::runTool() {
    engine::log::problemsOnlyToStandardError();
    if (!registerClasses()) return 1;
    engine::EngineOptions engineOptions;
    engineOptions.headless = true;
    engineOptions.dataDir = options_.dataDir;
    engine_ = std::make_unique<engine::Engine>(engineOptions);
    if (!options_.tiledProject.empty()) {
        std::ofstream out(options_.tiledProject);
        out << game::tiledProject(*engine_).dump(1) << "\n";
        // One test after the writing is enough to notice a file that could not be opened, because
        // a failed stream stays failed through the output above.
        if (!out) {
            std::cerr << "inkblade: cannot write " << options_.tiledProject << "\n";
            return 1;
        }
    }
    if (options_.checkLevels) {
        try {
            checkSettings(*engine_);
        } catch (const std::exception& e) {
            std::cout << "FAILED " << e.what() << "\n";
            return 1;
        }
        // The result is folded to 0 or 1 because POSIX keeps only the low eight bits of an exit
        // code: a raw 256 would read as success.
        return game::checkLevels(*engine_, std::cout) == 0 ? 0 : 1;
    }
    return 0;
}

// The project's settings files, read at start so a bad one stops the game with
// its reason instead of surfacing in the middle of a scene.
void GameApp::checkSettings(engine::Engine& engine) {
    engine.service<engine::PhysicsConfig>();
    engine.service<engine::TagList>();
    engine.service<engine::Input>();
}

// The assists asked for on the command line, kept in the save as the options
// panel keeps them, so the level reads them as it would the player's choice.
void GameApp::saveAssists(engine::Engine& engine) const {
    if (!options_.assistSpeed && !options_.assistLives) return;
    // Loading first keeps the value that was not given: with only --assist-speed, the stored
    // number of extra lives is written back unchanged.
    game::AssistOptions assists = game::AssistOptions::load(engine.store());
    if (options_.assistSpeed) assists.speedPercent = *options_.assistSpeed;
    if (options_.assistLives) assists.extraLives = *options_.assistLives;
    assists.save(engine.store());
}

// The scene comes last because it depends on the steps before it: its classes and the scene list
// have to be registered, the assists saved, and the input script and screen size in place. Each
// failure prints its reason and returns false, which run() turns into exit code 1.
bool GameApp::boot() {
    if (!registerClasses()) return false;
    engine::EngineOptions engineOptions;
    engineOptions.seed = options_.seed;
    engineOptions.headless = options_.headless;
    engineOptions.dataDir = options_.dataDir;
    engine_ = std::make_unique<engine::Engine>(engineOptions);
    auto& engine = *engine_;
    // The member is declared after engine_, so it is destroyed before the engine it refers to.
    saveNotice_ = std::make_unique<SaveNotice>(engine);
    // From now on going to the background pauses the game and commits the save.
    engine.service<engine::AppLifecycle>();
    if (!options_.safeArea.empty()) engine.service<engine::SafeArea>().simulate(engine::SafeInsets::parse(options_.safeArea));
    else engine.service<engine::SafeArea>();

    try {
        checkSettings(engine);
        auto& services = engine.service<game::ServiceSettings>();
        if (!options_.servicesUrl.empty()) services.serviceUrl = options_.servicesUrl;
        services.keepLog = options_.verbose;
        game::registerGameScenes(engine);
        saveAssists(engine);
        if (!options_.inputScript.empty()) {
            engine::ScriptedInput script = engine::ScriptedInput::load(options_.inputScript);
            // Without a length, a scripted run lasts until a while after its last event.
            if (!script.events().empty()) defaultLength_ = float(script.events().back().time) + kAfterScript;
            // The last event's time is taken before this line because the script is moved away
            // here. A last event at 42 s makes the default length 52 s.
            engine.service<engine::Input>().play(std::move(script));
        }
    } catch (const std::exception& e) {
        std::cerr << "inkblade: " << e.what() << "\n";
        return false;
    }
    if (needsRenderer()) {
        engine::RendererSettings settings;
        settings.width = options_.width;
        settings.height = options_.height;
        settings.vsync = options_.vsync;
        if (!engine.service<engine::Renderer>().open(settings)) {
            std::cerr << "inkblade: cannot open the " << (options_.headless ? "offscreen frame" : "window") << ": "
                      << SDL_GetError() << "\n";
            return false;
        }
        // Input gets the size the renderer reports once open; without a renderer, the size from
        // the options stands in.
        const glm::vec2 size = engine.service<engine::Renderer>().screenSize();
        engine.service<engine::Input>().setScreenSize(int(size.x), int(size.y));
    } else {
        engine.service<engine::Input>().setScreenSize(options_.width, options_.height);
    }
    engine.service<engine::Audio>();

    const bool loaded = options_.scene.empty() ? engine.scenes().loadNow(0) : engine.scenes().loadNow(options_.scene);
    if (!loaded) {
        std::cerr << "inkblade: " << engine.scenes().lastError() << "\n";
        return false;
    }
    return true;
}

// Limits combine, and the first one reached ends the run. The default length counts only without
// --steps and --seconds, and not before the last screenshot is taken: with no script and a
// screenshot at 30 s, the run passes its 10 s and ends after that picture.
bool GameApp::finished() const {
    const auto& time = engine_->time();
    if (engine_->quitRequested()) return true;
    if (options_.steps && time.frameCount() >= std::uint64_t(*options_.steps)) return true;
    if (options_.frames && time.frameCount() >= std::uint64_t(*options_.frames)) return true;
    // Time is a sum of frame lengths and can land a hair under the target; the small tolerance
    // avoids one frame too many.
    if (options_.seconds && time.realTime() >= *options_.seconds - 1e-6) return true;
    // A script's length is on its own clock, so a slower game speed runs it to its end.
    if (!options_.steps && !options_.seconds && nextScreenshot_ >= options_.screenshots.size())
        return std::max(time.realTime() * time.gameSpeed(), engine_->service<engine::Input>().scriptTime()) >=
               defaultLength_ - 1e-6;
    return false;
}

float GameApp::headlessFrame() const {
    // --frame-rate 50 gives frames of 0.02 s. The option's range starts at 1, which rules out a
    // division by zero.
    return options_.frameRate ? 1.0f / *options_.frameRate : engine::Time::kFixedStep;
}

int GameApp::runHeadless() {
    auto& engine = *engine_;
    auto& http = engine.service<engine::HttpClient>();
    const float frame = headlessFrame();
    // Frames run as fast as they can, except while the network is busy: then at
    // most as fast as real time, so answers and time-outs come when they would in play.
    using clock = std::chrono::steady_clock;
    auto pacedSince = clock::now();
    double pacedGameTime = 0.0;
    bool pacing = false;
    while (!finished()) {
        if (http.pending() > 0) {
            // A new busy spell starts its own clock, so the frames that ran unpaced before it do
            // not count as time to wait for.
            if (!pacing) pacedSince = clock::now(), pacedGameTime = 0.0;
            pacing = true;
            // Due times are counted from the start of the spell, not from the previous frame, so
            // late wake-ups do not add up. With 0.02 s frames, the first is due at once, the
            // second after 0.02 s and the third after 0.04 s; a frame already late does not sleep.
            const auto due = pacedSince + std::chrono::duration<double>(pacedGameTime);
            if (due > clock::now()) std::this_thread::sleep_until(due);
            pacedGameTime += frame;
        } else {
            pacing = false;
        }
        engine.frame(frame);
        saveNotice_->update(frame);
        if (options_.frameStats) {
            auto& renderer = engine.service<engine::Renderer>();
            // The order matters: screenshots are taken from the frame just drawn, before it is
            // presented, and the tally counts it after that.
            renderer.drawFrame(engine.scene());
            takeDueScreenshots();
            renderer.present();
            countFrame();
        } else {
            takeDueScreenshots();
        }
    }
    if (options_.frameStats) std::cout << tally_.summary() << std::endl;
    printFigures();
    return 0;
}

void GameApp::countFrame() {
    // The windowed loop calls this on every frame, so the option is tested here; without it the
    // tally stays empty.
    if (options_.frameStats) tally_.add(engine_->service<engine::Renderer>());
}

void GameApp::takeDueScreenshots() {
    // Leaves before asking for the renderer, which a headless run with neither screenshots nor
    // frame stats never opens.
    if (nextScreenshot_ >= options_.screenshots.size()) return;
    auto& renderer = engine_->service<engine::Renderer>();
    // True when the calling loop has already drawn this frame. Otherwise the first due screenshot
    // draws it, and others due in the same frame reuse that picture.
    bool drawn = options_.frameStats || !options_.headless;
    while (nextScreenshot_ < options_.screenshots.size() &&
           engine_->service<engine::Input>().scriptTime() >= options_.screenshots[nextScreenshot_].time - 1e-4f) {
        if (!drawn) {
            renderer.drawFrame(engine_->scene());
            saveNotice_->draw();
        }
        drawn = true;
        const std::string& file = options_.screenshots[nextScreenshot_].file;
        if (!renderer.saveScreenshot(file)) std::cerr << "inkblade: could not write screenshot " << file << "\n";
        // Moves on even when the file could not be written. A retry would repeat the error on each
        // frame, and finished() would go on waiting for this screenshot.
        ++nextScreenshot_;
    }
    // Presents only a frame that was drawn here; in the other cases the calling loop presents it.
    if (drawn && options_.headless && !options_.frameStats) renderer.present();
}

void GameApp::printFigures() const {
    nlohmann::json figures;
    figures["scene"] = engine_->scenes().activeName();
    figures["steps"] = engine_->time().stepCount();
    figures["time"] = engine_->time().now();
    figures["gameSpeed"] = engine_->time().gameSpeed();
    game::addRunFigures(*engine_, figures);
    // What the player is looking at: the dialog, board or panel on top.
    figures["panel"] = engine::shownPanelName(engine_->scene());
    // dump() without an indent keeps the figures on one line. Errors go to standard error, so they
    // do not mix with it.
    std::cout << figures.dump() << std::endl;
}

int GameApp::runWindowed() {
    auto& engine = *engine_;
    auto& renderer = engine.service<engine::Renderer>();
    auto& input = engine.service<engine::Input>();
    auto& life = engine.service<engine::AppLifecycle>();
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = double(SDL_GetPerformanceFrequency());
    int shotNumber = 0;
    // Without --frames or --seconds, finished() is not consulted at all; its default length would
    // otherwise close the window in the middle of play.
    const bool limited = options_.frames || options_.seconds;
    while (!engine.quitRequested() && !(limited && finished())) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) engine.requestQuit();
            // SDL repeats key-down events while a key is held; skipping the repeats makes one
            // press toggle once.
            if (event.type == SDL_KEYDOWN && event.key.repeat == 0 && event.key.keysym.sym == SDLK_F11)
                renderer.toggleFullscreen();
            life.handleEvent(event);
            input.handleEvent(event);
            renderer.handleEvent(event);
        }
        // Read again after the events of each frame, so a resize or a fullscreen switch reaches
        // the input before the game advances.
        const glm::vec2 size = renderer.screenSize();
        input.setScreenSize(int(size.x), int(size.y));

        const Uint64 nowCounter = SDL_GetPerformanceCounter();
        // The counter values are subtracted as integers and narrowed to float only at the end. A
        // float could not hold a large counter value finely enough to time a single frame.
        const float delta = float(double(nowCounter - last) / frequency);
        last = nowCounter;
        engine.frame(delta);
        saveNotice_->update(delta);
        renderer.drawFrame(engine.scene());
        // Drawn after the scene so the notice lies on top, and before both kinds of screenshot, so
        // they show it too.
        saveNotice_->draw();
        if (input.keyDown("f12")) {
            // The name has no folder, so the file goes to the working directory. Numbering starts
            // at 1 again in each run.
            const std::string file = "inkblade-" + std::to_string(++shotNumber) + ".png";
            if (renderer.saveScreenshot(file)) engine::log::info("screenshot written to {}", file);
        }
        takeDueScreenshots();
        renderer.present();
        countFrame();
    }
    if (options_.frameStats) std::cout << tally_.summary() << std::endl;
    return 0;
}
