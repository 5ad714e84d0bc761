#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the command line asks of one run of the game.
struct AppOptions {
    bool headless = false;
    std::string scene;                 // empty: the entry scene
    std::optional<float> seconds;      // game seconds to run (headless)
    std::optional<int> steps;          // frames of one physics step to run (headless)
    std::uint64_t seed = 1;
    std::string inputScript;
    std::string dataDir;
    struct Screenshot {
        float time;
        std::string file;
    };
    std::vector<Screenshot> screenshots;
    int width = 1280;
    int height = 720;
    bool checkLevels = false;
    std::string tiledProject;  // write the level editor's project file here and exit
    bool verbose = false;
    std::string servicesUrl;  // the online services' address instead of the configured one
    std::optional<float> frameRate;    // headless: frames of 1/HZ s (default: one physics step)
    std::optional<int> frames;         // frames to run, windowed or headless
    bool frameStats = false;           // print the frame's averages at the end
    bool vsync = true;                 // windowed: wait for the display's refresh
    std::string safeArea;              // "L,T,R,B": screen pixels cut off at each edge, as a phone's notch
    std::optional<int> assistSpeed;    // percent of the usual game speed, saved as the options panel saves it
    std::optional<int> assistLives;    // extra lives at the start of a run, saved likewise
};

// Parses the command line; on a bad option returns nothing and fills `error`
// with a one-line reason. `exitCode` is set for --help.
std::optional<AppOptions> parseAppOptions(int argc, char** argv, std::string& error, int& exitCode);
