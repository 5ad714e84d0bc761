#pragma once
#include <functional>
#include <string>
#include <vector>

namespace game {

// What the game asks of an ads package (a mediation layer over ad networks).
// Its events come on the main thread.
class AdsPackage {
public:
    using Event = std::function<void(const std::string& network, const std::string& placement)>;

    virtual ~AdsPackage() = default;
    virtual void init(std::function<void()> done) = 0;
    virtual void showInterstitial() = 0;  // the default network's
    // Rewarded-video networks in their configured order, and each one's placements for rewarded videos.
    virtual std::vector<std::string> rewardedNetworks() const = 0;
    virtual std::string defaultPlacement(const std::string& network) const = 0;
    virtual std::vector<std::string> rewardedPlacements(const std::string& network) const = 0;
    virtual bool validForRewarded(const std::string& network, const std::string& placement) const = 0;
    virtual bool rewardedReady(const std::string& network, const std::string& placement) const = 0;
    virtual void showRewarded(const std::string& network, const std::string& placement) = 0;

    Event onRewardedCompleted;
    Event onRewardedSkipped;
};

}  // namespace game
