#pragma once
#include "engine/core/Engine.h"
#include "engine/net/HttpClient.h"
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

// Where the configuration in use came from.
enum class ConfigOrigin { Default, Cached, Remote };
const char* configOriginName(ConfigOrigin origin);

struct ConfigResponse {
    ConfigOrigin requestOrigin = ConfigOrigin::Default;
    std::string error;  // why the service's answer was not used; empty for a remote answer
};

struct RemoteConfigSettings {
    std::string serviceUrl;           // the configuration is <serviceUrl>/config/<environment id>.json
    std::string cacheFile;            // the last remote answer, kept for a later failed fetch
    float connectTimeout = 5.0f;
    float totalTimeout = 8.0f;
    std::size_t maxBodyBytes = 1u << 20;
};

// The remote configuration client: a fetch of the game's named values with the
// player's attributes, answered asynchronously on the main thread with where
// the values came from. A remote answer is also kept on disk; when a later
// fetch fails the kept one is used (origin Cached), or none (origin Default).
class RemoteConfig : public EngineService {
public:
    using CompletionHandler = std::function<void(const ConfigResponse&)>;

    explicit RemoteConfig(Engine& engine);
    ~RemoteConfig() override;

    void configure(RemoteConfigSettings settings) { settings_ = std::move(settings); }
    const RemoteConfigSettings& settings() const { return settings_; }
    void setCompletionHandler(CompletionHandler handler) { handler_ = std::move(handler); }
    void setCustomUserId(std::string id) { userId_ = std::move(id); }
    void setEnvironmentId(std::string id) { environmentId_ = std::move(id); }
    // The attributes go along as query parameters; a plain file host ignores them.
    void fetchConfigs(const nlohmann::json& userAttributes, const nlohmann::json& appAttributes);
    bool fetching() const { return request_ != 0; }

    // A named value as JSON text, or the fallback when it is missing.
    std::string getJson(const std::string& key, const std::string& fallback = "{}") const;
    ConfigOrigin origin() const { return origin_; }

private:
    void answered(const HttpResponse& response);
    void fallBack(std::string error);
    static bool usable(const nlohmann::json& document);

    Engine& engine_;
    RemoteConfigSettings settings_;
    CompletionHandler handler_;
    std::string userId_;
    std::string environmentId_;
    HttpRequestId request_ = 0;
    nlohmann::json values_ = nlohmann::json::object();
    ConfigOrigin origin_ = ConfigOrigin::Default;
};

}  // namespace engine
