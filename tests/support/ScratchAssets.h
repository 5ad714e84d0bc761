#pragma once
#include "engine/data/Files.h"
#include "support/TestWorld.h"
#include <filesystem>
#include <fstream>
#include <string>

namespace testing_support {

// A throwaway assets folder for the life of a test: the game's config files
// copied in, any file the test writes, and the assets root pointed at it.
class ScratchAssets {
public:
    ScratchAssets() : realRoot_(engine::files::assetsRoot()), root_(makeTempDir("inkblade-assets")) {
        std::filesystem::copy(std::filesystem::path(realRoot_) / "config", root_ / "config");
        engine::files::setAssetsRoot(root_.string());
    }
    ~ScratchAssets() {
        engine::files::setAssetsRoot(realRoot_);
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    ScratchAssets(const ScratchAssets&) = delete;
    ScratchAssets& operator=(const ScratchAssets&) = delete;

    // Writes (or replaces) a file under the scratch root.
    void write(const std::string& relative, const std::string& text) {
        const auto path = root_ / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

private:
    std::string realRoot_;
    std::filesystem::path root_;
};

}  // namespace testing_support
