/*
 * Runs the menu scene. Its start fills in missing settings, applies the volume and counts the
 * visit towards the rating request; each frame then matches the gift button to whether a video is
 * ready, and the other operations are handlers reached by their registered names. Settings,
 * balances and the countdown live in the store, so they outlast the scene.
 */
#include "game/meta/mainlv.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SystemPages.h"
#include "engine/render/SpriteCache.h"
#include "engine/store/Store.h"
#include "engine/ui/UiText.h"
#include "game/services/AdCreator.h"

namespace game {

namespace {

// A sound left unset is skipped, so the click handlers need no checks of their own.
void play(engine::AudioSource* sound) {
    if (sound) sound->play();
}

// Only a volume of exactly 0 reads as off; 0.1 still reads as on.
const char* musicLabel(float volume) { return volume == 0.0f ? "Music : Off" : "Music : On"; }

}  // namespace

void mainlv::describe(engine::ClassBuilder<mainlv>& b) {
    b.field("loading", &mainlv::loading)
        .field("levelChoise", &mainlv::levelChoise)
        .field("RatePanel", &mainlv::RatePanel)
        .field("RateThankPanel", &mainlv::RateThankPanel)
        .field("clickLevel", &mainlv::clickLevel)
        .field("clickLevelFalse", &mainlv::clickLevelFalse)
        .field("clickPlay", &mainlv::clickPlay)
        .field("clickNomal", &mainlv::clickNomal)
        .field("clickBuy", &mainlv::clickBuy)
        .field("clickWin", &mainlv::clickWin)
        .field("themeMusic", &mainlv::themeMusic)
        .field("hd", &mainlv::hd)
        .field("addcoin", &mainlv::addcoin)
        .field("FreeGift", &mainlv::FreeGift)
        .field("coinText", &mainlv::coinText)
        .field("dmText", &mainlv::dmText)
        .field("musiconoff", &mainlv::musiconoff)
        .field("gm", &mainlv::gm)
        .operation("ClickLevelSellect", &mainlv::ClickLevelSellect)
        .operation("ClickLevelSellectFalse", &mainlv::ClickLevelSellectFalse)
        .operation("ClickPlayButton", &mainlv::ClickPlayButton)
        .operation("ClickNomal", &mainlv::ClickNomal)
        .operation("ClickBuy", &mainlv::ClickBuy)
        .operation("ClickWin", &mainlv::ClickWin)
        .operation("MusicOnOff", &mainlv::MusicOnOff)
        .operation("ShowRewardAd", &mainlv::ShowRewardAd)
        .operation("ShowComplete", &mainlv::ShowComplete)
        .operation("lvLoad", &mainlv::lvLoad)
        .operation("RateOK", &mainlv::RateOK)
        .operation("RateNo", &mainlv::RateNo)
        .operation("RateLater", &mainlv::RateLater)
        .operation("Policy", &mainlv::Policy)
        .operation("QuitGame", &mainlv::QuitGame);
}

void mainlv::start() {
    try {
        pages_ = GamePages::load();
    } catch (const std::exception& e) {
        engine::log::error("{}", e.what());  // the rate and privacy buttons then open nothing
    }
    engine::Store& store = engine().store();
    // Has to come before the reads of MusicOn and AudioValue below, since a new store holds
    // neither.
    applySettingDefaults();
    if (store.getInt("MusicOn") == 1) play(themeMusic);
    // The key's presence alone marks the guide as shown. It is written even when `hd` is null, so
    // the guide opens on one visit per store.
    if (!store.hasKey("G11")) {
        store.setInt("G11", 1);
        if (hd) hd->setActive(true);
        store.commit();
    }
    const float volume = store.getFloat("AudioValue");
    engine().service<engine::Audio>().setMasterVolume(volume);
    if (musiconoff) musiconoff->setText(musicLabel(volume));
    // With the flag on, each start resets both balances to these sums, whatever was spent or
    // earned before.
    if (gm) {
        store.setInt("Coin", 100000);
        store.setInt("DM", 10000);
        store.commit();
    }
    if (engine::Object* holder = scene().find(AdCreator::kObjectName)) adCT = holder->getComponent<AdCreator>();
    activeGift = true;  // the first frame hides the button unless a video is ready
    countDownToRating();
    // What the previous scene loaded and nothing here uses.
    engine().service<engine::SpriteCache>().releaseUnused();
}

// A missing AudioValue is taken as a new store and sets sound, music and the first transformation
// together. Existing values of AudioValue are left alone.
void mainlv::applySettingDefaults() {
    engine::Store& store = engine().store();
    if (!store.hasKey("AudioValue")) {
        store.setFloat("AudioValue", 1.0f);
        store.setInt("MusicOn", 1);
        store.setString("TransInUse", "bienhinh_goccay");
        store.setInt("bienhinh_goccay", 1);
        store.commit();
    }
    // Reached with the key missing only when the store already had a volume but no chosen
    // transformation; the block above has set it otherwise.
    if (!store.hasKey("TransInUse")) {
        store.setString("TransInUse", "bienhinh_goccay");
        store.setInt("bienhinh_goccay", 1);
        store.commit();
    }
}

// The first visit stores 3 and asks nothing. The next visits bring it to 2, 1 and 0, so the panel
// opens in place of the level list on the fourth. Without an answer it goes on to -1 and the panel
// opens again on the next visit.
void mainlv::countDownToRating() {
    engine::Store& store = engine().store();
    if (!store.hasKey("RateCountDown")) {
        setRateCountDown(3);
        return;
    }
    setRateCountDown(store.getInt("RateCountDown") - 1);
    if (rateCountDown < 1) {
        if (levelChoise) levelChoise->setActive(false);
        if (RatePanel) RatePanel->setActive(true);
    }
}

// Keeps the field and the saved value equal, and commits at once so that the count survives the
// end of the game.
void mainlv::setRateCountDown(int value) {
    rateCountDown = value;
    engine().store().setInt("RateCountDown", value);
    engine().store().commit();
}

// Acts only when readiness changes, with `activeGift` as the last state applied, so setActive is
// not called every frame.
void mainlv::update() {
    const bool ready = AdCreator::GiftAdReady();
    if (ready && !activeGift) {
        if (FreeGift) FreeGift->setActive(true);
        activeGift = true;
    } else if (!ready && activeGift) {
        if (FreeGift) FreeGift->setActive(false);
        activeGift = false;
    }
}

void mainlv::ClickLevelSellect() { play(clickLevel); }
void mainlv::ClickLevelSellectFalse() { play(clickLevelFalse); }
void mainlv::ClickPlayButton() { play(clickPlay); }
void mainlv::ClickNomal() { play(clickNomal); }
void mainlv::ClickBuy() { play(clickBuy); }
void mainlv::ClickWin() { play(clickWin); }

// Switches between 0 and 1: a volume of 0.5 goes to 0, and the next tap gives 1, not 0.5. MusicOn
// stays as it is, so a muted menu still starts its theme, at master volume 0.
void mainlv::MusicOnOff() {
    engine::Store& store = engine().store();
    // The label names the state after the tap.
    const float volume = store.getFloat("AudioValue") == 0.0f ? 1.0f : 0.0f;
    if (musiconoff) musiconoff->setText(musicLabel(volume));
    store.setFloat("AudioValue", volume);
    store.commit();
    engine().service<engine::Audio>().setMasterVolume(store.getFloat("AudioValue"));
}

void mainlv::ShowRewardAd() {
    // `adCT` is null when start found no advertising object; the tap then does nothing.
    if (!AdCreator::GiftAdReady() || !adCT) return;
    adCT->object().sendMessage("ShowFullAD", 0);  // 0: the reward is the menu's gift
}

// Credits the gift on top of the saved balances. The sums are stored before showBalances, which
// reads them back from the store. It does not check that a video was watched, so it must be called
// once per earned reward.
void mainlv::ShowComplete() {
    engine::Store& store = engine().store();
    store.setInt("Coin", store.getInt("Coin") + AdCreator::kGiftCoins);
    store.setInt("DM", store.getInt("DM") + AdCreator::kGiftDiamonds);
    showBalances();
    store.commit();
    if (addcoin) addcoin->setActive(true);
}

void mainlv::showBalances() {
    const engine::Store& store = engine().store();
    if (coinText) coinText->setText(std::to_string(store.getInt("Coin")));
    if (dmText) dmText->setText(std::to_string(store.getInt("DM")));
}

// The loading panel is switched on before the scene change is requested; `lv` is passed on as the
// scene's name.
void mainlv::lvLoad(const std::string& lv) {
    if (loading) loading->setActive(true);
    engine().scenes().load(lv);
}

void mainlv::RateOK() {
    // A large count puts the next request off by 100000 visits. It is saved before the store page
    // opens, so it holds even when no page address was loaded.
    setRateCountDown(100000);
    if (!pages_.store.empty()) engine().service<engine::SystemPages>().open(pages_.store);
}

void mainlv::RateNo() {
    // A refusal waits three times as long as RateOK or RateLater.
    setRateCountDown(300000);
    if (RateThankPanel) RateThankPanel->setActive(true);
}

void mainlv::RateLater() {
    setRateCountDown(100000);
    if (RateThankPanel) RateThankPanel->setActive(true);
}

void mainlv::Policy() {
    if (!pages_.privacy.empty()) engine().service<engine::SystemPages>().open(pages_.privacy);
}

void mainlv::QuitGame() { engine().requestQuit(); }

}  // namespace game
