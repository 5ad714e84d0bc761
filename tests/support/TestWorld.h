#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include <filesystem>
#include <memory>
#include <string>

namespace testing_support {

// A headless engine for tests: a private save folder, a fixed seed, the
// engine's classes registered, and frames of one physics step. It knows
// nothing of the game: the game tests' runner lists the game's classes once
// at start (tests/game/support/GameTestMain.cpp).
class TestWorld {
public:
    explicit TestWorld(std::uint64_t seed = 1, std::string dataDir = "");
    ~TestWorld();

    engine::Engine& engine() { return *engine_; }
    engine::Scene& scene() { return engine_->scene(); }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    engine::Object& make(const std::string& name, engine::Transform* parent = nullptr) {
        return scene().createObject(name, parent);
    }
    // Frames of exactly one 0.02 s physics step each.
    void step(int frames = 1) { engine_->step(frames); }
    // Enough frames to cover this much game time at the current time scale 1.
    void run(float seconds) { step(int(seconds / engine::Time::kFixedStep + 0.5f)); }
    // Frames until `done` holds, at most maxFrames of them; whether it came to
    // hold. Tests assert on it with a message, so a wait never hangs.
    template <class Done>
    bool stepUntil(Done&& done, int maxFrames) {
        for (int i = 0; i < maxFrames && !done(); ++i) step();
        return done();
    }

private:
    std::filesystem::path dataDir_;
    bool ownsDataDir_ = false;
    std::unique_ptr<engine::Engine> engine_;
};

// A fresh empty folder under the system's temporary folder.
std::filesystem::path makeTempDir(const std::string& prefix);

}  // namespace testing_support
