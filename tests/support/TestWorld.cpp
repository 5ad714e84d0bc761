/*
 * Builds a seeded headless engine over a data folder and tears both down; only a folder it made
 * itself is deleted.
 */
#include "support/TestWorld.h"
#include "engine/EngineClasses.h"
#include <random>

namespace testing_support {

std::filesystem::path makeTempDir(const std::string& prefix) {
    // Static, so successive calls draw new names; the random seed sets separate test processes
    // apart.
    static std::mt19937_64 names(std::random_device{}());
    auto dir = std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(names()));
    std::filesystem::create_directories(dir);
    return dir;
}

TestWorld::TestWorld(std::uint64_t seed, std::string dataDir) {
    engine::registerEngineClasses(engine::classRegistry());
    if (dataDir.empty()) {
        dataDir_ = makeTempDir("inkblade-test");
        ownsDataDir_ = true;
    } else {
        dataDir_ = dataDir;
    }
    engine::EngineOptions options;
    options.seed = seed;
    options.headless = true;
    options.dataDir = dataDir_.string();
    engine_ = std::make_unique<engine::Engine>(options);
}

TestWorld::~TestWorld() {
    // The engine goes first, so it is gone before its data folder is removed.
    engine_.reset();
    if (ownsDataDir_) {
        std::error_code ignored;
        std::filesystem::remove_all(dataDir_, ignored);
    }
}

}  // namespace testing_support
