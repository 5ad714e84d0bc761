#pragma once
#include "engine/core/Behaviour.h"
#include "game/meta/GamePages.h"
#include <string>

namespace engine {
class AudioSource;
class UiText;
}  // namespace engine

namespace game {

class AdCreator;

// The main menu of the "Select" scene (on the object "CanvasMain"): applies the
// sound setting, shows the first-visit guide, counts visits towards the rating
// request, owns the free-gift button, opens the store and privacy pages, quits,
// and plays the menu's click sounds for the level list, the shop and the skill trees.
class mainlv : public engine::Behaviour {
public:
    engine::Object* loading = nullptr;
    engine::Object* levelChoise = nullptr;
    engine::Object* RatePanel = nullptr;
    engine::Object* RateThankPanel = nullptr;
    engine::AudioSource* clickLevel = nullptr;
    engine::AudioSource* clickLevelFalse = nullptr;
    engine::AudioSource* clickPlay = nullptr;
    engine::AudioSource* clickNomal = nullptr;
    engine::AudioSource* clickBuy = nullptr;
    engine::AudioSource* clickWin = nullptr;
    engine::AudioSource* themeMusic = nullptr;
    engine::Object* hd = nullptr;       // first-visit guide
    engine::Object* addcoin = nullptr;  // the gift's reward panel
    AdCreator* adCT = nullptr;  // the advertising orchestrator on "AdController", when the entry scene made it
    bool activeGift = false;
    engine::Object* FreeGift = nullptr;
    engine::UiText* coinText = nullptr;
    engine::UiText* dmText = nullptr;
    engine::UiText* musiconoff = nullptr;
    bool gm = false;  // developer flag: rich purse, every level playable
    int rateCountDown = 0;

    static void describe(engine::ClassBuilder<mainlv>& b);
    void start() override;
    void update() override;

    void ClickLevelSellect();
    void ClickLevelSellectFalse();
    void ClickPlayButton();
    void ClickNomal();
    void ClickBuy();
    void ClickWin();
    void MusicOnOff();
    void ShowRewardAd();
    void ShowComplete();
    void lvLoad(const std::string& lv);
    void RateOK();
    void RateNo();
    void RateLater();
    void Policy();
    void QuitGame();

    const GamePages& pages() const { return pages_; }

private:
    void applySettingDefaults();
    void showBalances();
    void countDownToRating();
    void setRateCountDown(int value);

    GamePages pages_;
};

}  // namespace game
