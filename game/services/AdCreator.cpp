/*
 * Owns the ads package and turns a finished rewarded video into a gift. The instance that woke
 * last is kept in live_, through which GiftAdReady looks for a loaded video. ShowFullAD plays the
 * first one that fits, and the package reports the end through callbacks that listen attaches
 * while this component is enabled.
 */
#include "game/services/AdCreator.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Platform.h"
#include "engine/core/Scene.h"
#include "engine/store/Store.h"
#include "game/services/HouseAdScreen.h"
#include "game/services/HouseAds.h"

namespace game {

AdCreator* AdCreator::live_ = nullptr;

// An engine that shuts down frees its objects without their onDestroy: the gateway is gone either way.
AdCreator::~AdCreator() {
    // Cleared only by the instance it points to, so an older one going away does not unhook a
    // newer one.
    if (live_ == this) live_ = nullptr;
}

void AdCreator::describe(engine::ClassBuilder<AdCreator>& b) {
    b.field("lv", &AdCreator::lv)
        .field("ResetGameData", &AdCreator::ResetGameData)
        .field("adScreen", &AdCreator::adScreen)
        .operation("ShowFullAD", &AdCreator::ShowFullAD);
}

void AdCreator::awake() {
    live_ = this;
    // A package handed over through usePackage before this point is kept.
    if (!package_) package_ = std::make_unique<HouseAds>(engine(), adScreen);
    package_->init([] {});
    if (ResetGameData) {
        // Wipes the whole store, not just the coins, each time this wakes with the flag set.
        engine().store().deleteAll();
        engine().store().commit();
    }
    object().setPersistent(true);
    engine::platform::keepScreenAwake(true);
    package_->showInterstitial();
}

void AdCreator::usePackage(std::unique_ptr<AdsPackage> package) {
    // The old package is unhooked before it is replaced. The new one is hooked only if this is
    // enabled; otherwise onEnable does it later.
    listen(false);
    package_ = std::move(package);
    if (isActiveAndEnabled()) listen(true);
}

void AdCreator::onEnable() { listen(true); }
void AdCreator::onDisable() { listen(false); }

void AdCreator::onDestroy() {
    listen(false);
    if (live_ == this) live_ = nullptr;
    engine::platform::keepScreenAwake(false);
}

void AdCreator::listen(bool on) {
    if (!package_) return;
    if (on) {
        // The callbacks capture this, so onDisable and onDestroy clear them before the package
        // could call an object that is gone.
        package_->onRewardedCompleted = [this](auto& n, auto& p) { RewardedCompleted(n, p); };
        package_->onRewardedSkipped = [this](auto& n, auto& p) { RewardedSkipped(n, p); };
    } else {
        package_->onRewardedCompleted = nullptr;
        package_->onRewardedSkipped = nullptr;
    }
}

bool AdCreator::GiftAdReady() {
    if (!live_ || !live_->package_) return false;
    AdsPackage& ads = *live_->package_;
    for (const std::string& network : ads.rewardedNetworks()) {
        // One ready placement is enough, and each network's default is asked first.
        if (ads.rewardedReady(network, ads.defaultPlacement(network))) return true;
        for (const std::string& placement : ads.rewardedPlacements(network))
            if (ads.rewardedReady(network, placement)) return true;
    }
    return false;
}

void AdCreator::ShowFullAD(int i) {
    lv = i;
    if (!GiftAdReady()) return;
    AdsPackage& ads = *package_;
    for (const std::string& network : ads.rewardedNetworks()) {
        // The default placement leads the list and so is preferred. If the network lists it again,
        // the second check does no harm, as the first match returns.
        std::vector<std::string> placements{ads.defaultPlacement(network)};
        for (const std::string& p : ads.rewardedPlacements(network)) placements.push_back(p);
        for (const std::string& placement : placements) {
            if (ads.validForRewarded(network, placement) && ads.rewardedReady(network, placement)) {
                ads.showRewarded(network, placement);
                return;
            }
        }
    }
}

void AdCreator::RewardedCompleted(const std::string& network, const std::string& placement) {
    // The menu pays and shows the reward when it is up; otherwise the gift goes straight into the
    // store, so a video that ends after the player left the menu is never lost.
    if (engine::Object* menu = engine().scene().find("CanvasMain"))
        if (menu->sendMessage("ShowComplete")) return;
    engine::Store& store = engine().store();
    // Adds to what the store already holds; one commit then covers both amounts.
    store.setInt("Coin", store.getInt("Coin") + kGiftCoins);
    store.setInt("DM", store.getInt("DM") + kGiftDiamonds);
    store.commit();
    engine::log::info("gift video {}/{} finished away from the menu: reward kept in the store", network, placement);
}

// A skipped video pays nothing.
void AdCreator::RewardedSkipped(const std::string&, const std::string&) {}

}  // namespace game
