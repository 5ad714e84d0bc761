/*
 * Tests the level controller inside a loaded level: the balances, upgrades and settings it reads
 * at the start, then pickups, prices, counters, sounds, pausing and the hand-over of control after
 * the fade-in. load() starts a level, after an optional callback has filled the store, and play()
 * is used where the controls must already be in the player's hands. A test then calls the
 * controller directly or injects input, advances the world, and compares fields, widgets and the
 * store. Upgrades are read by GetInfoUpgrage, so a test that changes them in a running level calls
 * it again.
 */
#include "PlayTestKit.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"
#include "game/play/CameraFollowTarget.h"
#include "game/play/HUDText.h"
#include "game/play/HUDTextChild.h"
#include "game/player/NinjaMovementScript.h"
#include <SDL.h>
#include <climits>
#include <set>

using game::MainEventsLog;
using play_test::LevelTest;

namespace {

// Store keys of the four skills, for the tests that set or check them together.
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
        // The fallback of -1 tells a stored 0 from a key that was not written.
        EXPECT_EQ(store().getInt(key, -1), 0) << key;
    }

    // These are the values for skill level 0, which the fresh store has just been given.
    EXPECT_FLOAT_EQ(level->dashCoolDown, 16);
    EXPECT_EQ(level->crit, 6);
    EXPECT_EQ(level->Life, 3);
    EXPECT_FLOAT_EQ(level->timeBV, 8);
    EXPECT_FLOAT_EQ(level->transCoolDown, 12);
    EXPECT_FLOAT_EQ(level->transTime, 4);
    // The ninja set itself up from the controller, which was created first.
    EXPECT_FLOAT_EQ(ninja().DashCoolDown, 16);
    EXPECT_FLOAT_EQ(ninja().timeTrans, 4);
}

TEST_F(LevelTest, ANegativeSavedBalanceStartsTheRunFromNothing) {
    load([](engine::Store& s) { s.setInt("Coin", -300), s.setInt("DM", -5); });
    EXPECT_EQ(level->coin, 0);
    EXPECT_EQ(level->dM, 0);
    EXPECT_EQ(level->CoinText->text(), "0");
    // The stored -300 and -5 are still there until something saves, so the death shows that the
    // corrected balances replace them.
    level->PlayerDied("KillZone");  // a death writes the run's balances
    EXPECT_EQ(store().getInt("Coin"), 0);
    EXPECT_EQ(store().getInt("DM"), 0);
}

// One row of expected values for a skill level. {3, 13, 16, 5, 10, 10, 5} reads as level 3: dash
// cooldown 13, crit 16, 5 lives, shield 10, transformation cooldown 10 and duration 5.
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
        // Reads the store again, so the three levels can be compared without reloading the scene.
        level->GetInfoUpgrage();
        EXPECT_FLOAT_EQ(level->dashCoolDown, c.dash);
        EXPECT_EQ(level->crit, c.crit);
        EXPECT_EQ(level->Life, c.lives);
        EXPECT_FLOAT_EQ(level->timeBV, c.shield);
        EXPECT_FLOAT_EQ(level->transCoolDown, c.transCool);
        EXPECT_FLOAT_EQ(level->transTime, c.transTime);
        // The flag goes with the highest row alone: false for 0 and 3, true for 7.
        EXPECT_EQ(level->NinjaMovScript->MaxSkillDash, c.level == 7);
    }
}

TEST_F(LevelTest, ABossLevelStartsWithThreeLivesWhateverTheUpgrade) {
    // DashLevel is written although it is 0. Without that key the start resets all four skills,
    // and the HPLevel of 7 would be lost.
    load([](engine::Store& s) { s.setInt("DashLevel", 0), s.setInt("HPLevel", 7); });
    EXPECT_EQ(level->Life, 7) << "a normal level";
    // Set after loading, so the same store gives 7 lives first and 3 once the level counts as a
    // boss level.
    level->lvBoss = true;
    level->GetInfoUpgrage();
    EXPECT_EQ(level->Life, 3);
    EXPECT_FLOAT_EQ(level->timeBV, 15) << "the shield still follows the upgrade";
}

// The presence of DashLevel stands for the whole set of skills: when it is missing, the other
// three go from 5 to 0 as well.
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
    // A start plays the saved track and stores the following one, wrapping after track 3: saved 2
    // plays 2 and stores 3, saved 3 plays 3 and stores 0. A saved 9 is out of range and counts as
    // 0.
    for (Case c : {Case{0, 0, 1}, Case{2, 2, 3}, Case{3, 3, 0}, Case{9, 0, 1}}) {
        SCOPED_TRACE("Theme " + std::to_string(c.saved));
        store().setInt("Theme", c.saved);
        ASSERT_TRUE(world.engine().scenes().loadNow("Dojo"));
        world.step();
        // The load replaced the scene, so the controller has to be found again before it is used.
        level = world.scene().findComponent<MainEventsLog>();
        EXPECT_EQ(level->AudioSource_themeMusic->clip(), level->themeMusicClip[size_t(c.track)]);
        EXPECT_EQ(store().getInt("Theme"), c.stored);
    }
}

TEST_F(LevelTest, PickupAmountsNeverReachTheUpperBound) {
    load();
    struct Case {
        std::function<void()> pick;
        // Points at the live balance, so the loop can measure a pickup as the difference before
        // and after it.
        int* counter;
        int min, max;
        std::set<int> expected;
    };
    auto* ninja = &this->ninja();
    // The minimum is included and the maximum is not: 1 to 3 gives 1 or 2. Equal bounds, as in 10
    // to 10, give that one amount instead of an empty range.
    level->minCoinNho = 1, level->maxCoinNho = 3;
    level->minCoinTo = 10, level->maxCoinTo = 10;
    level->minDM = 2, level->maxDM = 5;
    const Case cases[] = {
        {[&] { level->AnTien(0, ninja->transform()); }, &level->coin, 1, 3, {1, 2}},
        {[&] { level->AnTien(1, ninja->transform()); }, &level->coin, 10, 10, {10}},
        {[&] { level->AnDM(ninja->transform()); }, &level->dM, 2, 5, {2, 3, 4}},
    };
    for (const Case& c : cases) {
        std::set<int> seen;
        // With two or three possible amounts, 200 draws make it practically certain that each
        // turns up. The comparison of sets then catches a missing amount as well as one outside
        // the range.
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
    // The diamonds already suffice and the coins are two short, so two pickups of one coin lead
    // through 99 to exactly 100.
    level->coin = 98, level->dM = 2;
    level->minCoinNho = 1, level->maxCoinNho = 2;  // one coin a pickup
    auto* ninja = &this->ninja();
    level->CheckEnough();
    EXPECT_FALSE(level->enoughToCheck);
    // A fill of 1 covers the button and 0 clears it.
    EXPECT_FLOAT_EQ(level->CheckCoolDown->fillAmount(), 1);

    level->FiGPress(3.0f);
    EXPECT_FALSE(level->fiGing) << "no bar without the money";
    EXPECT_FALSE(shown(level->fiGSlide1));

    level->AnTien(0, ninja->transform());
    EXPECT_FALSE(level->enoughToCheck) << "99 coins";
    level->AnTien(0, ninja->transform());
    EXPECT_TRUE(level->enoughToCheck) << "exactly the price";
    EXPECT_FLOAT_EQ(level->CheckCoolDown->fillAmount(), 0);

    level->FiGPress(3.0f);
    EXPECT_TRUE(shown(level->fiGSlideBorder));
    // Half of the 3 seconds passed to FiGPress, hence a fill of 0.5.
    world.run(1.5f);
    EXPECT_NEAR(level->fiGSlide1->fillAmount(), 0.5f, 0.02f);
    level->FiGRelease();
    EXPECT_FALSE(shown(level->fiGSlide2));

    // Takes both prices, 100 - 100 and 2 - 2, and updates the cover itself: the checks below hold
    // without another CheckEnough.
    level->TruPhiCheck();
    EXPECT_EQ(level->coin, 0);
    EXPECT_EQ(level->dM, 0);
    EXPECT_FALSE(level->enoughToCheck);
    EXPECT_FLOAT_EQ(level->CheckCoolDown->fillAmount(), 1);
}

TEST_F(LevelTest, ThePaidCheckpointFloatsOnlyThePricesItTakes) {
    play();
    // A diamond price of 0 must not float a text of its own, so the single "-200" is the whole
    // expected output.
    level->checkCoin = 200, level->checkDm = 0;
    level->coin = 500, level->dM = 0;
    const int before = level->HUDOut->c;
    level->TruPhiCheck();
    EXPECT_EQ(level->coin, 300);
    EXPECT_EQ(level->HUDOut->c, before + 1) << "one text, for the coins";
    world.step();  // the texts' animation shows them
    // The pool also holds items that are not in use; those are hidden and must not be counted.
    std::vector<std::string> shownTexts;
    for (engine::Transform* item : level->HUDOut->coinHUD) {
        auto* text = item->object().getComponent<game::HUDTextChild>()->t;
        if (shown(text)) shownTexts.push_back(text->text());
    }
    EXPECT_EQ(shownTexts, std::vector<std::string>{"-200"});
}

// Where a counter's text ends on a 1920x1080 screen, in screen pixels.
float textRight(engine::Engine& engine, const engine::UiText& text, const engine::UiFrame& frame) {
    // Rendered at the font size times the frame's scale, so the width is in the same screen pixels
    // as the frame's bounds.
    auto image = engine.service<engine::Font>().render(text.text(), text.bold() ? engine::FontStyle::Bold : engine::FontStyle::Regular,
                                                      int(text.fontSize() * frame.scale));
    // A text that cannot be rendered gets a right edge beyond any limit, so the check fails
    // instead of passing on a missing width.
    if (!image) return 1e9f;
    // Adding the width to the left edge holds for left-aligned text, which the caller asserts
    // first.
    return frame.screenBounds().origin.x + float(image->w);
}

TEST_F(LevelTest, TheCountersFitEveryBalance) {
    load();
    struct Case {
        int coins, diamonds;
        const char *coinText, *dmText;
    };
    // Below a million the number is written in full. Above it is cut, not rounded: 99999999
    // becomes "99M" and not "100M". A single leading digit keeps one decimal, as in "1.2M", unless
    // that decimal is 0, as in "1M".
    const Case cases[] = {
        {0, 0, "0", "0"},
        {100000, 10000, "100000", "10000"},
        {999999, 999999, "999999", "999999"},
        {1000000, 1250000, "1M", "1.2M"},
        {123456789, 99999999, "123M", "99M"},
        {INT_MAX, INT_MAX, "2.1B", "2.1B"},
    };
    auto* ninja = &this->ninja();
    // Pickups of 0 make AnTien and AnDM rewrite the counters without changing the balance, which
    // also keeps INT_MAX from overflowing.
    level->minCoinNho = level->maxCoinNho = 0;
    level->minDM = level->maxDM = 0;
    level->Life = 98;
    level->AnMau();  // two-digit lives
    engine::Object* counters = &level->CoinText->object().transform().parent()->object();
    const glm::vec2 screen{1920, 1080};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coinText);
        level->coin = c.coins, level->dM = c.diamonds;
        level->AnTien(0, ninja->transform());
        level->AnDM(ninja->transform());
        EXPECT_EQ(level->CoinText->text(), c.coinText);
        EXPECT_EQ(level->DMText->text(), c.dmText);
        // Each text stays clear of the next divider or icon to its right and inside the panel.
        const engine::ScreenRect panel = engine::UiRect::frameOf(*counters, screen).screenBounds();
        for (engine::UiText* text : {level->Life_bar, level->CoinText, level->DMText, level->ScrollText}) {
            ASSERT_EQ(text->alignment(), engine::TextAnchor::MiddleLeft);
            const engine::UiFrame frame = engine::UiRect::frameOf(text->object(), screen);
            const float left = frame.screenBounds().origin.x, right = textRight(world.engine(), *text, frame);
            // Starts at the panel's right edge and moves in to the nearest sibling that begins
            // right of this text. With the text at 100, siblings at 60, 180 and 300 and a panel
            // ending at 400, the limit is 180.
            float limit = panel.origin.x + panel.size.x;
            for (engine::Transform* sibling : counters->transform().children()) {
                if (&sibling->object() == &text->object()) continue;
                const float x = engine::UiRect::frameOf(sibling->object(), screen).screenBounds().origin.x;
                if (x > left) limit = std::min(limit, x);
            }
            EXPECT_LE(right, limit) << "'" << text->text() << "' runs into what follows it";
        }
    }
}

TEST_F(LevelTest, FloatingTextsStayBelowTheHUD) {
    play();
    auto* camera = engine::Camera::main(world.scene());
    ASSERT_NE(camera, nullptr);
    // Fixes the screen size, so the HUD's layout and the conversion to world coordinates use the
    // same pixels.
    camera->setScreenSize(glm::vec2(1920, 1080));
    auto* counters = &level->CoinText->object().transform().parent()->object();
    // Screen y grows downwards, so the bottom of the HUD is its origin plus its height. It is
    // worked out at each call because the world position follows the camera.
    auto hudBottom = [&] {
        const engine::ScreenRect hud = engine::UiRect::frameOf(*counters, camera->screenSize()).screenBounds();
        return camera->screenToWorld({hud.origin.x, hud.origin.y + hud.size.y}).y;
    };
    // The pivot is a fraction of the image height counted from below, so the part above the origin
    // is 1 - pivot.y. A pivot of 0.5 and a height of 0.4 put the top 0.2 above it, before the
    // transform's scale.
    auto textTop = [](const engine::TextMesh& t) {
        const engine::Sprite& image = t.image();
        return t.transform().transformPoint({0.0f, (1.0f - image->pivot.y) * image->size.y}).y;
    };
    // A pickup and a critical hit right under the top of the view.
    auto& high = world.make("High");
    // Half the view height above the camera's centre is the top edge; the point lies 0.3 below it,
    // where a text would run into the HUD if nothing held it down.
    const glm::vec3 top = camera->transform().position() + glm::vec3(0.0f, camera->viewHeight() / 2 - 0.3f, 0.0f);
    high.transform().setPosition({top.x - 3, top.y - 1.9f, 0.0f});  // the amount shows 1.9 above its anchor
    level->HUDOut->ShowCoinHudOut(15, high.transform());
    level->HUDCrit->ShowHudPos({top.x + 3, top.y, 0.0f});
    int seen = 0;
    for (int frame = 0; frame < 40; ++frame) {
        world.step();
        for (game::HUDText* pool : {level->HUDOut, level->HUDCrit})
            for (engine::Transform* item : pool->coinHUD) {
                auto* text = item->object().getComponent<game::HUDTextChild>()->t;
                if (!shown(text) || text->text().empty()) continue;
                ++seen;
                EXPECT_LE(textTop(*text), hudBottom() + 1e-3f) << "'" << text->text() << "' at frame " << frame;
            }
    }
    // Guards against a loop that checked nothing. One text on show in each of the 40 frames gives
    // exactly 40, so a higher count needs frames with more than one.
    EXPECT_GT(seen, 40) << "both texts were on show";
}

TEST_F(LevelTest, CooldownFillsStandStillWhilePaused) {
    play();
    level->FiCoolDownFill(2.0f);
    level->DashCoolDownFill(4.0f);
    // The fill runs from 1 down to 0: 1 - 0.5 / 2 is 0.75 and 1 - 0.5 / 4 is 0.875.
    world.run(0.5f);
    const float fi = level->FiCoolDown->fillAmount(), dash = level->DashCoolDown->fillAmount();
    EXPECT_NEAR(fi, 0.75f, 0.02f);
    EXPECT_NEAR(dash, 0.875f, 0.02f);

    level->Pause();
    EXPECT_TRUE(shown(level->PauseCanvas));
    EXPECT_FALSE(shown(level->PlayCanvas));
    // Frames still go by during the pause, so a fill that counted frames or unscaled time would
    // move here.
    world.step(100);
    EXPECT_FLOAT_EQ(level->FiCoolDown->fillAmount(), fi);
    EXPECT_FLOAT_EQ(level->DashCoolDown->fillAmount(), dash);

    level->Resume();
    EXPECT_TRUE(shown(level->PlayCanvas));
    // Brings the played time to 1 second, half of the 2-second cooldown. The next 1.1 seconds pass
    // its end, while the 4-second dash is still filling.
    world.run(0.5f);
    EXPECT_NEAR(level->FiCoolDown->fillAmount(), 0.5f, 0.02f);
    world.run(1.1f);
    EXPECT_FLOAT_EQ(level->FiCoolDown->fillAmount(), 0);
    EXPECT_FALSE(level->isFiFill);
    EXPECT_TRUE(level->isDashFill);
}

TEST_F(LevelTest, AJumpVoiceWaitsTwoAndAHalfSeconds) {
    load();
    // timeToTalk is the moment from which a voice may play again. Placed in the past, it lets the
    // next jump draw one.
    level->timeToTalk = level->now() - 1;
    // A voice has a 60 % chance at each jump.
    for (int jumps = 0; jumps < 200 && level->timeToTalk < level->now(); ++jumps) level->playerJump();
    ASSERT_GE(level->timeToTalk, level->now()) << "200 jumps and no voice";
    const float quietUntil = level->timeToTalk;
    EXPECT_FLOAT_EQ(quietUntil, level->now() + 2.5f);
    // 2.4 seconds is just inside the wait, and the 0.2 seconds added later make 2.6, just past it.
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
        // Lifts the wait before each jump, so voices can follow one another without running the
        // world.
        level->timeToTalk = level->now() - 1;
        level->playerJump();
        // Not each jump speaks. Only when timeToTalk has moved into the future did this jump pick
        // a clip; otherwise the source still holds the previous one.
        if (level->timeToTalk > level->now()) voices.push_back(level->AudioSource_Jump_ManSound->clip().name());
    }
    ASSERT_EQ(voices.size(), 60u) << "1000 jumps and fewer voices than that";
    std::set<std::string> all(voices.begin(), voices.end());
    EXPECT_EQ(all.size(), level->AudioClip_Jump.size()) << "every clip comes up";
    // Comparing with the two voices before covers any three in a row: A, B, A fails on the second
    // check.
    for (size_t i = 2; i < voices.size(); ++i) {
        EXPECT_NE(voices[i], voices[i - 1]) << "voice " << i;
        EXPECT_NE(voices[i], voices[i - 2]) << "voice " << i;
    }
}

TEST_F(LevelTest, TheMusicSwitchClicksOnlyOnTheWayOn) {
    load();
    // Silences a click that may still be playing, so that isPlaying below tells about the switch
    // alone.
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
    // Goes through the pause panel to the settings, so the Resume below also has to restore the
    // time scale from there.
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
    auto* ninja = &this->ninja();
    EXPECT_TRUE(shown(level->BlackScene));
    EXPECT_FALSE(shown(level->PlayCanvas));
    EXPECT_FLOAT_EQ(level->cameraScript->FollowSpeed, 3) << "the camera lags while the panel fades";
    EXPECT_TRUE(ninja->Btn_Right_bool) << "the ninja walks in";
    // Counts the steps until the panel is hidden. About 60 steps of 0.02 seconds make the expected
    // 1.2, and the limit of 200 ends the loop if the fade never does.
    int frames = 0;
    while (shown(level->BlackScene) && frames++ < 200) world.step();
    EXPECT_NEAR(frames * 0.02f, 1.2f, 0.1f) << "the panel's animation ends the fade";
    EXPECT_TRUE(shown(level->PlayCanvas));
    EXPECT_FLOAT_EQ(level->cameraScript->FollowSpeed, 5);
    EXPECT_FALSE(ninja->Btn_Right_bool);
    // No step lies between the hand-over and this check, so the two positions must match exactly.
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
    // Ends the disguise with 3 of its 4 seconds left: the buttons must come back on the call, not
    // on the timer running out.
    level->BienHinh(false);
    EXPECT_TRUE(shown(level->PlaySkillsCanvas));
    EXPECT_FALSE(shown(level->Trans2CoolDown));
}

TEST_F(LevelTest, KeysReachTheAbilityAndPauseButtonsOperations) {
    play();
    auto& input = world.engine().service<engine::Input>();
    // Steps once with the control down and once with it up, so that the press is seen and the next
    // tap counts as a new one.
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
    // The earlier dash left the flag set, so it is cleared by hand; if it were set again, the key
    // would have got through the pause.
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


TEST_F(LevelTest, ADirectionHeldThroughTheFadeInCountsFromTheHandOver) {
    struct Case {
        const char* device;
        std::function<void(bool)> hold;
        // Tells whether the direction is still held when control is handed over, and so whether
        // the ninja should run on.
        bool heldAtHandOver;
    };
    const Case cases[] = {
        {"keyboard", [&](bool down) { input().injectKey("d", down); }, true},
        {"controller", [&](bool down) { input().injectControl("right", down); }, true},
        {"touch", [&](bool down) {
             // Worked out at the time of the touch, because each case loads the level again after
             // this table was built.
             const glm::vec2 p = onThePad(1.0f);
             input().injectTouch(0, p.x, p.y, down ? engine::TouchPhase::Began : engine::TouchPhase::Ended);
         }, true},
        {"keyboard let go before", [&](bool down) { input().injectKey("d", down); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        load();
        // Well inside the fade of about 1.2 seconds. The case that lets go does so some 0.3
        // seconds later, which is still before the hand-over.
        world.run(0.5f);
        c.hold(true);
        world.step();
        if (!c.heldAtHandOver) {
            world.run(0.3f);
            c.hold(false);
        }
        ASSERT_TRUE(runUntilHandOver());
        // Measured from the hand-over, since the walk-in has already moved the ninja to the right.
        const float handedOverAt = ninja().transform().position().x;
        world.run(1.0f);
        if (c.heldAtHandOver) {
            EXPECT_TRUE(ninja().Btn_Right_bool) << "the held direction is taken at the hand-over";
            EXPECT_GT(ninja().transform().position().x - handedOverAt, 3.0f) << "and the ninja runs";
            c.hold(false);
            world.step(2);
            EXPECT_FALSE(ninja().Btn_Right_bool) << "letting go stops it as usual";
        } else {
            EXPECT_FALSE(ninja().Btn_Right_bool);
            EXPECT_NEAR(ninja().transform().position().x, handedOverAt, 0.5f) << "nothing held, nothing taken";
        }
    }
}

TEST_F(LevelTest, TheFirstLevelsIntroHandsOverTheHeldDirectionToo) {
    load();
    // Left is the opposite of the walk-in, so the result cannot be a leftover of the ninja walking
    // in.
    input().injectKey("a", true);
    world.step();
    // Called directly, which tests the hand-over at the end of the intro without playing it.
    level->FadeInDonelv1(1);
    EXPECT_TRUE(ninja().Btn_Left_bool);
    EXPECT_FALSE(ninja().Btn_Right_bool);
}

TEST_F(LevelTest, PauseAndResumeGiveBackOnlyWhatWasShownBeforeThePause) {
    play();
    ninja().NinjaDiesKillZone();
    world.run(0.5f);
    ASSERT_FALSE(shown(level->PlayCanvas));
    // The controls were already hidden by the death, so a Resume that simply showed them would
    // give a dead ninja its buttons.
    level->Pause();
    level->Resume();
    EXPECT_FALSE(shown(level->PlayCanvas)) << "the ninja is still dead";
    // 3.1 seconds after the death: past the rebirth, but short of the 4.5 seconds at which the
    // controls return. The 1.6 seconds below lead to 4.7.
    world.run(2.6f);  // reborn at 3 s, controls back 1.5 s later
    ASSERT_FALSE(ninja().isDieing);
    level->Pause();
    // The way through the settings must not lose what the pause remembered.
    level->Setting();
    level->Resume();
    EXPECT_FALSE(shown(level->PlayCanvas)) << "not yet handed back after the rebirth";
    world.run(1.6f);
    EXPECT_TRUE(shown(level->PlayCanvas));
    level->Pause();
    level->Resume();
    EXPECT_TRUE(shown(level->PlayCanvas)) << "in play, the controls come back";
}

}  // namespace
