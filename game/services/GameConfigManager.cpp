/*
 * Holds the player at launch until the remote configuration has answered, the wait for it has run
 * out, or an update panel has taken over. awake() starts CheckNetwork(), which calls Fetch() once
 * there is a connection. From then on OnConfigFetched() waits for a remote answer while update()
 * watches the deadline, and whichever comes first clears waitingForAnswer_ and decides what
 * happens at the gate. Unreadable update data or version numbers lead to LetIn(), not to a locked
 * game, and letIn_ makes that entry happen once.
 */
#include "game/services/GameConfigManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/data/Files.h"
#include "engine/net/HttpClient.h"
#include "engine/net/NetworkStatus.h"
#include "engine/net/RemoteConfig.h"
#include "game/meta/FirstScene.h"
#include "game/services/ServiceSettings.h"
#include "game/services/UpdatePanelManager.h"
#include <charconv>
#include <nlohmann/json.hpp>

namespace game {

GameConfigManager* GameConfigManager::instance = nullptr;

// An engine that shuts down frees its objects without their onDestroy.
GameConfigManager::~GameConfigManager() {
    // Cleared only while it still points here, so that another instance set since then is not
    // lost.
    if (instance == this) instance = nullptr;
}

void GameConfigManager::describe(engine::ClassBuilder<GameConfigManager>& b) {
    b.field("LocalVersionNumber", &GameConfigManager::LocalVersionNumber)
        .field("updatePanel", &GameConfigManager::updatePanel)
        .field("firstScene", &GameConfigManager::firstScene)
        .operation("Fetch", &GameConfigManager::Fetch);
}

// The network check is installed before the routine that polls NetworkStatus starts. The object is
// persistent so that the routine and the deadline in update() do not end with the launch scene.
void GameConfigManager::awake() {
    auto& settings = engine().service<ServiceSettings>();
    if (!settings.keepLog) engine::log::setEnabled(false);
    object().setPersistent(true);
    instance = this;
    settings.installNetworkCheck();
    startRoutine(CheckNetwork());
}

void GameConfigManager::onDestroy() {
    if (instance == this) instance = nullptr;
    // The handler set in Fetch() captures this, so it must not stay behind in the service. The
    // lookup is by findService() because the service may be absent by now.
    if (auto* config = engine().findService<engine::RemoteConfig>()) config->setCompletionHandler(nullptr);
}

// Ends after the first positive answer, having called Fetch(). An offline player waits here
// without limit, since the deadline is not running until Fetch() sets it.
engine::Routine GameConfigManager::CheckNetwork() {
    auto& network = engine().service<engine::NetworkStatus>();
    for (;;) {
        // The check never blocks; its first answer comes a few frames in.
        while (!network.reachable()) co_await engine::wait::nextFrame();
        // The loop above has waited out "not known yet", so a false here means a check that really
        // found no connection.
        if (*network.reachable()) {
            Fetch();
            co_return;
        }
        // Called again after each failed try, about a second apart.
        if (updatePanel) updatePanel->NoNetwork();
        co_await engine::wait::seconds(1.0f);
    }
}

void GameConfigManager::Fetch() {
    auto& settings = engine().service<ServiceSettings>();
    auto& config = engine().service<engine::RemoteConfig>();
    // The request time-out is capped by the wait at the gate: with 30 s for requests and 10 s for
    // an answer, 10 s is passed.
    config.configure({settings.serviceUrl, engine::files::join(engine().dataDir(), "remote-config.json"),
                      settings.connectTimeout, std::min(settings.requestTimeout, settings.answerTimeout),
                      settings.maxConfigBytes});
    // In place before fetchConfigs() is called, so that an answer finds its handler.
    config.setCompletionHandler([this](const engine::ConfigResponse& r) { OnConfigFetched(r); });
    config.setCustomUserId(settings.userId);
    config.setEnvironmentId(settings.environmentId);
    config.fetchConfigs({{"expansionFlag", false}}, {{"level", 0}, {"score", 0}, {"appVersion", nullptr}});
    waitingForAnswer_ = true;
    // On the web client's clock, as the fetch's own time-outs: a long frame does not use up the wait.
    answerDeadline_ = engine().service<engine::HttpClient>().listenedSeconds() + settings.answerTimeout;
}

// Idle except between Fetch() and the end of the wait.
void GameConfigManager::update() {
    if (!waitingForAnswer_) return;
    if (engine().service<engine::HttpClient>().listenedSeconds() < answerDeadline_) return;
    // Connected, but no usable answer in time: the game does not hold the player at the door.
    waitingForAnswer_ = false;
    engine::log::warn("remote configuration: no usable answer in time; starting without it");
    LetIn();
}

void GameConfigManager::OnConfigFetched(const engine::ConfigResponse& response) {
    // An answer from another origin leaves waitingForAnswer_ set, so the deadline in update()
    // still lets the player in.
    if (response.requestOrigin != engine::ConfigOrigin::Remote) {
        engine::log::info("remote configuration: {} answer ignored ({})", engine::configOriginName(response.requestOrigin),
                          response.error);
        return;
    }
    answered_ = true;
    auto& config = engine().service<engine::RemoteConfig>();
    // Read before the gate is looked at, because a late answer must fill the list as well.
    ReadRecommendGame(config.getJson("RecommendGame", "{}"));
    if (!waitingForAnswer_) {
        // It came after the player went in: the list serves the menu, the gate is past.
        if (updatePanel) updatePanel->StartWatcher();
        return;
    }
    waitingForAnswer_ = false;
    VersionCheck(config.getJson("VersionUpdate", "{}"));
}

void GameConfigManager::ReadRecommendGame(const std::string& text) {
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    // With exceptions off, bad text parses to a discarded value, which is not an object.
    // contains() comes first because operator[] on a const object requires the key to exist.
    const nlohmann::json* android = j.is_object() && j.contains("Android") && j["Android"].is_object() ? &j["Android"] : nullptr;
    if (!android) {
        engine::log::warn("remote configuration: \"RecommendGame\" has no \"Android\" object");
        // The list and the flag keep their former values.
        return;
    }
    isOpenRecommendGame = android->value("IsOpen", false);
    RecommendGame.clear();
    for (const auto& entry : android->value("GameData", nlohmann::json::array())) {
        if (!entry.is_object()) continue;
        RecommendGameData data;
        data.iconUrl = entry.value("iconUrl", "");
        data.gameUrl = entry.value("gameUrl", "");
        data.packName = entry.value("packName", "");
        // A missing, textual or fractional weight becomes 0, and RecommendGame::choose() never
        // picks an entry of weight 0.
        data.WeightValue = entry.contains("WeightValue") && entry["WeightValue"].is_number_integer()
                               ? entry["WeightValue"].get<int>()
                               : 0;
        RecommendGame.push_back(std::move(data));
    }
}

std::optional<long> GameConfigManager::majorVersion(const std::string& version) {
    const std::string head = version.substr(0, version.find('.'));
    long value = 0;
    auto [end, error] = std::from_chars(head.data(), head.data() + head.size(), value);
    // The whole head must be a number that fits a long: "2.5.1" gives 2 and "10" gives 10, while
    // "", "v2.0" and "2b.1" give nothing.
    if (head.empty() || error != std::errc() || end != head.data() + head.size()) return std::nullopt;
    return value;
}

void GameConfigManager::VersionCheck(const std::string& text) {
    // Comes before the parsing so that the early returns below do not skip it.
    if (updatePanel) updatePanel->StartWatcher();
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object() || !j.contains("Android") || !j["Android"].is_object()) {
        engine::log::warn("remote configuration: \"VersionUpdate\" has no \"Android\" object; no update");
        return LetIn();
    }
    const nlohmann::json& android = j["Android"];
    // Only a JSON true counts: a missing key or the text "true" reads as false.
    auto flag = [&](const char* name) { return android.contains(name) && android[name].is_boolean() && android[name].get<bool>(); };
    const bool open = flag("IsOpenUpdate");
    const bool forced = flag("IsOpenForceUpdate");
    const std::string link = android.contains("GameLink") && android["GameLink"].is_string() ? android["GameLink"].get<std::string>() : "";
    if (open) {
        const std::string announced = android.contains("Version") && android["Version"].is_string() ? android["Version"].get<std::string>() : "";
        const auto remote = majorVersion(announced);
        const auto local = majorVersion(LocalVersionNumber);
        if (!remote || !local) {
            engine::log::warn("remote configuration: version '{}' or '{}' is not numeric; no update", announced,
                              LocalVersionNumber);
        } else if (*local < *remote) {
            // Major numbers alone decide: local 1.0 against announced 1.9 goes on to LetIn(),
            // against 2.0 it shows the panel. Entry is then left to the callback; with no panel
            // set, the code falls through to LetIn().
            if (updatePanel) return updatePanel->ShowPanel(forced, link, [this] { LetIn(); });
        }
    }
    LetIn();
}

void GameConfigManager::LetIn() {
    // The deadline, the version check and the panel's callback can each arrive here; the latch
    // keeps Play() to one call.
    if (letIn_) return;
    letIn_ = true;
    if (firstScene) firstScene->Play();
}

}  // namespace game
