/*
 * Keeps a level's running totals and turns game events into changes of money, lives, boards,
 * sounds and saved values. awake makes the voices and loads the upgrade numbers, start reads the
 * saved totals and readies the HUD, and update moves the cooldown slots and the paid checkpoint
 * on. The other calls come from buttons, scripts and timed calls, and pass the detail to voices_,
 * boards_, paidCheckpoint_ and the slots. Money changes in memory first and reaches the store at a
 * death, a return to a checkpoint, a paid revival or the level's end.
 */
#include "game/play/MainEventsLog.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/store/Store.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"
#include "game/play/CameraFollowTarget.h"
#include "game/play/HUDText.h"
#include "game/play/NinjaHooksField.h"
#include <algorithm>

namespace game {

namespace {

// A null object is skipped, so a level need not fill in each HUD field.
void show(engine::Object* object, bool shown) {
    if (object) object->setActive(shown);
}

// Switches the whole object that carries the component, not the component alone.
void show(engine::Component* component, bool shown) {
    if (component) component->object().setActive(shown);
}

void setText(engine::UiText* text, const std::string& value) {
    if (text) text->setText(value);
}

// The saved skill level as an index into the tables: levels stay within 0-7.
int tableIndex(int level) { return std::clamp(level, 0, 7); }

}  // namespace

// Shortens a balance for the HUD: 999999 stays as it is, 1999999 gives "1.9M" and 12345678 gives
// "12M".
std::string MainEventsLog::counterText(int n) {
    if (n < 1000000) return std::to_string(n);
    // Past six digits the counter would run into its neighbours: one decimal
    // below ten, cut rather than rounded, so it never shows more than is owned.
    const auto [unit, suffix] = n < 1000000000 ? std::pair{1000000, "M"} : std::pair{1000000000, "B"};
    const int whole = n / unit;
    // Dividing the remainder by a tenth of the unit gives the first decimal: 2147483647 leaves
    // 147483647, and over 100000000 that is 1, so "2.1B". A 0 is dropped, so 2050000 reads "2M".
    const int tenth = n % unit / (unit / 10);
    if (whole >= 10 || tenth == 0) return std::to_string(whole) + suffix;
    return std::to_string(whole) + "." + std::to_string(tenth) + suffix;
}

// The strings are the names that scenes, buttons and invoke use, so renaming a method must leave
// its string alone or change both sides. The four timed calls made here, chuahoisinh, hoisinhroi,
// FinishBusiness and FinishBoard, depend on their entries in this list.
void MainEventsLog::describe(engine::ClassBuilder<MainEventsLog>& b) {
    using M = MainEventsLog;
    // Each level's own values, set for every level in the level list.
    b.creationOrder(-100)
        .field("currentLevel", &M::currentLevel).required()
        .field("nextLevel", &M::nextLevel).required()
        .field("lvBoss", &M::lvBoss).required()
        .field("canCheck", &M::canCheck).required()
        .field("checkCoin", &M::checkCoin).required()
        .field("checkDm", &M::checkDm).required()
        .field("minCoinNho", &M::minCoinNho).required()
        .field("maxCoinNho", &M::maxCoinNho).required()
        .field("minCoinTo", &M::minCoinTo).required()
        .field("maxCoinTo", &M::maxCoinTo).required()
        .field("minDM", &M::minDM).required()
        .field("maxDM", &M::maxDM).required()
        .field("fiGTime", &M::fiGTime)
        // HUD.
        .field("DashCoolDown", &M::DashCoolDown)
        .field("FiCoolDown", &M::FiCoolDown)
        .field("TransCoolDown", &M::TransCoolDown)
        .field("Trans2CoolDown", &M::Trans2CoolDown)
        .field("fiGSlideBorder", &M::fiGSlideBorder)
        .field("fiGSlide1", &M::fiGSlide1)
        .field("fiGSlide2", &M::fiGSlide2)
        .field("CheckCoolDown", &M::CheckCoolDown)
        .field("checkButton", &M::checkButton)
        .field("PlayCanvas", &M::PlayCanvas)
        .field("PlaySkillsCanvas", &M::PlaySkillsCanvas)
        .field("PauseCanvas", &M::PauseCanvas)
        .field("SettingCanvas", &M::SettingCanvas)
        .field("HoiSinhCanvas", &M::HoiSinhCanvas)
        .field("NoMoneyCanvas", &M::NoMoneyCanvas)
        .field("GameOverCamvas", &M::GameOverCamvas)
        .field("FinishCavas", &M::FinishCavas)
        .field("BlackScene", &M::BlackScene)
        .field("LoadingPanel", &M::LoadingPanel)
        .field("CoinText", &M::CoinText)
        .field("DMText", &M::DMText)
        .field("ScrollText", &M::ScrollText)
        .field("Life_bar", &M::Life_bar)
        .field("MusicText", &M::MusicText)
        .field("mangchet", &M::mangchet)
        .field("AudioSlider", &M::AudioSlider)
        .field("cameraScript", &M::cameraScript)
        .field("NinjaMovScript", &M::NinjaMovScript)
        .field("HUDOut", &M::HUDOut)
        .field("HUDCrit", &M::HUDCrit)
        // Sounds.
        .field("AudioSource_themeMusic", &M::AudioSource_themeMusic)
        .field("themeMusicClip", &M::themeMusicClip)
        .field("AudioSource_Death", &M::AudioSource_Death)
        .field("AudioClip_Death", &M::AudioClip_Death)
        .field("AudioClip_DeathDoc", &M::AudioClip_DeathDoc)
        .field("AudioClip_DeathChay", &M::AudioClip_DeathChay)
        .field("AudioClip_DeathKillZone", &M::AudioClip_DeathKillZone)
        .field("AudioSource_Event", &M::AudioSource_Event)
        .field("AudioClip_3mang", &M::AudioClip_3mang)
        .field("AudioClip_gameOver", &M::AudioClip_gameOver)
        .field("AudioSource_Jump_ManSound", &M::AudioSource_Jump_ManSound)
        .field("AudioClip_Jump", &M::AudioClip_Jump)
        .field("AudioSource_DashOk", &M::AudioSource_DashOk)
        .field("AudioClip_DashOk", &M::AudioClip_DashOk)
        .field("AudioClip_DinhBayGau", &M::AudioClip_DinhBayGau)
        .field("AudioClip_DinhBayLong", &M::AudioClip_DinhBayLong)
        .field("AudioSource_Checkpoint", &M::AudioSource_Checkpoint)
        .field("AudioClip_CheckpointVoice", &M::AudioClip_CheckpointVoice)
        .field("AudioSource_FootStep", &M::AudioSource_FootStep)
        .field("AudioClip_FootStep", &M::AudioClip_FootStep)
        .field("AudioSource_EnemiesGback", &M::AudioSource_EnemiesGback)
        .field("AudioClip_EnemiesGback_clip", &M::AudioClip_EnemiesGback_clip)
        .field("AudioSource_Ting", &M::AudioSource_Ting)
        .field("tingting", &M::tingting)
        .field("AudioSource_SetGiat", &M::AudioSource_SetGiat)
        .field("AudioClip_Set", &M::AudioClip_Set)
        .field("AudioSource_EnemyXien", &M::AudioSource_EnemyXien)
        .field("AudioClip_EnemyXienkk", &M::AudioClip_EnemyXienkk)
        .field("AudioClip_EnemyXienkg", &M::AudioClip_EnemyXienkg)
        .field("AudioSource_EnemyChem", &M::AudioSource_EnemyChem)
        .field("AudioClip_EnemyChem", &M::AudioClip_EnemyChem)
        .field("AudioClip_EnemyChemK", &M::AudioClip_EnemyChemK)
        .field("AudioSource_EnemyDeath", &M::AudioSource_EnemyDeath)
        .field("AudioClip_EnemyDeath", &M::AudioClip_EnemyDeath)
        .field("AudioSource_baygau2", &M::AudioSource_baygau2)
        .field("AudioSource_Click", &M::AudioSource_Click)
        // Operations reached by buttons, animation events, timed calls and messages.
        .operation("GetInfoUpgrage", &M::GetInfoUpgrage)
        .operation("AnMau", &M::AnMau)
        .operation("AnScroll", &M::AnScroll)
        .operation("TruPhiCheck", &M::TruPhiCheck)
        .operation("CheckEnough", &M::CheckEnough)
        .operation("FiGPress", &M::FiGPress)
        .operation("FiGRelease", &M::FiGRelease)
        .operation("DashCoolDownFill", &M::DashCoolDownFill)
        .operation("FiCoolDownFill", &M::FiCoolDownFill)
        .operation("TransCoolDownFill", &M::TransCoolDownFill)
        .operation("Trans2CoolDownFill", &M::Trans2CoolDownFill)
        .operation("UpdateValue1", &M::UpdateValue1)
        .operation("UpdateValue2", &M::UpdateValue2)
        .operation("UpdateValue3", &M::UpdateValue3)
        .operation("UpdateValue4", &M::UpdateValue4)
        .operation("BienHinh", &M::BienHinh)
        .operation("CritHUD", &M::CritHUD)
        .operation("playerJump", &M::playerJump)
        .operation("playerDashOk", &M::playerDashOk)
        .operation("Step", &M::Step)
        .operation("TingTing", &M::TingTing)
        .operation("EnemyDeath", &M::EnemyDeath)
        .operation("EnemyXienKK", &M::EnemyXienKK)
        .operation("EnemyXienKG", &M::EnemyXienKG)
        .operation("EnemyChem", &M::EnemyChem)
        .operation("EnemyChemK", &M::EnemyChemK)
        .operation("EnemiesGoBack1", &M::EnemiesGoBack1)
        .operation("SetGiat", &M::SetGiat)
        .operation("playerDinhBayGau", &M::playerDinhBayGau)
        .operation("playerDinhBayLong", &M::playerDinhBayLong)
        .operation("Pause", &M::Pause)
        .operation("Resume", &M::Resume)
        .operation("Setting", &M::Setting)
        .operation("AudioChange", &M::AudioChange)
        .operation("MusicOnOff", &M::MusicOnOff)
        .operation("RemoveControl", &M::RemoveControl)
        .operation("GetControl", &M::GetControl)
        .operation("disableMove", &M::disableMove)
        .operation("FadeIn", &M::FadeIn)
        .operation("FadeInDone", &M::FadeInDone)
        .operation("FadeInDonelv1", &M::FadeInDonelv1)
        .operation("PlayerDied", &M::PlayerDied)
        .operation("ComeBackCP", &M::ComeBackCP)
        .operation("HetMang", &M::HetMang)
        .operation("chuahoisinh", &M::chuahoisinh)
        .operation("hoisinhroi", &M::hoisinhroi)
        .operation("live3000", &M::live3000)
        .operation("liveVideo", &M::liveVideo)
        .operation("hoisinh", &M::hoisinh)
        .operation("nothanks", &M::nothanks)
        .operation("BackToRebornBoard", &M::BackToRebornBoard)
        .operation("Finish", &M::Finish)
        .operation("SaveResuil", &M::SaveResuil)
        .operation("FinishBusiness", &M::FinishBusiness)
        .operation("FinishBoard", &M::FinishBoard)
        .operation("Restart", &M::Restart)
        .operation("RestartNoAd2", &M::RestartNoAd2)
        .operation("BackToMain", &M::BackToMain)
        .operation("BackToMainNoAds", &M::BackToMainNoAds)
        .operation("BackToMainNoAds2", &M::BackToMainNoAds2)
        .operation("NextLevel", &M::NextLevel);
}

// Gives null when the scene has no tagged object or that object lacks this component, so callers
// must test the result. The tag is "MainEventLog", without the "s" of the class name.
MainEventsLog* MainEventsLog::inScene(engine::Scene& scene) {
    engine::Object* o = scene.findWithTag("MainEventLog");
    return o ? o->getComponent<MainEventsLog>() : nullptr;
}

// ---- Set-up ----------------------------------------------------------------------

int MainEventsLog::savedInt(const std::string& key, int fallback) {
    // The fallback is written on the first read, so the key exists from then on and a later change
    // of fallback does not reach a player who already has it.
    auto& store = engine().store();
    if (!store.hasKey(key)) {
        store.setInt(key, fallback);
        store.commit();
    }
    return store.getInt(key);
}

float MainEventsLog::savedFloat(const std::string& key, float fallback) {
    auto& store = engine().store();
    if (!store.hasKey(key)) {
        store.setFloat(key, fallback);
        store.commit();
    }
    return store.getFloat(key);
}

// Runs when the level is created, before the ninja and the soldiers set
// themselves up from these numbers.
void MainEventsLog::awake() {
    // This object serves as both the sound set and the voice memory. The voice calls use voices_
    // without a test, so it has to exist before any of them can run.
    voices_ = std::make_unique<LevelVoices>(*this, *this, time(), random());
    GetInfoUpgrage();
}

// Turns the four saved skill levels into this run's numbers through the level tables. It sets Life
// afresh, so calling it during a run drops lives won or lost since the start.
void MainEventsLog::GetInfoUpgrage() {
    auto& store = engine().store();
    // Only "DashLevel" is tested: the four are always created together.
    if (!store.hasKey("DashLevel")) {
        for (const char* key : {"DashLevel", "FiLevel", "HPLevel", "TransLevel"}) store.setInt(key, 0);
        store.commit();
    }
    // Clamping keeps a stored value from reading outside the tables: a saved 9 is used as 7, a
    // saved -1 as 0.
    const int dash = tableIndex(store.getInt("DashLevel"));
    const int fi = tableIndex(store.getInt("FiLevel"));
    const int hp = tableIndex(store.getInt("HPLevel"));
    const int trans = tableIndex(store.getInt("TransLevel"));

    if (NinjaMovScript) NinjaMovScript->MaxSkillDash = dash == 7;
    dashCoolDown = kDashCoolDown[dash];
    crit = kCrit[fi];
    Life = kLife[hp];
    timeBV = kTimeBV[hp];
    transCoolDown = kTransCoolDown[trans];
    transTime = kTransTime[trans];
    // Boss levels replace the table's lives with 3. This has to come before the assists are added,
    // so that 2 extra lives give 5 rather than being overwritten.
    if (lvBoss) Life = 3;
    // The player's assists, on top of the level's own lives and speed.
    assists_ = AssistOptions::load(store);
    Life += assists_.extraLives;
    // Game speed is set apart from the time scale, so pausing and resuming, which write 0 and 1 to
    // the scale, leave the assist's speed in place.
    time().setGameSpeed(assists_.gameSpeed());
}

void MainEventsLog::onDestroy() {
    // Menus and story scenes run at the usual speed.
    time().setGameSpeed(1.0f);
}

// Reads the saved totals before anything shows or uses them: the HUD texts and the paid checkpoint
// below both take coin and dM from here.
void MainEventsLog::start() {
    isDashFill = false;
    voices_->setUp();
    boards_.blackAnimator();

    // Each level keeps its own scroll record under its name: a currentLevel of "A" gives the key
    // "AScroll". newScroll counts this run alone and is compared with the record at the end.
    scrollKey = currentLevel + "Scroll";
    oldScroll = savedInt(scrollKey, 0);
    newScroll = 0;
    // An older build could save a balance below 0; the run starts from 0 instead.
    coin = std::max(savedInt("Coin", 0), 0);
    dM = std::max(savedInt("DM", 0), 0);
    chet = savedInt("Chet", 0);

    showMoney();
    setText(ScrollText, "x 0");
    showLives();

    boards_.hideAll();
    show(Trans2CoolDown, false);

    auto& audio = engine().service<engine::Audio>();
    audio.setMasterVolume(savedFloat("AudioValue", 1.0f));
    // Set without notice so that filling in the slider does not count as the player moving it.
    if (AudioSlider) AudioSlider->setValueWithoutNotify(audio.masterVolume());

    // Each level start plays the next of the four tracks.
    const int theme = engine().store().getInt("Theme");
    // A stored number outside 0 to 3 starts again at track 0.
    const int track = theme >= 0 && theme < 4 ? theme : 0;
    // The clip is set before the play call further down. With fewer clips than tracks, the source
    // keeps the clip it had.
    if (AudioSource_themeMusic && track < int(themeMusicClip.size())) AudioSource_themeMusic->setClip(themeMusicClip[track]);
    // The next number wraps round: after track 1 comes 2, after track 3 comes 0.
    engine().store().setInt("Theme", track + 1 >= 4 ? 0 : track + 1);  // committed by the next save

    musicOn = savedInt("MusicOn", 1) == 1;
    setText(MusicText, musicOn ? "On" : "Off");
    if (AudioSource_themeMusic) {
        if (musicOn) AudioSource_themeMusic->play();
        else AudioSource_themeMusic->stop();
    }

    // Comes last because it needs the balances already read and raised to 0.
    paidCheckpoint_.setUp(canCheck, coin, dM);
    // Textures nothing holds any more are swept by the renderer every frame.
}

void MainEventsLog::update() {
    // The checkpoint is moved on by the length of the frame, while the slots are given the current
    // time, the same clock that their start calls use.
    paidCheckpoint_.step(deltaTime());
    for (CooldownSlot* slot : {&dashSlot_, &fiSlot_, &transSlot_, &disguiseSlot_}) slot->step(now());
}

// ---- Cooldown displays -----------------------------------------------------------

void MainEventsLog::DashCoolDownFill(float t) { dashSlot_.start(t, now()); }
void MainEventsLog::FiCoolDownFill(float t) { fiSlot_.start(t, now()); }
void MainEventsLog::TransCoolDownFill(float t) { transSlot_.start(t, now()); }
void MainEventsLog::Trans2CoolDownFill(float t) { disguiseSlot_.start(t, now()); }

// Numbers 1 to 4 stand for the dash, fi, trans and disguise slots, in the order of the fills
// above.
void MainEventsLog::UpdateValue1(float v) { dashSlot_.fill(v); }
void MainEventsLog::UpdateValue2(float v) { fiSlot_.fill(v); }
void MainEventsLog::UpdateValue3(float v) { transSlot_.fill(v); }
void MainEventsLog::UpdateValue4(float v) { disguiseSlot_.fill(v); }

// The skill buttons and the disguise cooldown take turns: true shows the cooldown, false the
// buttons. PlayerDied puts them back as for false, so a death during the disguise does not leave
// the buttons hidden.
void MainEventsLog::BienHinh(bool xuoi) {
    show(PlaySkillsCanvas, !xuoi);
    show(Trans2CoolDown, xuoi);
}

void MainEventsLog::CritHUD(glm::vec3 p) {
    // The text is placed 2 units above the given point.
    if (HUDCrit) HUDCrit->ShowHudPos(p + glm::vec3(0.0f, 2.0f, 0.0f));
    if (NinjaMovScript) NinjaMovScript->CritEnemy();
}

// ---- Pickups and the paid checkpoint ---------------------------------------------

void MainEventsLog::showLives() { setText(Life_bar, "x  " + std::to_string(Life)); }

void MainEventsLog::showMoney() {
    setText(CoinText, counterText(coin));
    setText(DMText, counterText(dM));
}

// A t of 0 pays from the small range, any other value from the large one. With whole numbers range
// leaves out its upper end, so limits of 10 and 15 pay 10 to 14.
void MainEventsLog::AnTien(int t, engine::Transform& p) {
    const int n = t == 0 ? random().range(minCoinNho, maxCoinNho) : random().range(minCoinTo, maxCoinTo);
    coin += n;
    // Counts the pickup and not its worth, for the finish board.
    runPickups_ += 1;
    showMoney();
    if (HUDOut) HUDOut->ShowCoinHudOut(n, p);
    // The paid checkpoint is handed the balances, so it must be asked again after each change or
    // its offer would rest on the old ones.
    CheckEnough();
}

void MainEventsLog::AnDM(engine::Transform& p) {
    const int n = random().range(minDM, maxDM);
    dM += n;
    runPickups_ += 1;
    showMoney();
    if (HUDOut) HUDOut->ShowDMHudOut(n, p);
    CheckEnough();
}

// Adds a life with no upper limit; the life is not saved and ends with the level.
void MainEventsLog::AnMau() {
    Life += 1;
    runPickups_ += 1;
    showLives();
}

void MainEventsLog::AnScroll() {
    // Only counted here: the scrolls reach the store in SaveResuil, so a run that is left early
    // keeps none, unlike the money saved at each death.
    newScroll += 1;
    runPickups_ += 1;
    setText(ScrollText, "x " + std::to_string(newScroll));
}

// Takes the checkpoint's price if both balances still cover it. The amounts float as negative
// numbers over the ninja, one for each part of the price.
void MainEventsLog::TruPhiCheck() {
    // The price is looked at again as it is taken: no balance goes below zero.
    if (paidCheckpoint_.pay(coin, dM)) {
        showMoney();
        if (HUDOut && NinjaMovScript) {
            // A part of the price that is free floats no "0".
            engine::Transform& ninja = NinjaMovScript->ninjaObject().transform();
            if (checkCoin > 0) HUDOut->ShowCoinHudOut(-checkCoin, ninja);
            if (checkDm > 0) HUDOut->ShowDMHudOut(-checkDm, ninja);
        }
    }
    // Runs after a refused payment too, so the checkpoint display follows the balances either way.
    CheckEnough();
}

void MainEventsLog::CheckEnough() { paidCheckpoint_.checkEnough(coin, dM); }
void MainEventsLog::FiGPress(float t) { paidCheckpoint_.press(t); }
void MainEventsLog::FiGRelease() { paidCheckpoint_.release(); }

// ---- Voices and event sounds -----------------------------------------------------

void MainEventsLog::playerJump() { voices_->playerJump(); }

void MainEventsLog::playerDashOk(int enemynumber) {
    // While the ninja is dying a late hit must not start a dash line over the death cry.
    // ComeBackCP clears the flag.
    if (!dieing) voices_->playerDashOk(enemynumber);
}

void MainEventsLog::Step() { voices_->Step(); }
void MainEventsLog::TingTing() { voices_->TingTing(); }

void MainEventsLog::EnemyDeath() {
    // The kill total hangs on this call and not on the sound, so it must come once for each enemy,
    // even in a level without the death sound.
    runKills_ += 1;
    voices_->EnemyDeath();
}

void MainEventsLog::EnemyXienKK() { voices_->EnemyXienKK(); }
void MainEventsLog::EnemyXienKG() { voices_->EnemyXienKG(); }
void MainEventsLog::EnemyChem() { voices_->EnemyChem(); }
void MainEventsLog::EnemyChemK() { voices_->EnemyChemK(); }
void MainEventsLog::EnemiesGoBack1() { voices_->EnemiesGoBack1(); }
void MainEventsLog::SetGiat(glm::vec3 p) { voices_->SetGiat(p); }
void MainEventsLog::playerDinhBayGau() { voices_->playerDinhBayGau(); }
void MainEventsLog::playerDinhBayLong() { voices_->playerDinhBayLong(); }

// ---- Pause, settings, controls ---------------------------------------------------

void MainEventsLog::Pause() {
    voices_->click();
    // Stops the level through the time scale. Resume and loadScene set it back to 1, so a new way
    // out of the pause menu must do the same.
    time().setTimeScale(0.0f);
    boards_.pause();
}

void MainEventsLog::Setting() {
    voices_->click();
    boards_.setting();
}

void MainEventsLog::Resume() {
    time().setTimeScale(1.0f);
    // The controls return only if they were up before the pause; otherwise a pause taken while
    // they were hidden would hand them over too early.
    const bool controlsWereShown = boards_.resume();
    if (controlsWereShown) GetControl();
    voices_->click();
    if (AudioSlider) {
        // The volume is stored here, once, on leaving the menu. AudioChange only applies it, so
        // dragging the slider does not write to the store at each step.
        engine().store().setFloat("AudioValue", AudioSlider->value());
        engine().store().commit();
    }
}

void MainEventsLog::AudioChange() {
    if (AudioSlider) engine().service<engine::Audio>().setMasterVolume(AudioSlider->value());
}

// Saved at once, unlike the volume, and start reads it back to decide whether the theme plays.
void MainEventsLog::MusicOnOff() {
    musicOn = !musicOn;
    setText(MusicText, musicOn ? "On" : "Off");
    if (musicOn) voices_->click();  // the click sounds only on the way on
    if (AudioSource_themeMusic) {
        if (musicOn) AudioSource_themeMusic->play();
        else AudioSource_themeMusic->stop();
    }
    engine().store().setInt("MusicOn", musicOn ? 1 : 0);
    engine().store().commit();
}

void MainEventsLog::onApplicationPause(bool paused) {
    if (paused) pauseForBackground();
    else backFromBackground();
}

// The player comes back to a level standing still and goes on only by choice.
// The store is committed by the engine right after this.
void MainEventsLog::pauseForBackground() {
    // Already standing still (the pause menu, a help card): it stays so.
    if (time().timeScale() <= 0.0f) return;
    if (boards_.blackShown() || boards_.choiceShown()) {
        // Behind the black screen or a choice board the pause menu would be in the way, so the
        // time scale is noted and put back on return.
        heldTimeScale_ = time().timeScale();
        time().setTimeScale(0.0f);
        return;
    }
    // Pause() without its click: every sound stops with the background. The
    // fingers on the pad were lifted by the phone, so the ninja stands.
    time().setTimeScale(0.0f);
    // Clears the directions as well, or the ninja would run on after Resume with no finger on the
    // pad.
    disableMove();
    boards_.pause();
}

void MainEventsLog::backFromBackground() {
    // No held scale means that the level was already still or that the pause menu is up; in both
    // cases it stays stopped until the player acts.
    if (!heldTimeScale_) return;
    time().setTimeScale(*heldTimeScale_);
    heldTimeScale_.reset();
    // The doors open on the pause menu rather than on a running level.
    if (fadingIn_) pauseAtHandOver_ = true;
}

void MainEventsLog::RemoveControl() { boards_.showControls(false); }
void MainEventsLog::GetControl() { boards_.showControls(true); }

void MainEventsLog::disableMove() {
    if (!NinjaMovScript) return;
    NinjaMovScript->Btn_Left_bool = false;
    NinjaMovScript->Btn_Right_bool = false;
}

// ---- Fade in at level start ------------------------------------------------------

void MainEventsLog::FadeIn() {
    RemoveControl();
    // Slows the camera by 2 for the fade. FadeInDone or FadeInDonelv1(0) adds the 2 back, so one
    // of them must run once for each FadeIn or the speed drifts.
    if (cameraScript) cameraScript->FollowSpeed -= 2.0f;
    boards_.fade("FadeIn");
    fadingIn_ = true;
}

void MainEventsLog::FadeInDone() {
    handOverControl();
    if (cameraScript) cameraScript->FollowSpeed += 2.0f;
}

// Splits the end of the fade into two calls: 0 gives the camera its speed back, any other value
// hands over control. Both are needed to finish what FadeIn began.
void MainEventsLog::FadeInDonelv1(int i) {
    if (i == 0) {
        if (cameraScript) cameraScript->FollowSpeed += 2.0f;
        return;
    }
    handOverControl();
}

void MainEventsLog::handOverControl() {
    boards_.hideBlack();
    // Old directions are cleared first, then takeHeldDirections below picks up what the player is
    // holding now.
    disableMove();
    GetControl();
    fadingIn_ = false;
    // Set when the app came back from the background during the fade. The controls are shown
    // before this pause, so that Resume finds they were up and brings them back.
    if (pauseAtHandOver_) {
        pauseAtHandOver_ = false;
        time().setTimeScale(0.0f);
        boards_.pause();
    }
    if (!NinjaMovScript) return;
    NinjaMovScript->takeHeldDirections();
    // A death before the first checkpoint returns the ninja to where the level began.
    NinjaMovScript->ActiveCheckpoint = NinjaMovScript->ninjaObject().transform().position();
}

// ---- Death and revival -----------------------------------------------------------

void MainEventsLog::saveMoney() {
    auto& store = engine().store();
    store.setInt("Coin", coin);
    store.setInt("DM", dM);
}

void MainEventsLog::PlayerDied(const std::string& s) {
    // With 3 lives a death leaves 2 and redraws the count. With 0 it is held at 0, which the HUD
    // already shows.
    Life -= 1;
    if (Life < 0) Life = 0;
    else showLives();
    dieing = true;
    voices_->death(s);

    // chet is the saved total over all runs and is passed to the revival offer, while runDeaths_
    // counts this run alone.
    chet += 1;
    runDeaths_ += 1;
    // Saved at each death, so coins picked up so far are kept even if the level is then left.
    saveMoney();
    engine().store().setInt("Chet", chet);
    engine().store().commit();

    // The other displays keep running and show their remaining time again next frame.
    dashSlot_.stop();
    for (CooldownSlot* slot : {&dashSlot_, &fiSlot_, &transSlot_, &disguiseSlot_}) slot->fill(0.0f);
    show(PlaySkillsCanvas, true);
    show(Trans2CoolDown, false);
    // Lets go of a checkpoint press still held, so it does not carry on through the death.
    FiGRelease();
}

void MainEventsLog::ComeBackCP() {
    saveMoney();
    engine().store().commit();
    dieing = false;
    voices_->checkpointVoice();
}

void MainEventsLog::HetMang() {
    // A run gets one revival: the first time the lives run out the offer comes after 0.7 seconds,
    // and once hoisinhchua is set the game-over board comes after 1 second. The voice follows the
    // same flag.
    invoke(hoisinhchua ? "hoisinhroi" : "chuahoisinh", hoisinhchua ? 1.0f : 0.7f);
    voices_->outOfLives(hoisinhchua);
}

void MainEventsLog::chuahoisinh() { boards_.revivalOffer(chet); }
void MainEventsLog::hoisinhroi() { boards_.gameOver(); }

void MainEventsLog::live3000() {
    voices_->click();
    // A balance equal to the price is enough and leaves 0; anything less opens the no-money board
    // and changes nothing.
    if (coin < kRevivalPrice) {
        boards_.noMoney(true);
        return;
    }
    coin -= kRevivalPrice;
    engine().store().setInt("Coin", coin);
    // The payment is committed before the revival, so closing the game right after cannot give the
    // coins back.
    engine().store().commit();
    showMoney();
    // What is left may no longer pay for a checkpoint.
    CheckEnough();
    hoisinhchua = true;
    hoisinh();
}

void MainEventsLog::liveVideo() {
    voices_->click();
    // Costs no coins, but uses up the single revival just as the paid way does.
    hoisinhchua = true;
    hoisinh();
}

// Shared end of both revivals. The lives are set to a fixed number, not added to, and the ninja is
// revived last, once the board is closed and the count is right. The flag is left to the callers.
void MainEventsLog::hoisinh() {
    boards_.closeRevival();
    Life = kLivesAfterRevival;
    showLives();
    if (NinjaMovScript) NinjaMovScript->iReborn();
}

void MainEventsLog::nothanks() {
    voices_->click();
    boards_.gameOver();
}

// Closes only the no-money board, which leaves the player at the revival choice.
void MainEventsLog::BackToRebornBoard() {
    voices_->click();
    boards_.noMoney(false);
}

// ---- The level's end -------------------------------------------------------------

void MainEventsLog::Finish(int i) {
    // Kept in a field because FinishBoard needs it two timed calls later.
    kieucong = i;
    finished_ = true;
    // Saved before the wait, so leaving during the ending does not lose the result.
    SaveResuil();
    // A value of 2 waits 6 seconds, others 3. FinishBusiness adds 1 more, so the board comes after
    // 7 or 4 seconds.
    invoke("FinishBusiness", kieucong == 2 ? 6.0f : 3.0f);
}

// Stores totals instead of adding to them, so running it twice in one level, from BossDefeated and
// then Finish, counts nothing double.
void MainEventsLog::SaveResuil() {
    auto& store = engine().store();
    // The next level's name is the key itself, and NextLevel loads the scene of that same name.
    store.setInt(nextLevel, 1);
    // Only a better run replaces the record: 1 scroll against a saved 2 leaves the 2.
    if (newScroll > oldScroll) {
        store.setInt(scrollKey, newScroll);
        store.commit();
    }
    saveMoney();
    store.commit();
}

// Saves the win at once but starts no timed call, so the finish board still waits for Finish.
void MainEventsLog::BossDefeated() {
    finished_ = true;
    SaveResuil();
}

void MainEventsLog::FinishBusiness() {
    // The fade gets 1 second before the board is shown.
    boards_.fade("Hit");
    invoke("FinishBoard", 1.0f);
}

void MainEventsLog::FinishBoard() {
    boards_.finishBoard(kieucong, Life, runKills_, runPickups_, newScroll, assists_.summary());
}

// Time runs again first, since the call may come from the pause menu with the scale at 0. The
// loading board goes up before the load is asked for.
void MainEventsLog::loadScene(int buildIndex) {
    time().setTimeScale(1.0f);
    voices_->click();
    boards_.loading();
    engine().scenes().load(buildIndex);
}

// Same steps for a scene known by name; a change to one of the two belongs in the other as well.
void MainEventsLog::loadScene(const std::string& name) {
    time().setTimeScale(1.0f);
    voices_->click();
    boards_.loading();
    engine().scenes().load(name);
}

// Loads the active scene again by its index, so the run's counts start over, while money already
// saved stays.
void MainEventsLog::Restart() { loadScene(engine().scenes().activeIndex()); }
void MainEventsLog::RestartNoAd2() { Restart(); }
void MainEventsLog::BackToMain() { loadScene(std::string("Select")); }
void MainEventsLog::BackToMainNoAds() { BackToMain(); }
void MainEventsLog::BackToMainNoAds2() { BackToMain(); }
void MainEventsLog::NextLevel() { loadScene(nextLevel); }

}  // namespace game
