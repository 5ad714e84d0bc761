#include "PlayTestKit.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"
#include "game/player/CameraFollowTarget.h"
#include "game/player/NinjaMovementScript.h"
#include <set>

using game::MainEventsLog;
using play_test::LevelTest;

namespace {

const char* kSkillKeys[] = {"DashLevel", "FiLevel", "HPLevel", "TransLevel"};

TEST_F(LevelTest, AFreshInstallStartsFromNothing) {
    load();
    EXPECT_EQ(level->coin, 0);
    EXPECT_EQ(level->dM, 0);
    EXPECT_EQ(level->CoinText->text(), "0");
    EXPECT_EQ(level->DMText->text(), "0");
    EXPECT_EQ(level->ScrollText->text(), "x 0");
    EXPECT_EQ(level->Life_bar->text(), "x  3");
    EXPECT_TRUE(level->musicOn);
    EXPECT_EQ(level->MusicText->text(), "On");
    EXPECT_TRUE(level->AudioSource_themeMusic->isPlaying());
    EXPECT_EQ(level->AudioSource_themeMusic->clip(), level->themeMusicClip[0]);
    EXPECT_FLOAT_EQ(world.engine().service<engine::Audio>().masterVolume(), 1.0f);
    EXPECT_FLOAT_EQ(store().getFloat("AudioValue"), 1.0f);
    for (const char* key : {"Coin", "DM", "Chet", "DojoScroll", "DashLevel", "FiLevel", "HPLevel", "TransLevel"}) {
        EXPECT_TRUE(store().hasKey(key)) << key;
        EXPECT_EQ(store().getInt(key, -1), 0) << key;
    }

    EXPECT_FLOAT_EQ(level->dashCoolDown, 16);
    EXPECT_EQ(level->crit, 6);
    EXPECT_EQ(level->Life, 3);
    EXPECT_FLOAT_EQ(level->timeBV, 8);
    EXPECT_FLOAT_EQ(level->transCoolDown, 12);
    EXPECT_FLOAT_EQ(level->transTime, 4);
    // The ninja set itself up from the controller, which was created first.
    EXPECT_FLOAT_EQ(level->NinjaMovScript->DashCoolDown, 16);
    EXPECT_FLOAT_EQ(level->NinjaMovScript->timeTrans, 4);
}

struct SkillCase {
    int level;
    float dash;
    int crit, lives;
    float shield, transCool, transTime;
};

TEST_F(LevelTest, SkillLevelsPickTheirTableEntries) {
    load();
    for (SkillCase c : {SkillCase{0, 16, 6, 3, 8, 12, 4}, SkillCase{3, 13, 16, 5, 10, 10, 5}, SkillCase{7, 9, 35, 7, 15, 7, 7}}) {
        SCOPED_TRACE("skill level " + std::to_string(c.level));
        for (const char* key : kSkillKeys) store().setInt(key, c.level);
        level->GetInfoUpgrage();
        EXPECT_FLOAT_EQ(level->dashCoolDown, c.dash);
        EXPECT_EQ(level->crit, c.crit);
        EXPECT_EQ(level->Life, c.lives);
        EXPECT_FLOAT_EQ(level->timeBV, c.shield);
        EXPECT_FLOAT_EQ(level->transCoolDown, c.transCool);
        EXPECT_FLOAT_EQ(level->transTime, c.transTime);
        EXPECT_EQ(level->NinjaMovScript->MaxSkillDash, c.level == 7);
    }
}

TEST_F(LevelTest, ABossLevelStartsWithThreeLivesWhateverTheUpgrade) {
    load([](engine::Store& s) { s.setInt("DashLevel", 0), s.setInt("HPLevel", 7); });
    EXPECT_EQ(level->Life, 7) << "a normal level";
    level->lvBoss = true;
    level->GetInfoUpgrage();
    EXPECT_EQ(level->Life, 3);
    EXPECT_FLOAT_EQ(level->timeBV, 15) << "the shield still follows the upgrade";
}

TEST_F(LevelTest, DeletingOnlyDashLevelResetsAllFourSkills) {
    load([](engine::Store& s) {
        for (const char* key : kSkillKeys) s.setInt(key, 5);
        s.deleteKey("DashLevel");
    });
    for (const char* key : kSkillKeys) EXPECT_EQ(store().getInt(key, -1), 0) << key;
    EXPECT_EQ(level->crit, 6);
    EXPECT_EQ(level->Life, 3);
}

TEST_F(LevelTest, EachLevelStartPlaysTheNextThemeTrack) {
    load();
    struct Case {
        int saved, track, stored;
    };
    for (Case c : {Case{0, 0, 1}, Case{2, 2, 3}, Case{3, 3, 0}, Case{9, 0, 1}}) {
        SCOPED_TRACE("Theme " + std::to_string(c.saved));
        store().setInt("Theme", c.saved);
        ASSERT_TRUE(world.engine().scenes().loadNow("Dojo"));
        world.step();
        level = world.scene().findComponent<MainEventsLog>();
        EXPECT_EQ(level->AudioSource_themeMusic->clip(), level->themeMusicClip[size_t(c.track)]);
        EXPECT_EQ(store().getInt("Theme"), c.stored);
    }
}

TEST_F(LevelTest, PickupAmountsNeverReachTheUpperBound) {
    load();
    struct Case {
        std::function<void()> pick;
        int* counter;
        int min, max;
        std::set<int> expected;
    };
    auto* ninja = level->NinjaMovScript;
    level->minCoinNho = 1, level->maxCoinNho = 3;
    level->minCoinTo = 10, level->maxCoinTo = 10;
    level->minDM = 2, level->maxDM = 5;
    const Case cases[] = {
        {[&] { level->AnTien(0, ninja); }, &level->coin, 1, 3, {1, 2}},
        {[&] { level->AnTien(1, ninja); }, &level->coin, 10, 10, {10}},
        {[&] { level->AnDM(ninja); }, &level->dM, 2, 5, {2, 3, 4}},
    };
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 200; ++i) {
            const int before = *c.counter;
            c.pick();
            seen.insert(*c.counter - before);
        }
        EXPECT_EQ(seen, c.expected) << "range " << c.min << ".." << c.max;
    }
    EXPECT_EQ(level->CoinText->text(), std::to_string(level->coin));
    EXPECT_EQ(level->DMText->text(), std::to_string(level->dM));
}

TEST_F(LevelTest, TheCheckButtonCoverFollowsThePrice) {
    play();
    level->checkCoin = 100, level->checkDm = 2;
    level->coin = 98, level->dM = 2;
    level->minCoinNho = 1, level->maxCoinNho = 2;  // one coin a pickup
    auto* ninja = level->NinjaMovScript;
    level->CheckEnough();
    EXPECT_FALSE(level->enoughToCheck);
    EXPECT_FLOAT_EQ(level->CheckCoolDown->fillAmount(), 1);

    level->FiGPress(3.0f);
    EXPECT_FALSE(level->fiGing) << "no bar without the money";
    EXPECT_FALSE(shown(level->fiGSlide1));

    level->AnTien(0, ninja);
    EXPECT_FALSE(level->enoughToCheck) << "99 coins";
    level->AnTien(0, ninja);
    EXPECT_TRUE(level->enoughToCheck) << "exactly the price";
    EXPECT_FLOAT_EQ(level->CheckCoolDown->fillAmount(), 0);

    level->FiGPress(3.0f);
    EXPECT_TRUE(shown(level->fiGSlideBorder));
    world.run(1.5f);
    EXPECT_NEAR(level->fiGSlide1->fillAmount(), 0.5f, 0.02f);
    level->FiGRelease();
    EXPECT_FALSE(shown(level->fiGSlide2));

    level->TruPhiCheck();
    EXPECT_EQ(level->coin, 0);
    EXPECT_EQ(level->dM, 0);
    EXPECT_FALSE(level->enoughToCheck);
    EXPECT_FLOAT_EQ(level->CheckCoolDown->fillAmount(), 1);
}

TEST_F(LevelTest, CooldownFillsStandStillWhilePaused) {
    play();
    level->FiCoolDownFill(2.0f);
    level->DashCoolDownFill(4.0f);
    world.run(0.5f);
    const float fi = level->FiCoolDown->fillAmount(), dash = level->DashCoolDown->fillAmount();
    EXPECT_NEAR(fi, 0.75f, 0.02f);
    EXPECT_NEAR(dash, 0.875f, 0.02f);

    level->Pause();
    EXPECT_TRUE(shown(level->PauseCanvas));
    EXPECT_FALSE(shown(level->PlayCanvas));
    world.step(100);
    EXPECT_FLOAT_EQ(level->FiCoolDown->fillAmount(), fi);
    EXPECT_FLOAT_EQ(level->DashCoolDown->fillAmount(), dash);

    level->Resume();
    EXPECT_TRUE(shown(level->PlayCanvas));
    world.run(0.5f);
    EXPECT_NEAR(level->FiCoolDown->fillAmount(), 0.5f, 0.02f);
    world.run(1.1f);
    EXPECT_FLOAT_EQ(level->FiCoolDown->fillAmount(), 0);
    EXPECT_FALSE(level->isFiFill);
    EXPECT_TRUE(level->isDashFill);
}

TEST_F(LevelTest, AJumpVoiceWaitsTwoAndAHalfSeconds) {
    load();
    level->timeToTalk = level->now() - 1;
    // A voice has a 60 % chance at each jump.
    for (int jumps = 0; jumps < 200 && level->timeToTalk < level->now(); ++jumps) level->playerJump();
    ASSERT_GE(level->timeToTalk, level->now()) << "200 jumps and no voice";
    const float quietUntil = level->timeToTalk;
    EXPECT_FLOAT_EQ(quietUntil, level->now() + 2.5f);
    world.run(2.4f);
    for (int i = 0; i < 50; ++i) level->playerJump();
    EXPECT_FLOAT_EQ(level->timeToTalk, quietUntil) << "no voice within 2.5 s";
    world.run(0.2f);
    for (int i = 0; i < 50 && level->timeToTalk == quietUntil; ++i) level->playerJump();
    EXPECT_GT(level->timeToTalk, quietUntil);
}

TEST_F(LevelTest, NoJumpClipPlaysTwiceWithinThreeVoices) {
    load();
    std::vector<std::string> voices;
    for (int jumps = 0; jumps < 1000 && voices.size() < 60; ++jumps) {
        level->timeToTalk = level->now() - 1;
        level->playerJump();
        if (level->timeToTalk > level->now()) voices.push_back(level->AudioSource_Jump_ManSound->clip().name());
    }
    ASSERT_EQ(voices.size(), 60u) << "1000 jumps and fewer voices than that";
    std::set<std::string> all(voices.begin(), voices.end());
    EXPECT_EQ(all.size(), level->AudioClip_Jump.size()) << "every clip comes up";
    for (size_t i = 2; i < voices.size(); ++i) {
        EXPECT_NE(voices[i], voices[i - 1]) << "voice " << i;
        EXPECT_NE(voices[i], voices[i - 2]) << "voice " << i;
    }
}

TEST_F(LevelTest, TheMusicSwitchClicksOnlyOnTheWayOn) {
    load();
    level->AudioSource_Click->stop();
    level->MusicOnOff();
    EXPECT_FALSE(level->musicOn);
    EXPECT_EQ(level->MusicText->text(), "Off");
    EXPECT_FALSE(level->AudioSource_themeMusic->isPlaying());
    EXPECT_FALSE(level->AudioSource_Click->isPlaying());
    EXPECT_EQ(store().getInt("MusicOn", -1), 0);

    level->MusicOnOff();
    EXPECT_TRUE(level->musicOn);
    EXPECT_EQ(level->MusicText->text(), "On");
    EXPECT_TRUE(level->AudioSource_themeMusic->isPlaying());
    EXPECT_TRUE(level->AudioSource_Click->isPlaying());
    EXPECT_EQ(store().getInt("MusicOn", -1), 1);
}

TEST_F(LevelTest, MusicStaysOffAcrossLevelStarts) {
    load([](engine::Store& s) { s.setInt("MusicOn", 0); });
    EXPECT_FALSE(level->musicOn);
    EXPECT_EQ(level->MusicText->text(), "Off");
    EXPECT_FALSE(level->AudioSource_themeMusic->isPlaying());
}

TEST_F(LevelTest, TheVolumeSliderSetsTheMasterVolumeAndResumeSavesIt) {
    load([](engine::Store& s) { s.setFloat("AudioValue", 0.4f); });
    auto& audio = world.engine().service<engine::Audio>();
    EXPECT_FLOAT_EQ(audio.masterVolume(), 0.4f);
    EXPECT_FLOAT_EQ(level->AudioSlider->value(), 0.4f);
    level->Pause();
    level->Setting();
    EXPECT_TRUE(shown(level->SettingCanvas));
    EXPECT_FALSE(shown(level->PauseCanvas));
    level->AudioSlider->setValue(0.7f);  // fires AudioChange
    EXPECT_FLOAT_EQ(audio.masterVolume(), 0.7f);
    EXPECT_FLOAT_EQ(store().getFloat("AudioValue"), 0.4f) << "saved only on resume";
    level->Resume();
    EXPECT_FLOAT_EQ(store().getFloat("AudioValue"), 0.7f);
    EXPECT_FLOAT_EQ(world.engine().time().timeScale(), 1);
}

TEST_F(LevelTest, TheFadeInHandsOverControlWhereTheLevelBegins) {
    load();
    auto* ninja = level->NinjaMovScript;
    EXPECT_TRUE(shown(level->BlackScene));
    EXPECT_FALSE(shown(level->PlayCanvas));
    EXPECT_FLOAT_EQ(level->cameraScript->FollowSpeed, 3) << "the camera lags while the panel fades";
    EXPECT_TRUE(ninja->Btn_Right_bool) << "the ninja walks in";
    int frames = 0;
    while (shown(level->BlackScene) && frames++ < 200) world.step();
    EXPECT_NEAR(frames * 0.02f, 1.2f, 0.1f) << "the panel's animation ends the fade";
    EXPECT_TRUE(shown(level->PlayCanvas));
    EXPECT_FLOAT_EQ(level->cameraScript->FollowSpeed, 5);
    EXPECT_FALSE(ninja->Btn_Right_bool);
    EXPECT_EQ(ninja->ActiveCheckpoint, ninja->transform().position()) << "a death now returns here";
}

TEST_F(LevelTest, TheDisguiseSwapsTheSkillButtonsForItsTimer) {
    play();
    level->BienHinh(true);
    level->Trans2CoolDownFill(4.0f);
    world.run(1.0f);
    EXPECT_FALSE(shown(level->PlaySkillsCanvas));
    EXPECT_TRUE(shown(level->Trans2CoolDown));
    EXPECT_NEAR(level->Trans2CoolDown->fillAmount(), 0.75f, 0.02f);
    level->BienHinh(false);
    EXPECT_TRUE(shown(level->PlaySkillsCanvas));
    EXPECT_FALSE(shown(level->Trans2CoolDown));
}

TEST_F(LevelTest, KeysReachTheAbilityAndPauseButtonsOperations) {
    play();
    auto& input = world.engine().service<engine::Input>();
    auto tap = [&](const char* control) {
        input.injectControl(control, true);
        world.step();
        input.injectControl(control, false);
        world.step();
    };
    tap("throw");
    EXPECT_TRUE(level->isFiFill) << "the throw started its cooldown display";
    tap("dash");
    EXPECT_TRUE(level->isDashFill);

    tap("pause");
    EXPECT_TRUE(shown(level->PauseCanvas));
    EXPECT_FLOAT_EQ(world.engine().time().timeScale(), 0);
    level->isDashFill = false;
    tap("dash");
    EXPECT_FALSE(level->isDashFill) << "nothing reaches the ninja while paused";
    tap("pause");
    EXPECT_FALSE(shown(level->PauseCanvas));
    EXPECT_FLOAT_EQ(world.engine().time().timeScale(), 1);

    level->RemoveControl();  // a death or a gate: no pause button to press
    tap("pause");
    EXPECT_FALSE(shown(level->PauseCanvas));
}

}  // namespace
