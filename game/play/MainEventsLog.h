#pragma once
#include "engine/core/Behaviour.h"
#include "game/play/AssistOptions.h"
#include "game/play/CooldownSlot.h"
#include "game/play/LevelBoards.h"
#include "game/play/LevelHooks.h"
#include "game/play/LevelVoices.h"
#include "game/play/PaidCheckpoint.h"
#include <array>
#include <memory>
#include <optional>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace engine {
class Transform;
class UiImage;
class UiSlider;
class UiText;
}  // namespace engine

namespace game {

class CameraFollowTarget;
class HUDText;

// The level's play controller, one per level scene (tag and name "MainEventLog").
// Created before every other behaviour of the level: it derives the skill numbers
// that the ninja and the soldiers copy at their set-up. For one run it keeps the
// counters and lives, drives the HUD, the cooldown displays, the voices and the
// music, pause and settings; it books deaths, offers the revival, saves the result
// at the finish and leaves the level.
// The panels, the paid checkpoint, the sounds and the voice memory are declared
// with the parts that drive them; their fields keep their names here.
class MainEventsLog : public engine::Behaviour,
                      public LevelPlayHooks,
                      public PaidCheckpointParts,
                      public LevelBoardParts,
                      public LevelSounds,
                      public VoiceMemory {
public:
    // What each saved skill level (0-7) gives.
    static constexpr std::array<float, 8> kDashCoolDown{16, 15, 14, 13, 12, 11, 10, 9};   // "DashLevel"
    static constexpr std::array<int, 8> kCrit{6, 9, 12, 16, 20, 25, 30, 35};             // "FiLevel"
    static constexpr std::array<int, 8> kLife{3, 4, 4, 5, 5, 6, 6, 7};                   // "HPLevel"
    static constexpr std::array<float, 8> kTimeBV{8, 8, 10, 10, 12, 12, 15, 15};         // "HPLevel"
    static constexpr std::array<float, 8> kTransCoolDown{12, 11, 11, 10, 10, 9, 9, 7};   // "TransLevel"
    static constexpr std::array<float, 8> kTransTime{4, 4, 5, 5, 6, 6, 7, 7};            // "TransLevel"

    static constexpr int kRevivalPrice = 3000;
    static constexpr int kLivesAfterRevival = 2;

    // Set per level (in the level list, assets/config/levels.json).
    std::string currentLevel;
    std::string nextLevel;
    bool lvBoss = false;
    bool canCheck = false;
    int minCoinNho = 0, maxCoinNho = 0;
    int minCoinTo = 0, maxCoinTo = 0;
    int minDM = 0, maxDM = 0;

    // The run.
    int coin = 0;
    int dM = 0;
    int chet = 0;
    int oldScroll = 0;
    int newScroll = 0;
    std::string scrollKey;
    bool dieing = false;
    bool musicOn = true;
    bool hoisinhchua = false;
    int kieucong = 0;

    // Numbers derived from the saved skill levels (level 0 until the tables are
    // read); `crit` is among them, declared with the calls enemies make.
    float dashCoolDown = 16.0f;
    int Life = 3;
    float timeBV = 8.0f;
    float transCoolDown = 12.0f;
    float transTime = 4.0f;

    // The four cooldown displays: dash, shuriken, transformation, disguise time.
    bool isDashFill = false, isFiFill = false, isTransFill = false, isTrans2Fill = false;
    float timeDashFill = 0, timeFiFill = 0, timeTransFill = 0, timeTrans2Fill = 0;
    float dtime = 0, ftime = 0, ttime = 0, t2time = 0;
    float colD = 0, colF = 0, colT = 0, colT2 = 0;
    engine::UiImage* DashCoolDown = nullptr;
    engine::UiImage* FiCoolDown = nullptr;
    engine::UiImage* TransCoolDown = nullptr;
    engine::UiImage* Trans2CoolDown = nullptr;

    // Scene references.
    engine::UiText* CoinText = nullptr;
    engine::UiText* DMText = nullptr;
    engine::UiText* ScrollText = nullptr;
    engine::UiText* Life_bar = nullptr;
    engine::UiText* MusicText = nullptr;
    engine::UiSlider* AudioSlider = nullptr;
    CameraFollowTarget* cameraScript = nullptr;
    NinjaHooks* NinjaMovScript = nullptr;
    HUDText* HUDOut = nullptr;
    HUDText* HUDCrit = nullptr;

    static void describe(engine::ClassBuilder<MainEventsLog>& b);
    // The level's controller, found by its tag; null outside a level.
    static MainEventsLog* inScene(engine::Scene& scene);
    void awake() override;
    void start() override;
    void onDestroy() override;
    void update() override;

    // Set-up.
    void GetInfoUpgrage();

    // Pickups and the paid checkpoint.
    void AnTien(int t, engine::Transform& p);
    void AnDM(engine::Transform& p);
    void AnMau();
    void AnScroll();
    void TruPhiCheck();
    void CheckEnough();
    void FiGPress(float t);
    void FiGRelease();

    // Cooldown displays and the disguise.
    void DashCoolDownFill(float t);
    void FiCoolDownFill(float t);
    void TransCoolDownFill(float t);
    void Trans2CoolDownFill(float t);
    void UpdateValue1(float v);
    void UpdateValue2(float v);
    void UpdateValue3(float v);
    void UpdateValue4(float v);
    void BienHinh(bool xuoi);
    void CritHUD(glm::vec3 p) override;

    // Voices and event sounds.
    void playerJump();
    void playerDashOk(int enemynumber);
    void Step();
    void TingTing();
    void EnemyDeath() override;
    void EnemyXienKK() override;
    void EnemyXienKG() override;
    void EnemyChem() override;
    void EnemyChemK() override;
    void EnemiesGoBack1() override;
    void SetGiat(glm::vec3 p) override;
    void playerDinhBayGau() override;
    void playerDinhBayLong() override;

    // Pause, settings, controls.
    void Pause();
    void Resume();
    void Setting();
    void AudioChange();
    void MusicOnOff();
    void RemoveControl() override;
    void GetControl() override;
    void disableMove();
    // The phone sent the game to the background, or brought it back.
    void onApplicationPause(bool paused) override;

    // The fade in from black at level start.
    void FadeIn();
    void FadeInDone();
    void FadeInDonelv1(int i);

    // Death and revival.
    void PlayerDied(const std::string& s);
    void ComeBackCP();
    void HetMang();
    void chuahoisinh();
    void hoisinhroi();
    void live3000();
    void liveVideo();
    void hoisinh();
    void nothanks();
    void BackToRebornBoard();

    // The level's end and the ways out of it.
    void Finish(int i);
    void SaveResuil();
    void BossDefeated() override;
    void FinishBusiness();
    void FinishBoard();
    void Restart();
    void RestartNoAd2();
    void BackToMain();
    void BackToMainNoAds();
    void BackToMainNoAds2();
    void NextLevel();

    // For the run's figures: deaths, kills and pickups in this run, and whether the finish was reached.
    int runDeaths() const { return runDeaths_; }
    int runKills() const { return runKills_; }
    int runPickups() const { return runPickups_; }
    bool finished() const { return finished_; }

    // A coin or diamond counter's text: the bare number up to six digits, then "1.2M", "123M", "2.1B".
    static std::string counterText(int n);

private:
    AssistOptions assists_;
    // Create-if-missing reads of the store, each committing when it creates.
    int savedInt(const std::string& key, int fallback);
    float savedFloat(const std::string& key, float fallback);
    void saveMoney();
    void showLives();
    void showMoney();
    void loadScene(int buildIndex);
    void loadScene(const std::string& name);
    void handOverControl();
    void pauseForBackground();
    void backFromBackground();

    // The four cooldown displays, in their order on the HUD.
    CooldownSlot dashSlot_{isDashFill, timeDashFill, dtime, colD, DashCoolDown};
    CooldownSlot fiSlot_{isFiFill, timeFiFill, ftime, colF, FiCoolDown};
    CooldownSlot transSlot_{isTransFill, timeTransFill, ttime, colT, TransCoolDown};
    CooldownSlot disguiseSlot_{isTrans2Fill, timeTrans2Fill, t2time, colT2, Trans2CoolDown};
    PaidCheckpoint paidCheckpoint_{*this};
    LevelBoards boards_{*this};
    // Made at creation, when the game's clock and dice are at hand.
    std::unique_ptr<LevelVoices> voices_;

    int runDeaths_ = 0;
    int runKills_ = 0;
    int runPickups_ = 0;
    bool finished_ = false;
    // The background came while the level could not show its pause menu (the
    // black panel over it, or a board waiting for the player): the time scale
    // it had, given back on return.
    std::optional<float> heldTimeScale_;
    bool fadingIn_ = false;        // from FadeIn to the hand-over
    bool pauseAtHandOver_ = false;  // the background came during the fade in
};

}  // namespace game
