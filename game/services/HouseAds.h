#pragma once
#include "engine/net/HttpClient.h"
#include "engine/render/Sprite.h"
#include "game/services/AdsPackage.h"
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace game {

class HouseAdScreen;
class ServiceSettings;

// The desktop ads package: the game's own ad network. Its networks and
// placements are settings (services.json "ads"); each network's placements
// document and creatives come from the service. A placement is ready once
// every frame of its creative has been fetched and decodes.
class HouseAds : public AdsPackage {
public:
    HouseAds(engine::Engine& engine, HouseAdScreen* screen);
    ~HouseAds() override;

    void init(std::function<void()> done) override;
    void showInterstitial() override;
    std::vector<std::string> rewardedNetworks() const override;
    std::string defaultPlacement(const std::string& network) const override;
    std::vector<std::string> rewardedPlacements(const std::string& network) const override;
    bool validForRewarded(const std::string& network, const std::string& placement) const override;
    bool rewardedReady(const std::string& network, const std::string& placement) const override;
    void showRewarded(const std::string& network, const std::string& placement) override;

private:
    struct Placement {
        std::string kind;  // "interstitial" or "rewarded"
        float fps = 6.0f;
        float seconds = 15.0f;
        std::vector<std::string> frameUrls;
        std::vector<engine::Sprite> frames;
        int failed = 0;
        bool ready() const { return !frames.empty() && frames.size() == frameUrls.size(); }
    };
    struct Network {
        std::string name;
        std::string creatives;
        std::string interstitial;
        std::string defaultPlacement;
        std::vector<std::string> rewardedPlacements;
        std::map<std::string, Placement> placements;
    };

    const Placement* find(const std::string& network, const std::string& placement) const;
    void loadPlacements(Network& network, const nlohmann::json& document);
    void fetchFrames(const std::string& network, const std::string& placement);
    void servePendingInterstitial();
    engine::HttpRequest request(const std::string& address, std::size_t cap) const;

    engine::Engine& engine_;
    HouseAdScreen* screen_;
    ServiceSettings& settings_;
    std::vector<Network> networks_;
    std::vector<engine::HttpRequestId> requests_;
    bool interstitialWanted_ = false;
    double interstitialWantedAt_ = 0.0;
};

}  // namespace game
