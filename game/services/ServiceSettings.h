#pragma once
#include "engine/core/Engine.h"
#include <nlohmann/json.hpp>
#include <string>

namespace game {

// Where the game's online services live and how long it waits for them, from
// assets/config/services.json; --services URL replaces the address.
class ServiceSettings : public engine::EngineService {
public:
    explicit ServiceSettings(engine::Engine& engine);

    std::string serviceUrl;
    std::string environmentId = "an-env-id";
    std::string userId = "some-user-id";
    std::string applicationId;  // the running game's own application id
    float connectTimeout = 3.0f;
    float requestTimeout = 6.0f;
    float answerTimeout = 8.0f;  // no usable configuration answer by then: the player goes in
    float reachabilityInterval = 1.0f;
    std::size_t maxConfigBytes = 1u << 20;
    std::size_t maxIconBytes = 1u << 20;
    std::size_t maxCreativeBytes = 2u << 20;
    nlohmann::json ads = nlohmann::json::object();
    bool keepLog = false;  // the run asked for its log (--verbose)

    // An address on the service: absolute addresses stay as they are.
    std::string resolve(const std::string& address) const;
    // Installs the desktop reachability check of the service host, unless one is set.
    void installNetworkCheck();

private:
    engine::Engine& engine_;
};

}  // namespace game
