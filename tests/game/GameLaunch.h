#pragma once
#include "engine/core/SceneManager.h"
#include "engine/store/Store.h"
#include "game/GameScenes.h"
#include "game/services/GameConfigManager.h"
#include "game/services/ServiceSettings.h"
#include "support/ServiceFixture.h"
#include "support/TestWorld.h"
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace testing_support {

// One launch of the game on a save folder kept between launches, talking to
// the game's online services run in-process on loopback, as a player's game
// talks to the real ones.
class GameLaunch {
public:
    explicit GameLaunch(const std::filesystem::path& saves, std::uint64_t seed = 1)
        : world_(std::make_unique<TestWorld>(seed, saves.string())) {
        engine().service<game::ServiceSettings>().serviceUrl = service_.url();
        game::registerGameScenes(engine());
    }
    engine::Engine& engine() { return world_->engine(); }
    engine::Store& store() { return engine().store(); }
    TestWorld& world() { return *world_; }
    LiveService& service() { return service_; }
    const std::string& scene() { return engine().scenes().activeName(); }

    // The engine starts in the first scene of the build; the version gate lets
    // the player in once the services answer (bounded in real time: the answer
    // comes over the network, however slowly the machine runs).
    void start() {
        ASSERT_TRUE(engine().scenes().loadNow(0)) << engine().scenes().lastError();
        ASSERT_TRUE(stepUntil(
            *world_, [] { return game::GameConfigManager::instance && game::GameConfigManager::instance->letIn(); },
            kNetworkWait))
            << "the gate lets the player in";
    }
    void run(float seconds) { world_->run(seconds); }

    static constexpr double kNetworkWait = 20.0;  // real seconds; a wait ends as soon as its condition holds

private:
    // The world goes first: its requests are cancelled before the service stops.
    LiveService service_;
    std::unique_ptr<TestWorld> world_;
};

}  // namespace testing_support
