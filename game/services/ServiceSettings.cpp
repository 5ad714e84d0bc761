/*
 * Loads the addresses, time limits and size limits of the online services from a JSON asset while
 * the object is being built, and turns relative addresses into full ones. Construction either
 * completes or throws a DataError that names the asset. A field the asset leaves out keeps its
 * default from the class.
 */
#include "game/services/ServiceSettings.h"
#include "engine/data/DataError.h"
#include "engine/data/Files.h"
#include "engine/net/HttpClient.h"
#include "engine/net/NetworkStatus.h"

namespace game {

namespace {
constexpr const char* kFile = "config/services.json";

template <class T>
void read(const nlohmann::json& j, const char* field, T& out) {
    if (!j.contains(field)) return;
    try {
        out = j.at(field).get<T>();
    } catch (const nlohmann::json::exception&) {
        throw engine::DataError(std::string(kFile) + ": field \"" + field + "\" has the wrong type");
    }
}
}  // namespace

ServiceSettings::ServiceSettings(engine::Engine& engine) : engine_(engine) {
    auto text = engine::files::readAsset(kFile);
    if (!text) throw engine::DataError(std::string(kFile) + ": not found");
    // With exceptions turned off, malformed text gives a discarded value, which the object test
    // below refuses. The last argument lets the file contain comments.
    const nlohmann::json j = nlohmann::json::parse(*text, nullptr, false, true);
    if (!j.is_object()) throw engine::DataError(std::string(kFile) + ": not a JSON object");
    read(j, "serviceUrl", serviceUrl);
    read(j, "environmentId", environmentId);
    read(j, "userId", userId);
    read(j, "applicationId", applicationId);
    read(j, "connectTimeout", connectTimeout);
    read(j, "requestTimeout", requestTimeout);
    read(j, "answerTimeout", answerTimeout);
    read(j, "reachabilityInterval", reachabilityInterval);
    read(j, "maxConfigBytes", maxConfigBytes);
    read(j, "maxIconBytes", maxIconBytes);
    read(j, "maxCreativeBytes", maxCreativeBytes);
    if (j.contains("ads")) ads = j["ads"];
}

std::string ServiceSettings::resolve(const std::string& address) const {
    if (address.find("://") != std::string::npos) return address;
    std::string base = serviceUrl;
    while (!base.empty() && base.back() == '/') base.pop_back();
    // Exactly one slash joins the two parts: "base/" and "/a" give "base/a", as do "base" and "a".
    return base + "/" + (address.rfind('/', 0) == 0 ? address.substr(1) : address);
}

void ServiceSettings::installNetworkCheck() {
    auto& status = engine_.service<engine::NetworkStatus>();
    if (status.hasCheck()) return;
    // The check is built from the settings as they stand now, so a replaced serviceUrl must be in
    // place before this call.
    status.setCheck(std::make_unique<engine::HostReachability>(engine_.service<engine::HttpClient>(), serviceUrl,
                                                               reachabilityInterval, connectTimeout));
}

}  // namespace game
