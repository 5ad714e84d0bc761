/*
 * Turns the command line into an AppOptions value with CLI11. Options that map to one field are
 * bound to it directly and checked while CLI11 parses; --screenshot, --size and --no-vsync land in
 * locals first and are converted once parsing has succeeded. An empty result tells the caller to
 * leave with exitCode, after printing error if that holds text.
 */
#include "AppOptions.h"
#include "engine/render/SafeArea.h"
#include "game/play/AssistOptions.h"
#include <CLI/CLI.hpp>
#include <sstream>

std::optional<AppOptions> parseAppOptions(int argc, char** argv, std::string& error, int& exitCode) {
    AppOptions o;
    CLI::App cli{"Inkblade: a ninja action platformer"};
    std::vector<std::string> shots;
    std::string size;
    cli.add_flag("--headless", o.headless, "No window, silent audio; print the run's figures as JSON");
    cli.add_option("--scene", o.scene, "Start in this scene instead of the entry scene");
    cli.add_option("--seconds", o.seconds, "Game seconds to run (headless)")->check(CLI::NonNegativeNumber);
    cli.add_option("--steps", o.steps, "Physics steps to run (headless)")->check(CLI::NonNegativeNumber);
    cli.add_option("--seed", o.seed, "Seed of the game's randomness");
    cli.add_option("--input", o.inputScript, "Scripted input file")->check(CLI::ExistingFile);
    cli.add_option("--data-dir", o.dataDir, "Folder of the save store (default: the player's data folder)");
    cli.add_option("--screenshot", shots, "T:FILE, a PNG of the frame at game time T, counting time the game stood still (repeatable)");
    cli.add_option("--size", size, "WxH of the window or offscreen frame (default 1280x720)");
    cli.add_flag("--check-levels", o.checkLevels, "Validate every level map and exit");
    cli.add_option("--write-tiled-project", o.tiledProject, "Write the level editor's project file and exit");
    cli.add_option("--services", o.servicesUrl, "Address of the online services (http:// or https://)")
        ->check([](const std::string& url) {
            // rfind with position 0 can only match at the start, so this is a prefix test. A CLI11
            // check accepts by returning an empty string and rejects by returning the reason.
            return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0 ? std::string()
                                                                                  : "expects an http:// or https:// address";
        });
    cli.add_flag("--verbose", o.verbose, "Log to the console in headless runs too");
    cli.add_option("--frame-rate", o.frameRate, "HZ: headless frames of 1/HZ s (physics keeps its fixed step)")
        ->check(CLI::Range(1.0f, 1000.0f));
    cli.add_option("--frames", o.frames, "Frames to run, windowed or headless")->check(CLI::NonNegativeNumber);
    cli.add_flag("--frame-stats", o.frameStats,
                 "Draw every frame and print its averages at the end (CPU ms, items, draw calls, screens drawn)");
    cli.add_option("--safe-area", o.safeArea,
                   "L,T,R,B: pixels cut off at the left, top, right and bottom of the screen (a notch, a gesture bar)")
        ->check([](const std::string& text) {
            // The parsed insets serve only as a yes or no here. The option keeps its text, and
            // GameApp::boot parses it again when it sets up the safe area.
            return engine::SafeInsets::parse(text) ? std::string() : "expects four pixel counts L,T,R,B, e.g. 88,0,0,40";
        });
    using game::AssistOptions;
    cli.add_option("--assist-speed", o.assistSpeed,
                   "P: game speed in percent for this and later runs, as the options panel sets it")
        ->check(CLI::Range(AssistOptions::kMinSpeed, AssistOptions::kMaxSpeed));
    cli.add_option("--assist-lives", o.assistLives,
                   "N: extra lives at the start of a run, for this and later runs, as the options panel sets them")
        ->check(CLI::Range(0, AssistOptions::kMaxExtraLives));
    bool noVsync = false;
    cli.add_flag("--no-vsync", noVsync, "Windowed: do not wait for the display's refresh");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // CallForHelp is itself a ParseError, so it has to be caught first. exit() prints the help
        // and gives the code to leave with; error stays empty, so main adds no message.
        exitCode = cli.exit(e);
        return std::nullopt;
    } catch (const CLI::ParseError& e) {
        error = e.what();
        exitCode = 2;
        return std::nullopt;
    }
    o.vsync = !noVsync;
    for (const std::string& s : shots) {
        // The first colon splits, so the file name may hold more of them: "2.5:/tmp/a:b.png" gives
        // 2.5 and "/tmp/a:b.png".
        const size_t colon = s.find(':');
        try {
            // A missing colon or an empty file name ("2.5:") throws here to share the handler with
            // std::stof, which throws when T is no number or is out of range.
            if (colon == std::string::npos || colon + 1 >= s.size()) throw std::invalid_argument(s);
            o.screenshots.push_back({std::stof(s.substr(0, colon)), s.substr(colon + 1)});
        } catch (const std::exception&) {
            error = "--screenshot expects T:FILE, e.g. 2.5:/tmp/shot.png, got '" + s + "'";
            exitCode = 2;
            return std::nullopt;
        }
    }
    if (!size.empty()) {
        char x = 0;
        std::istringstream in(size);
        // "2400x1080" reads as 2400, 'x' and 1080. The separator is read as a plain character, so
        // it has to be compared afterwards, or "2400:1080" would pass.
        if (!(in >> o.width >> x >> o.height) || x != 'x' || o.width < 64 || o.height < 64) {
            error = "--size expects WxH, e.g. 2400x1080, got '" + size + "'";
            exitCode = 2;
            return std::nullopt;
        }
    }
    return o;
}
