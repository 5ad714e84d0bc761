/*
 * Checks how a level ends: by a finish, by a death, by the last life running out, or by leaving
 * through the menu. Most tests start the level with play(), which can fill the save store first,
 * then call the level object directly and compare its fields, its canvases and the store. Money
 * and scrolls live in the level object during a run, and the tests pin down which events write
 * them to the store. Delays are checked just before and just after they are due, so the order of
 * calls and the run times between them matter.
 */
#include "PlayTestKit.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "game/play/FinishAnim.h"
#include "game/play/Touch_BTN_Next.h"
#include "game/player/NinjaMovementScript.h"
#include "game/player/Touch_BTN_Jump.h"

using game::MainEventsLog;
using play_test::LevelTest;

namespace {

TEST_F(LevelTest, TheFinishSavesBeforeAnyBoardAndKeepsTheBestScrollCount) {
    struct Case {
        int storedBest, picked, expectedBest;
    };
    // The larger count must win: a stored 2 survives a run with 1, a stored 1 gives way to 3, and
    // equal counts stay as they are.
    for (Case c : {Case{2, 1, 2}, Case{1, 3, 3}, Case{2, 2, 2}}) {
        SCOPED_TRACE("best " + std::to_string(c.storedBest) + ", picked " + std::to_string(c.picked));
        play([&](engine::Store& s) { s.setInt("DojoScroll", c.storedBest); });
        level->coin = 321, level->dM = 9;
        for (int i = 0; i < c.picked; ++i) level->AnScroll();
        EXPECT_EQ(level->ScrollText->text(), "x " + std::to_string(c.picked));

        // No step runs between this call and the checks, so unlocking and saving must happen
        // inside Finish itself and not with the board that comes later.
        level->Finish(0);
        EXPECT_EQ(store().getInt(level->nextLevel), 1) << "the next level is unlocked at once";
        EXPECT_EQ(store().getInt("DojoScroll"), c.expectedBest);
        EXPECT_EQ(store().getInt("Coin"), 321);
        EXPECT_EQ(store().getInt("DM"), 9);
        EXPECT_FALSE(shown(level->FinishCavas));
    }
}

TEST_F(LevelTest, TheResultBoardFollowsTheBlackPanel) {
    struct Case {
        int kind;
        float blackAfter;
        const char* boardState;
    };
    for (Case c : {Case{0, 3.0f, "Finish"}, Case{1, 3.0f, "Gate"}, Case{2, 6.0f, "Gate"}}) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        play();
        level->Finish(c.kind);
        // Looks 0.1 s before and 0.1 s after the black panel is due. Another 0.9 s then brings the
        // time to one second past the panel, for example 2.9 + 0.2 + 0.9 = 4.0 s for kind 0.
        world.run(c.blackAfter - 0.1f);
        EXPECT_FALSE(shown(level->BlackScene));
        world.run(0.2f);
        EXPECT_TRUE(shown(level->BlackScene));
        EXPECT_FALSE(shown(level->FinishCavas));
        world.run(0.9f);
        EXPECT_TRUE(shown(level->FinishCavas)) << "one second after the black panel";
        auto* board = level->FinishCavas->getComponent<engine::Animator>();
        EXPECT_EQ(board->currentState(), c.boardState);

        // The figures count up in the board's animation, so they are read after it has had two
        // seconds to play.
        world.run(2.0f);
        auto* texts = level->FinishCavas->getComponent<game::FinishAnim>();
        EXPECT_EQ(texts->lifet->text(), "3/3") << "the board's animation counted up";
        EXPECT_EQ(texts->tg1, 3);
        EXPECT_EQ(texts->killt->text(), "");
    }
}

TEST_F(LevelTest, TheResultBoardCountsThisRun) {
    struct Case {
        int hpLevel, deaths, kills, coins, scrolls;
        const char* lives;
    };
    // With HPLevel 0, two deaths leave 1/3 and one death leaves 2/3. With HPLevel 7 one death
    // still shows 3/3, so the level brings extra life while the board keeps counting out of 3.
    for (Case c : {Case{0, 0, 0, 0, 0, "3/3"}, Case{0, 2, 3, 4, 1, "1/3"}, Case{0, 1, 0, 0, 3, "2/3"},
                   Case{7, 1, 12, 30, 2, "3/3"}}) {
        SCOPED_TRACE(std::string("lives ") + c.lives + ", scrolls " + std::to_string(c.scrolls));
        play([&](engine::Store& s) { s.setInt("HPLevel", c.hpLevel); });
        auto* ninja = &this->ninja();
        // Deaths, kills and pickups are reported straight to the level and the ninja, so no enemy
        // or coin has to be met in the scene.
        for (int i = 0; i < c.deaths; ++i) level->PlayerDied("Xien");
        for (int i = 0; i < c.kills; ++i) ninja->NinjaKilledEnemyNoRw({0, 0});
        for (int i = 0; i < c.coins; ++i) level->AnTien(0, ninja->transform());
        for (int i = 0; i < c.scrolls; ++i) level->AnScroll();

        level->Finish(0);
        // Three seconds to the black panel, one more to the board, and 2.5 s for the figures to
        // finish counting.
        world.run(3.0f + 1.0f + 2.5f);
        ASSERT_TRUE(shown(level->FinishCavas));
        auto* board = level->FinishCavas->getComponent<game::FinishAnim>();
        EXPECT_EQ(board->lifet->text(), c.lives) << "lives left, out of 3";
        EXPECT_EQ(board->tg1, c.lives[0] - '0');
        EXPECT_EQ(board->tg2, c.kills) << "enemies killed";
        // Coins and scrolls share one figure: 30 coins and 2 scrolls give 32. It counts pickups,
        // not what the coins are worth.
        EXPECT_EQ(board->tg3, c.coins + c.scrolls) << "pickups collected";
        for (int star = 1; star <= 3; ++star) {
            engine::Transform* filled = level->FinishCavas->transform().find("Board/Star" + std::to_string(star) + "/Filled");
            ASSERT_NE(filled, nullptr);
            // Star n is filled from n scrolls on, so 2 scrolls light stars 1 and 2 and leave star
            // 3 empty.
            EXPECT_EQ(shown(&filled->object()), star <= c.scrolls) << "star " << star;
        }
    }
}

TEST_F(LevelTest, TheCurtainsSeamStaysOffTheResultBoard) {
    play();
    level->Finish(0);
    world.run(3.0f + 1.0f + 2.0f);
    ASSERT_TRUE(shown(level->FinishCavas));
    const glm::vec2 screen{1920, 1080};
    engine::Transform* boardPanel = level->FinishCavas->transform().find("Board");
    ASSERT_NE(boardPanel, nullptr);
    const engine::ScreenRect board = engine::UiRect::frameOf(boardPanel->object(), screen).screenBounds();
    // The first image under the black panel gives the curtain colour. Images of that colour may
    // cover the board and are skipped below, and those of another colour are tested against it.
    const engine::Color curtain = level->BlackScene->getComponentsInChildren<engine::UiImage>().at(0)->color();
    for (auto* image : level->BlackScene->getComponentsInChildren<engine::UiImage>()) {
        if (image->color() == curtain) continue;
        const engine::ScreenRect r = engine::UiRect::frameOf(image->object(), screen).screenBounds();
        // Two rectangles cross when they overlap on both axes. The comparisons are strict, so an
        // image that just touches the edge of the board passes, and one with no width or height is
        // let through by the size test.
        const bool crosses = r.origin.x < board.origin.x + board.size.x && board.origin.x < r.origin.x + r.size.x &&
                             r.origin.y < board.origin.y + board.size.y && board.origin.y < r.origin.y + r.size.y;
        EXPECT_FALSE(crosses && r.size.x > 0 && r.size.y > 0) << image->object().name() << " runs through the board";
    }
}

TEST_F(LevelTest, ADeathSavesTheMoneyAndCancelsTheChargeBar) {
    play();
    level->coin = 500, level->dM = 20;
    // Sets the price of a checkpoint and has the level compare it with the purse, since changing
    // the fields alone does not do that.
    level->checkCoin = 100, level->checkDm = 1;
    level->CheckEnough();
    level->FiGPress(3.0f);
    level->FiCoolDownFill(5.0f);
    // Half a second in, the 3 s charge bar and the 5 s cooldown are both still running when the
    // death comes.
    world.run(0.5f);
    ASSERT_TRUE(shown(level->fiGSlide1));

    level->PlayerDied("Xien");
    EXPECT_EQ(level->Life, 2);
    EXPECT_EQ(level->Life_bar->text(), "x  2");
    EXPECT_TRUE(level->dieing);
    // A death writes the purse to the store at once, without a finish.
    EXPECT_EQ(store().getInt("Coin"), 500);
    EXPECT_EQ(store().getInt("DM"), 20);
    EXPECT_EQ(store().getInt("Chet"), 1);
    EXPECT_FALSE(level->fiGing);
    EXPECT_FALSE(shown(level->fiGSlide1));
    EXPECT_FLOAT_EQ(level->FiCoolDown->fillAmount(), 0);
    world.step();
    // The cooldown itself outlives the death, and just its display was emptied. About 0.5 s of 5 s
    // have passed, so the fill of more than 0.5 is the share still left, near 0.9.
    EXPECT_GT(level->FiCoolDown->fillAmount(), 0.5f) << "a running display shows its time again";

    level->ComeBackCP();
    EXPECT_FALSE(level->dieing);
}

TEST_F(LevelTest, DeathCriesFollowTheKindOfDeath) {
    play();
    struct Case {
        const char* kind;
        const std::vector<engine::AudioClip>* cries;
    };
    // KillZone, Doc and Chay have lists of their own, and other kinds such as Giat fall back to
    // the general one. The test accepts any clip of the expected list, as it does not fix which
    // one is picked.
    for (Case c : {Case{"KillZone", &level->AudioClip_DeathKillZone}, Case{"Doc", &level->AudioClip_DeathDoc},
                   Case{"Chay", &level->AudioClip_DeathChay}, Case{"Giat", &level->AudioClip_Death},
                   Case{"", &level->AudioClip_Death}}) {
        level->PlayerDied(c.kind);
        const auto& played = level->AudioSource_Death->clip();
        EXPECT_NE(std::find(c.cries->begin(), c.cries->end(), played), c.cries->end()) << "kind '" << c.kind << "'";
    }
    // Five deaths ran against three lives, so the count went 2, 1, 0 and then stayed there.
    EXPECT_EQ(level->Life, 0) << "never below 0";
    EXPECT_EQ(level->Life_bar->text(), "x  0") << "the text stays at the last real count";
}

TEST_F(LevelTest, TheThirdDeathOffersARevivalAfterOnePointSevenSeconds) {
    // The store starts with 41 deaths from earlier plays, and the three below make the 44 in the
    // text on the offer.
    play([](engine::Store& s) { s.setInt("Chet", 41); });
    auto* ninja = &this->ninja();
    for (int death = 1; death <= 2; ++death) {
        ninja->NinjaDiesKillZone();
        world.run(3.5f);  // back at the checkpoint after 3 s
        ASSERT_FALSE(ninja->isDieing);
    }
    ninja->NinjaDiesKillZone();
    EXPECT_EQ(level->Life_bar->text(), "x  0");
    // The offer is due 1.7 s after the third death, so it is absent at 1.6 s and present at 1.8 s.
    world.run(1.6f);
    EXPECT_FALSE(shown(level->HoiSinhCanvas));
    world.run(0.2f);
    EXPECT_TRUE(shown(level->HoiSinhCanvas));
    EXPECT_EQ(level->mangchet->text(), "You have died 44 times") << "all plays, this death included";
    EXPECT_EQ(level->AudioSource_Event->clip(), level->AudioClip_3mang);
}

TEST_F(LevelTest, ARevivalCostsExactly3000Coins) {
    struct Case {
        int coins;
        bool revived;
    };
    // One coin on either side of the price: 3000 leaves a purse of 0 and two lives, while 2999 is
    // kept whole and opens the board for missing money.
    for (Case c : {Case{3000, true}, Case{2999, false}}) {
        SCOPED_TRACE(std::to_string(c.coins) + " coins");
        play([&](engine::Store& s) { s.setInt("Coin", c.coins); });
        for (int i = 0; i < 3; ++i) level->PlayerDied("Xien");
        // Opens the offer directly, which saves the wait that follows a real last death.
        level->chuahoisinh();
        level->live3000();
        EXPECT_EQ(level->coin, c.revived ? 0 : c.coins);
        EXPECT_EQ(store().getInt("Coin"), c.revived ? 0 : c.coins);
        EXPECT_EQ(level->Life, c.revived ? 2 : 0);
        EXPECT_EQ(level->hoisinhchua, c.revived);
        EXPECT_EQ(shown(level->NoMoneyCanvas), !c.revived);
        EXPECT_EQ(shown(level->HoiSinhCanvas), !c.revived);
        if (c.revived) {
            EXPECT_EQ(level->Life_bar->text(), "x  2");
            EXPECT_EQ(level->CoinText->text(), "0");
        } else {
            level->BackToRebornBoard();
            EXPECT_FALSE(shown(level->NoMoneyCanvas));
            EXPECT_TRUE(shown(level->HoiSinhCanvas)) << "the offer stays";
        }
    }
}

TEST_F(LevelTest, ACoinPaidRevivalLeavesNoCheckpointTheBalanceCannotPay) {
    play([](engine::Store& s) { s.setInt("Coin", 3000), s.setInt("DM", 5); });
    // At 300 coins and no DM the checkpoint is affordable with the 3000 coins, until the revival
    // takes them all.
    level->checkCoin = 300, level->checkDm = 0;
    level->CheckEnough();
    ASSERT_TRUE(level->enoughToCheck);
    for (int i = 0; i < 3; ++i) level->PlayerDied("Xien");
    level->chuahoisinh();
    level->live3000();
    ASSERT_EQ(level->coin, 0);
    EXPECT_FALSE(level->enoughToCheck) << "the revival spent the coins";
    EXPECT_FLOAT_EQ(level->CheckCoolDown->fillAmount(), 1);

    world.run(3.0f);
    auto* ninja = &this->ninja();
    ninja->Button_Check_press();
    EXPECT_FALSE(shown(level->fiGSlide1));
    // The button is held past the full charge time, so a checkpoint that could be paid would have
    // been taken. The direct call after the release tries the payment once more, without the
    // button.
    world.run(ninja->timeForChecking + 0.5f);
    ninja->Button_Check_release();
    level->TruPhiCheck();  // a price nobody can pay is never taken, whoever asks
    EXPECT_EQ(level->coin, 0);
    EXPECT_EQ(level->dM, 5);
    EXPECT_EQ(level->CoinText->text(), "0");
    // A death saves the purse, so this shows that the stored balance did not drop below 0 either.
    level->PlayerDied("Xien");
    EXPECT_EQ(store().getInt("Coin"), 0);
}

TEST_F(LevelTest, ThereIsOneRevivalPerRun) {
    play();
    for (int i = 0; i < 3; ++i) level->PlayerDied("Xien");
    level->HetMang();
    world.run(0.8f);
    ASSERT_TRUE(shown(level->HoiSinhCanvas));
    // The free revival gives two lives, and the two deaths below use them up, so the second end of
    // the run starts from 0 lives like the first.
    level->liveVideo();
    EXPECT_FALSE(shown(level->HoiSinhCanvas));
    EXPECT_EQ(level->Life, 2);

    level->PlayerDied("Ban");
    level->PlayerDied("Ban");
    level->HetMang();
    // Checked after each of 60 steps, or 1.2 s, which is longer than the 0.8 s the first offer was
    // given. An offer that flashed up for one frame would fail too.
    for (int i = 0; i < 60; ++i) {
        world.step();
        EXPECT_FALSE(shown(level->HoiSinhCanvas));
    }
    EXPECT_TRUE(shown(level->GameOverCamvas));
    EXPECT_EQ(level->AudioSource_Event->clip(), level->AudioClip_gameOver);
}

TEST_F(LevelTest, DecliningTheOfferShowsTheGameOverBoard) {
    play();
    level->chuahoisinh();
    level->nothanks();
    EXPECT_TRUE(shown(level->GameOverCamvas));
    EXPECT_FALSE(shown(level->HoiSinhCanvas));
}

TEST_F(LevelTest, LeavingThroughThePauseMenuLosesTheRunsCoins) {
    for (const char* way : {"Restart", "BackToMain", "NextLevel"}) {
        SCOPED_TRACE(way);
        play([](engine::Store& s) { s.setInt("Coin", 40); });
        // Equal bounds take the chance out of the coin's value, so one pickup is worth exactly 25
        // and 40 becomes 65.
        level->minCoinNho = level->maxCoinNho = 25;
        level->AnTien(0, ninja().transform());
        EXPECT_EQ(level->coin, 65);
        // Leaves the game paused, so the check on the time scale shows that the way out sets it
        // back to 1 itself.
        level->Pause();
        level->call(way);
        EXPECT_FLOAT_EQ(world.engine().time().timeScale(), 1) << "a scene change runs at full speed";
        EXPECT_TRUE(shown(level->LoadingPanel));
        world.step();
        // The 25 coins were held by the level alone, so the store still has the 40 the run began
        // with.
        EXPECT_EQ(store().getInt("Coin"), 40);
    }
}

TEST_F(LevelTest, RestartReloadsTheLevelFresh) {
    play([](engine::Store& s) { s.setInt("Coin", 40); });
    level->AnScroll();
    level->Restart();
    // The reload happens in a later step and replaces the scene's objects, so the level pointer
    // has to be looked up again before it is used.
    world.step(2);
    level = world.scene().findComponent<MainEventsLog>();
    EXPECT_EQ(world.engine().scenes().activeName(), "Dojo");
    EXPECT_EQ(level->newScroll, 0);
    EXPECT_EQ(level->coin, 40);
}

TEST_F(LevelTest, ASpriteButtonActsOnlyOnTheReleaseOfItsOwnPress) {
    load();
    auto& o = world.make("NextButton");
    auto& button = o.addComponent<game::Touch_BTN_Next>();
    button.nextLevel = "Dojo";
    button.OnRelease_IE(0);
    world.step();
    // The same level object is still in the scene, so no reload took place.
    EXPECT_EQ(world.scene().findComponent<MainEventsLog>(), level) << "a release alone does nothing";

    // The press just sets the flag tg, and the load is requested by the release that finds it set.
    button.OnPress_IE(0);
    EXPECT_TRUE(button.tg);
    EXPECT_FALSE(world.engine().scenes().loadPending());
    button.OnRelease_IE(0);
    EXPECT_TRUE(world.engine().scenes().loadPending());
}

TEST_F(LevelTest, ATransformPressedWhileDeadLeavesEverySkillForTheNextLife) {
    load();
    // The press comes while the ninja waits at its checkpoint to be reborn.
    script("1.50 right press\n4.60 right release\n6.50 transform press\n6.55 transform release\n"
           "20.00 dash press\n20.05 dash release\n");
    // Script times count from the start of the level, so the time already played is taken off.
    // This stops 0.1 s after the transform key went down.
    world.run(6.6f - level->now());
    ASSERT_TRUE(ninja().isDieing) << "fell into the pit";
    EXPECT_FALSE(ninja().isTransing) << "no disguise for a corpse";
    // Stops 0.1 s before the scripted dash, so the position read below is the one just before it,
    // and the next 0.6 s contain the whole press.
    world.run(19.9f - level->now());
    ASSERT_FALSE(ninja().isDieing);
    EXPECT_TRUE(shown(level->PlaySkillsCanvas));
    EXPECT_FALSE(shown(level->Trans2CoolDown));
    const float x = ninja().transform().position().x;
    world.run(0.6f);
    EXPECT_GT(ninja().transform().position().x - x, 3.0f) << "the dash at 20 s goes";
}

TEST_F(LevelTest, TheCheckButtonDoesNothingWhileTheLastLifeRunsOut) {
    play([](engine::Store& s) { s.setInt("Coin", 5000), s.setInt("DM", 50); });
    ASSERT_TRUE(level->enoughToCheck);
    // With one life left the next death is the last, so no rebirth at the checkpoint follows and
    // the offer comes instead.
    level->Life = 1;
    const glm::vec3 checkpoint = ninja().ActiveCheckpoint;
    ninja().NinjaDiesKillZone();
    world.step();
    ninja().Button_Check_press();  // held through the whole wait
    // Holds the button one second longer than a paid checkpoint takes, so a charge that had
    // started would have finished and been paid.
    world.run(ninja().timeForChecking + 1.0f);
    EXPECT_FALSE(ninja().Checking);
    EXPECT_FALSE(level->fiGing) << "no charge bar";
    EXPECT_EQ(ninja().ActiveCheckpoint, checkpoint);
    EXPECT_EQ(level->coin, 5000) << "nothing paid";
    ninja().Button_Check_release();
    ASSERT_TRUE(shown(level->HoiSinhCanvas));
    level->liveVideo();
    world.step();
    // The revival has to use the checkpoint noted before the death, which also shows that the held
    // button did not move it.
    EXPECT_NEAR(ninja().transform().position().x, checkpoint.x, 0.05f) << "revived where it last stood";
    EXPECT_NEAR(ninja().transform().position().y, checkpoint.y, 0.5f);
}

TEST_F(LevelTest, AfterTheLastLifeTheNinjaWaitsOutOfViewUntilRevived) {
    play();
    level->Life = 1;
    const float ground = ninja().transform().position().y;
    ninja().NinjaDiesKillZone();
    // Samples the height every half second for 10 s, so a ninja that sinks back into view during
    // the wait is caught with the time it happened.
    for (int i = 0; i < 20; ++i) {
        world.run(0.5f);
        ASSERT_GT(ninja().transform().position().y, ground + 50.0f) << "at " << level->now() << " s";
    }
    level->liveVideo();
    world.run(1.0f);
    EXPECT_NEAR(ninja().transform().position().y, ground, 0.3f);
    EXPECT_TRUE(ninja().IsGrounded) << "standing on the ground again";
}

// From every way back into play the player ends up with working controls.
TEST_F(LevelTest, TheControlsComeBackAfterEveryWayBackIntoPlay) {
    struct Case {
        const char* way;
        std::function<void()> backIntoPlay;
    };
    // The ways are stored as functions and run after play() has loaded a fresh level, so they look
    // up the level and the ninja when called and not when the table is built.
    const Case cases[] = {
        {"a death", [&] {
             ninja().NinjaDiesKillZone();
             world.run(3.1f);
         }},
        {"a revival", [&] {
             level->Life = 1;
             ninja().NinjaDiesKillZone();
             world.run(1.8f);
             ASSERT_TRUE(shown(level->HoiSinhCanvas));
             level->liveVideo();
         }},
        {"a touched checkpoint", [&] {
             // Touches a checkpoint 2 units to the right before dying, so the rebirth happens at a
             // place other than the start.
             ninja().EnterCheckPoint(ninja().transform().position() + glm::vec3(2.0f, 0.5f, 0.0f));
             ninja().NinjaDiesKillZone();
             world.run(3.1f);
         }},
        {"a paid checkpoint", [&] {
             // Changes the purse in the level itself, so the level has to be told to compare it
             // with the price again before the button can be used.
             level->coin = 1000, level->dM = 10;
             level->CheckEnough();
             ninja().Button_Check_press();
             world.run(ninja().timeForChecking + 0.1f);
             ASSERT_LT(level->coin, 1000) << "the checkpoint was paid";
             ninja().NinjaDiesKillZone();
             world.run(3.1f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        play();
        c.backIntoPlay();
        ASSERT_FALSE(ninja().isDieing);
        EXPECT_FALSE(shown(level->PlayCanvas)) << "handed back 1.5 s after the rebirth";
        // The controls return 1.5 s after the rebirth, so they must be hidden just before this
        // wait and shown after it.
        world.run(1.6f);
        EXPECT_TRUE(shown(level->PlayCanvas));
        auto* jump = world.scene().findComponent<game::Touch_BTN_Jump>();
        EXPECT_TRUE(shown(jump));
        EXPECT_TRUE(shown(level->PlaySkillsCanvas));
        EXPECT_FALSE(shown(level->Trans2CoolDown));

        // A touch on the right side of the pad, held for half a second, has to move the ninja
        // right, and lifting it has to let go of the right button.
        const glm::vec2 thumb = onThePad(1.0f);
        const float x = ninja().transform().position().x;
        input().injectTouch(0, thumb.x, thumb.y, engine::TouchPhase::Began);
        world.run(0.5f);
        EXPECT_GT(ninja().transform().position().x - x, 2.0f) << "the pad runs the ninja";
        input().injectTouch(0, thumb.x, thumb.y, engine::TouchPhase::Ended);
        world.step(2);
        EXPECT_FALSE(ninja().Btn_Right_bool);
        input().injectControl("dash", true);
        world.step();
        input().injectControl("dash", false);
        EXPECT_TRUE(ninja().dashing) << "the dash is ready";
    }
}

TEST(FinishAnimTest, OnlyANewHighPlaysTheCountingSound) {
    testing_support::TestWorld world;
    auto& board = world.make("Board");
    auto& life = world.make("Life", &board.transform());
    life.addComponent<engine::UiText>().setText("placeholder");
    auto& sound = world.make("Count", &board.transform()).addComponent<engine::AudioSource>();
    sound.setClip(world.engine().service<engine::Audio>().clip("ui_count"));
    auto& anim = board.addComponent<game::FinishAnim>();
    anim.LifeText = &life;
    anim.numberSound = &sound;
    // Called by hand because the text and the sound were assigned after the component was added
    // and no step has run. It clears the placeholder text set above.
    anim.awake();
    EXPECT_EQ(anim.lifet->text(), "") << "emptied at set-up";
    struct Step {
        std::function<void()> call;
        bool counts;
        const char* life;
    };
    // The sound plays when a figure beats its own highest value so far. Lives of 2 count, a second
    // 2 does not, and 1 is shown as 1/3 without lowering the mark of 2. Kills and pickups keep
    // marks of their own, so 5 and 3 count again.
    const Step steps[] = {
        {[&] { anim.UpdateLifeDisplay(2); }, true, "2/3"},
        {[&] { anim.UpdateLifeDisplay(2); }, false, "2/3"},
        {[&] { anim.UpdateLifeDisplay(1); }, false, "1/3"},  // shown, but the mark stays
        {[&] { anim.UpdateKillDisplay(5); }, true, "1/3"},
        {[&] { anim.UpdateKillDisplay(5); }, false, "1/3"},
        {[&] { anim.UpdateCollectDisplay(3); }, true, "1/3"},
        {[&] { anim.UpdateCollectDisplay(0); }, false, "1/3"},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        // Stopped before each step, so a sound still running from the step before is not taken for
        // a new one.
        sound.stop();
        steps[i].call();
        EXPECT_EQ(sound.isPlaying(), steps[i].counts) << "step " << i;
        EXPECT_EQ(anim.lifet->text(), steps[i].life) << "step " << i;
    }
    // The marks hold the highest values, so the later 1 for lives and 0 for pickups left them
    // alone.
    EXPECT_EQ(anim.tg1, 2);
    EXPECT_EQ(anim.tg2, 5);
    EXPECT_EQ(anim.tg3, 3);
}

}  // namespace
