/*
 * Fetches a JSON object of named values over HTTP and serves lookups from memory. fetchConfigs
 * cancels any request still running and starts a new one, whose callback hands the response to
 * answered; a usable body replaces values_, goes to the cache file and is reported as Remote. A
 * bad environment id, a failed request or an unusable body goes to fallBack, which loads the cache
 * file or leaves an empty object. The settings and both ids must be set before fetchConfigs, which
 * builds the URL from them.
 */
#include "engine/net/RemoteConfig.h"
#include "engine/core/Log.h"
#include "engine/data/Files.h"
#include <cctype>
#include <curl/curl.h>

namespace engine {

const char* configOriginName(ConfigOrigin origin) {
    switch (origin) {
        case ConfigOrigin::Remote: return "remote";
        case ConfigOrigin::Cached: return "cached";
        case ConfigOrigin::Default: break;
    }
    return "default";
}

namespace {

// libcurl allocates the escaped text, so it is copied and then released with curl_free; a failed
// escape gives an empty string.
std::string escaped(const std::string& text) {
    char* e = curl_easy_escape(nullptr, text.c_str(), int(text.size()));
    std::string out = e ? e : "";
    curl_free(e);
    return out;
}

// Environment ids name a file on the service: plain characters only.
bool plainId(const std::string& id) {
    if (id.empty()) return false;
    for (char c : id)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return false;
    return true;
}

}  // namespace

RemoteConfig::RemoteConfig(Engine& engine) : engine_(engine) {}

RemoteConfig::~RemoteConfig() {
    // The response callback captures this, so a request still running is cancelled before the
    // object goes away.
    if (request_) engine_.service<HttpClient>().cancel(request_);
}

bool RemoteConfig::usable(const nlohmann::json& document) { return document.is_object(); }

void RemoteConfig::fetchConfigs(const nlohmann::json& userAttributes, const nlohmann::json& appAttributes) {
    auto& http = engine_.service<HttpClient>();
    if (request_) http.cancel(request_);
    request_ = 0;
    // With a bad id nothing is sent, and the completion handler runs before fetchConfigs returns.
    if (!plainId(environmentId_)) {
        fallBack("environment id '" + environmentId_ + "' is not a plain name");
        return;
    }
    std::string base = settings_.serviceUrl;
    while (!base.empty() && base.back() == '/') base.pop_back();
    HttpRequest request = HttpRequest::get(base + "/config/" + environmentId_ + ".json?userId=" + escaped(userId_) +
                                           "&user=" + escaped(userAttributes.dump()) +
                                           "&app=" + escaped(appAttributes.dump()));
    request.connectTimeout = settings_.connectTimeout;
    request.totalTimeout = settings_.totalTimeout;
    request.maxBodyBytes = settings_.maxBodyBytes;
    request_ = http.send(std::move(request), [this](const HttpResponse& r) {
        // Cleared before the handler can run: fetching() is already false there, and a new fetch
        // started from the handler keeps its own id.
        request_ = 0;
        answered(r);
    });
}

void RemoteConfig::answered(const HttpResponse& response) {
    if (!response.ok) return fallBack(response.error);
    nlohmann::json document = nlohmann::json::parse(response.body, nullptr, false);
    if (document.is_discarded() || !usable(document))
        return fallBack("the configuration answer is not a JSON object");
    values_ = std::move(document);
    origin_ = ConfigOrigin::Remote;
    if (!settings_.cacheFile.empty() && !files::writeFileAtomic(settings_.cacheFile, values_.dump()))
        log::warn("remote configuration: cannot keep the answer in {}", settings_.cacheFile);
    if (handler_) handler_(ConfigResponse{ConfigOrigin::Remote, ""});
}

void RemoteConfig::fallBack(std::string error) {
    log::warn("remote configuration: {}", error);
    origin_ = ConfigOrigin::Default;
    // Values from an earlier remote answer are dropped too. The empty object makes getJson return
    // its fallback when no kept answer can be read.
    values_ = nlohmann::json::object();
    if (!settings_.cacheFile.empty()) {
        if (auto text = files::readFile(settings_.cacheFile)) {
            nlohmann::json kept = nlohmann::json::parse(*text, nullptr, false);
            if (!kept.is_discarded() && usable(kept)) {
                values_ = std::move(kept);
                origin_ = ConfigOrigin::Cached;
            }
        }
    }
    if (handler_) handler_(ConfigResponse{origin_, std::move(error)});
}

std::string RemoteConfig::getJson(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    // A JSON string comes back without its quotes, any other value as serialized text, so a stored
    // "abc" gives abc.
    return it->is_string() ? it->get<std::string>() : it->dump();
}

}  // namespace engine
