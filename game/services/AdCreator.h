#pragma once
#include "engine/core/Behaviour.h"
#include "game/services/AdsPackage.h"
#include <memory>

namespace game {

class HouseAdScreen;

// The only gateway to the ads package, on the persistent "AdController": the
// launch interstitial and the main menu's rewarded gift (500 coins, 20 diamonds).
//
// For the menu: show the gift button exactly while AdCreator::GiftAdReady();
// its press calls ShowFullAD(0) (by name: the "ShowFullAD" message to
// "AdController"). A finished video pays into the store and, when the menu is
// up, hands over to "CanvasMain"'s ShowComplete, which shows the balances and
// the reward panel.
class AdCreator : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "AdController";
    static constexpr int kGiftCoins = 500;
    static constexpr int kGiftDiamonds = 20;

    int lv = 0;
    bool ResetGameData = false;
    HouseAdScreen* adScreen = nullptr;

    ~AdCreator() override;
    static void describe(engine::ClassBuilder<AdCreator>& b);
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    static bool GiftAdReady();
    void ShowFullAD(int i);
    // Puts in another package (tests); the house package is the default.
    void usePackage(std::unique_ptr<AdsPackage> package);
    AdsPackage* package() const { return package_.get(); }

    void RewardedCompleted(const std::string& network, const std::string& placement);
    void RewardedSkipped(const std::string& network, const std::string& placement);

private:
    void listen(bool on);

    static AdCreator* live_;
    std::unique_ptr<AdsPackage> package_;
};

}  // namespace game
