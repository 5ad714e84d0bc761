#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Reflection.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/store/Store.h"
#include "engine/ui/UiButton.h"
#include "game/GameScenes.h"
#include "game/level/AutoDestruct.h"
#include "game/level/ConPortal.h"
#include "game/level/CongChao.h"
#include "game/level/DauBiNgo.h"
#include "game/level/DeadTime.h"
#include "game/level/DestroySelf.h"
#include "game/level/Guid.h"
#include "game/level/GuideTrigger.h"
#include "game/level/HuongDan.h"
#include "game/level/TranslateObject.h"
#include "game/level/WeatherLoop.h"
#include "game/play/MainEventsLog.h"
#include "game/play/CameraFollowTarget.h"
#include "game/player/NinjaMovementScript.h"
#include "support/TestWorld.h"
#include <gtest/gtest.h>

using namespace engine;

namespace {

// Asks for the state in the whole hierarchy, so an object that is switched on under a hidden
// parent counts as not shown. Null also counts as not shown, which lets a test pass an unset
// field.
bool shown(const Object* o) { return o && o->activeInHierarchy(); }
bool shown(const Transform* t) { return t && t->object().activeInHierarchy(); }

// Stands in for the ninja at a gate: counts what the gate tells it.
class GateVisitor : public Behaviour {
public:
    // Messages in order of arrival, so the size tells how often a gate spoke. The pointer beside
    // it keeps the sender of the latest message and owns nothing.
    std::vector<std::string> heard;
    Object* gate = nullptr;
    static void describe(ClassBuilder<GateVisitor>& b) {
        // Registers the three handlers under the message names the tests expect, so that a call
        // made by name can reach them.
        b.operation("CongFinish", &GateVisitor::CongFinish)
            .operation("CongBai1", &GateVisitor::CongBai1)
            .operation("CongPortal", &GateVisitor::CongPortal);
    }
    void CongFinish(Object* g) { heard.push_back("CongFinish"), gate = g; }
    void CongBai1(Object* g) { heard.push_back("CongBai1"), gate = g; }
    void CongPortal(Object* g) { heard.push_back("CongPortal"), gate = g; }
};

class GateTest : public ::testing::Test {
protected:
    // Runs before each test body, so the visitor class is known to the registry before one is
    // added to an object.
    void SetUp() override { classRegistry().add<GateVisitor>("GateVisitor"); }
    testing_support::TestWorld world;

    Object& place(const std::string& templ, glm::vec2 at) {
        return *world.scene().instantiate(world.engine().loader().loadTemplate(templ), {at, 0});
    }
    // Builds a visitor that is tagged as the player and has a body and a box for the physics to
    // meet. Gravity is off, so it stays where a test puts it and enters or leaves a gate just by
    // being moved.
    GateVisitor& visitor(glm::vec2 at) {
        Object& o = world.make("Visitor");
        o.setTag("Player");
        o.transform().setPosition({at, 0.0f});
        o.addComponent<Rigidbody2D>().setGravityScale(0.0f);
        o.addComponent<BoxCollider2D>().setSize({0.6f, 1.4f});
        return o.addComponent<GateVisitor>();
    }
};

TEST_F(GateTest, AGateEnteredTwiceSendsOneMessageAndPlaysOneSound) {
    struct Case {
        const char* templ;
        const char* message;
    };
    for (Case c : {Case{"Gate", "CongFinish"}, Case{"Gate1", "CongBai1"}, Case{"GatePortal", "CongPortal"},
                   Case{"ThunderPortal", "CongPortal"}}) {
        SCOPED_TRACE(c.templ);
        // Gates and visitors of earlier cases stay in the scene, so the growing object count moves
        // x along. With 3 objects the gate stands at 30, and with 6 at 60, clear of the visitor
        // that waits 4 units to its left.
        const float x = float(world.scene().objects().size()) * 10.0f;  // each case on its own stretch
        Object& gate = place(c.templ, {x, 0});
        GateVisitor& v = visitor({x - 4, 1});
        AudioSource* sound = gate.transform().find("Sound")->object().getComponent<AudioSource>();
        // Physics runs with the visitor still 4 units away, which proves that the message below
        // comes from the entry and not from the gate's set-up.
        world.step(2);
        EXPECT_TRUE(v.heard.empty()) << "nothing before the visitor is in";

        v.transform().setPosition({x, 1, 0});
        world.step(2);
        ASSERT_EQ(v.heard.size(), 1u);
        EXPECT_EQ(v.heard[0], c.message);
        EXPECT_EQ(v.gate, &gate) << "the gate sends itself, for the camera to follow";
        EXPECT_TRUE(sound->isPlaying());
        // Silenced by hand, so that a playing sound after the second pass could come from that
        // pass alone.
        sound->stop();

        // Stepping while outside makes the physics see a real exit. Without it the move back would
        // not be a second entry and the test would prove nothing.
        v.transform().setPosition({x - 4, 1, 0});
        world.step(2);
        v.transform().setPosition({x, 1, 0});
        world.step(2);
        EXPECT_EQ(v.heard.size(), 1u) << "a second pass says nothing";
        EXPECT_FALSE(sound->isPlaying()) << "and plays nothing";
    }
}

TEST_F(GateTest, ThePortalGateStrikesThunderAtOnceAndOpensThePortalTwoSecondsLater) {
    Object& gate = place("ThunderPortal", {0, 0});
    auto& portal = *gate.getComponent<game::ConPortal>();
    GateVisitor& v = visitor({0, 1});
    // The visitor starts inside the gate, so the pass falls within these two steps. The checks
    // then stand at about 1.9 s and 2.1 s after it, on either side of the 2 s delay.
    world.step(2);
    ASSERT_EQ(v.heard.size(), 1u);
    EXPECT_TRUE(shown(portal.samset)) << "the thunder at once";
    EXPECT_FALSE(shown(portal.portal));
    // One audio source serves both sounds. Its clip is the opening sound now and has been swapped
    // for the thunder by the time the portal shows.
    EXPECT_EQ(portal.AudioFinish->clip().name(), "fx_portal_open");
    world.run(1.9f);
    EXPECT_FALSE(shown(portal.portal));
    world.run(0.2f);
    EXPECT_TRUE(shown(portal.portal)) << "the portal 2 s after the pass";
    EXPECT_EQ(portal.AudioFinish->clip().name(), "fx_portal_thunder") << "the thunder clip replaces the first sound";
    EXPECT_TRUE(portal.AudioFinish->isPlaying());
}

TEST_F(GateTest, AWeatherBandJumpsAWholeWidthToKeepUpWithTheNinja) {
    Object& ninja = world.make("Ninja");
    ninja.setTag("Player");
    ninja.transform().setPosition({100, 0, 0});
    struct Case {
        float from, to;
    };
    // The ninja stands at 100 and the jump is 90 wide. A band at 50 is 50 behind and goes to 140,
    // and one at 150 is 50 ahead and goes to 60. Bands 40 behind or 44 ahead stay, so the limit
    // lies between 44 and 50.
    for (Case c : {Case{50, 140}, Case{150, 60}, Case{60, 60}, Case{144, 144}}) {
        SCOPED_TRACE(c.from);
        Object& band = world.make("Band");
        band.addComponent<game::WeatherLoop>();
        band.transform().setPosition({c.from, 12, 0});
        world.step();
        EXPECT_FLOAT_EQ(band.transform().position().x, c.to) << "in the same frame";
        EXPECT_FLOAT_EQ(band.transform().position().y, 12);
        // Removed before the next case, so a single band follows the ninja at a time.
        world.scene().destroy(band);
    }
}

TEST_F(GateTest, DeadTimeRemovesItsObjectOrTheWholeHierarchyItBelongsTo) {
    for (bool root : {false, true}) {
        SCOPED_TRACE(root ? "destroyRoot" : "own object");
        Object& top = world.make("Top");
        top.setActive(false);  // made whole first: the timer starts when the effect is created in the scene
        Object& middle = world.make("Middle", &top.transform());
        Object& effect = world.make("Effect", &middle.transform());
        auto& dead = effect.addComponent<game::DeadTime>();
        dead.deadTime = 0.5f;
        dead.destroyRoot = root;
        // These references turn empty when their object is destroyed, so they can be tested
        // afterwards, which the plain C++ references above cannot.
        Ref<Object> topRef(&top), middleRef(&middle), effectRef(&effect);
        top.setActive(true);
        // The timer is 0.5 s: at 0.4 s the effect must still be there, and at 0.6 s it must be
        // gone.
        world.run(0.4f);
        EXPECT_TRUE(effectRef);
        world.run(0.2f);
        EXPECT_FALSE(effectRef);
        EXPECT_EQ(!middleRef, root) << "the rest of the hierarchy goes only with destroyRoot";
        EXPECT_EQ(!topRef, root);
        // When the timer took the effect alone, the rest of the hierarchy is cleared here. With
        // destroyRoot the reference is already empty and there is nothing left to destroy.
        if (topRef) world.scene().destroy(*topRef);
        world.step();
    }
}

TEST_F(GateTest, PooledRemoversOnlyDeactivateSoThePoolCanUseTheObjectAgain) {
    Object& spark = world.make("Spark");
    auto& self = spark.addComponent<game::DestroySelf>();
    // The time-out is 0.3 s and the reset comes at 0.2 s. At 0.4 s in all, 0.2 s have passed since
    // the reset and the spark is still on, and at 0.6 s it is 0.4 s and the spark is off.
    self.SetTimeOut(0.3f);
    world.run(0.2f);
    self.ResetTime();
    world.run(0.2f);
    EXPECT_TRUE(spark.activeSelf()) << "the reset started the time-out again";
    world.run(0.2f);
    EXPECT_FALSE(spark.activeSelf());
    EXPECT_FALSE(spark.isDestroyed());

    Object& burst = world.make("Burst");
    auto& emitter = burst.addComponent<ParticleEmitter>();
    emitter.looping = false;
    emitter.duration = 0.2f;
    // With no steady emission and no looping, the five particles of the burst at time 0 are all
    // there will be, so the emitter does run dry.
    emitter.emissionRate = 0;
    emitter.bursts = {{0.0f, 5}};
    emitter.startLifetime = FloatRange{0.3f};
    burst.addComponent<game::AutoDestruct>().Deactive = true;
    world.run(0.4f);
    EXPECT_TRUE(burst.activeSelf()) << "its particles still fly";
    world.run(0.8f);
    EXPECT_FALSE(burst.activeSelf()) << "checked every half second once they are gone";
    EXPECT_FALSE(burst.isDestroyed());
    burst.setActive(true);  // handed out again: it watches again from this activation
    // Long enough for two checks half a second apart, so the object goes off again wherever in
    // that interval the watch began.
    world.run(1.2f);
    EXPECT_FALSE(burst.activeSelf());
}

TEST_F(GateTest, TheSlidingPropSwingsBetweenMinusAndPlusSeven) {
    struct Case {
        float t, x;
    };
    // The prop covers 14 units in 7 s, or 2 units a second, then turns back. So 3.5 s gives -7 + 7
    // = 0, the swing starts over at 14 s, and 15 s gives -7 + 2 = -5.
    for (Case c : {Case{0, -7}, Case{3.5f, 0}, Case{7, 7}, Case{10.5f, 0}, Case{14, -7}, Case{15, -5}})
        EXPECT_NEAR(game::TranslateObject::xAt(c.t), c.x, 1e-4f) << "at " << c.t;
}

TEST_F(GateTest, OnlyThePumpkinSkinsShowThePumpkinHead) {
    struct Case {
        const char* skin;
        bool pumpkin;
    };
    for (Case c : {Case{"bienhinh_bingo", true}, Case{"bienhinh_bingo2", true}, Case{"bienhinh_goccay", false},
                   Case{"", false}}) {
        SCOPED_TRACE(c.skin);
        // Stored before the figure is built, so the component finds the skin of this case whenever
        // it reads it.
        world.engine().store().setString("TransInUse", c.skin);
        Object& figure = world.make("Figure");
        Object& normal = world.make("Normal", &figure.transform());
        Object& pumpkin = world.make("Pumpkin", &figure.transform());
        auto& heads = figure.addComponent<game::DauBiNgo>();
        // Both heads are handed over before the step, after which exactly one of the two must be
        // switched on.
        heads.dauThuong = &normal.transform();
        heads.dauBiNgo = &pumpkin.transform();
        world.step();
        EXPECT_EQ(pumpkin.activeSelf(), c.pumpkin);
        EXPECT_EQ(normal.activeSelf(), !c.pumpkin);
        world.scene().destroy(figure);
    }
}

// ---- The gate yard: one scripted run out of each way ----------------------

TEST(GateYardRun, EachWayOutEndsTheLevelWithItsKindBoardDelayAndAnimation) {
    // A null script stands for the replay file of the level. The walksOn flag tells whether the
    // ninja's right button is still held once the gate has been passed.
    struct Case {
        const char* way;
        const char* script;
        int kind;
        bool walksOn;
        float boardAfter;  // seconds from the gate to the result board
        const char* boardState;
    };
    // Script lines hold a time in seconds, a control and a press or release. The shrine gate and
    // the torii portal need two jumps 0.3 s apart, and the direction keys are never released in
    // these scripts.
    const Case cases[] = {
        {"torii", nullptr, 0, true, 4.0f, "Finish"},  // the level's committed replay
        {"shrine gate", "1.40 right press\n1.90 jump press\n1.90 jump release\n2.20 jump press\n2.20 jump release\n",
         1, true, 4.0f, "Gate"},
        {"thunder portal", "1.40 left press\n", 2, false, 7.0f, "Gate"},
        {"torii portal", "1.40 left press\n2.60 jump press\n2.60 jump release\n2.90 jump press\n2.90 jump release\n",
         2, false, 7.0f, "Gate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        // Each way out gets an engine of its own with the same seed, so the level and its random
        // numbers start alike in all four runs.
        testing_support::TestWorld world(7);
        game::registerGameScenes(world.engine());
        ASSERT_TRUE(world.engine().scenes().loadNow("GateYard")) << world.engine().scenes().lastError();
        world.engine().service<Input>().play(
            c.script ? ScriptedInput::parse(c.script, c.way)
                     : ScriptedInput::load(std::string(INKBLADE_TEST_DIR) + "/replays/GateYard.input"));
        auto* level = world.scene().findComponent<game::MainEventsLog>();
        auto* ninja = world.scene().findComponent<game::NinjaMovementScript>();

        int frames = 0;
        // Stops at the finish or after 600 steps of 0.02 s, which is 12 s. The assert after the
        // loop tells the two apart.
        for (; !level->finished() && frames < 600; ++frames) world.step();
        ASSERT_TRUE(level->finished()) << "no gate reached in 12 s";
        // Taken on the step that saw the finish, so it is the zero point for the delay of the
        // result board.
        const float passed = world.engine().time().now();
        EXPECT_EQ(level->kieucong, c.kind);
        Object* gate = level->cameraScript->FollowTargetOBJ;
        ASSERT_NE(gate, nullptr);
        EXPECT_TRUE(gate->getComponent<game::CongChao>() || gate->getComponent<game::ConPortal>())
            << "the camera follows the gate, not the ninja";
        EXPECT_FALSE(shown(level->PlayCanvas)) << "the controls are gone";
        // Kinds 0 and 1 keep the ninja walking right after the controls are gone, while kind 2
        // stops it. The left button must be off even for the portal scripts, which press left and
        // never let go.
        EXPECT_EQ(ninja->Btn_Right_bool, c.walksOn);
        EXPECT_FALSE(ninja->Btn_Left_bool);

        for (frames = 0; !shown(level->FinishCavas) && frames < 500; ++frames) world.step();
        ASSERT_TRUE(shown(level->FinishCavas)) << "no result board within 10 s";
        // The delay is the wait for the black panel, 3 s or 6 s by kind, plus 1 s for the board.
        // The tolerance of 0.03 s leaves room for one step of 0.02 s.
        EXPECT_NEAR(world.engine().time().now() - passed, c.boardAfter, 0.03f);
        EXPECT_EQ(level->FinishCavas->getComponent<Animator>()->currentState(), c.boardState);
        EXPECT_EQ(world.engine().store().getInt("Select"), 1) << "the result is saved";
        if (!c.script) EXPECT_EQ(world.engine().store().getInt("GateYardScroll"), 3) << "the replay takes all three scrolls";
    }
}

// ---- Tutorials --------------------------------------------------------------

// The tutorial road with its real HUD, on a save store that outlives one run of
// the game (a new engine on the same folder is the game started again).
class TutorialTest : public ::testing::Test {
protected:
    std::filesystem::path saves = testing_support::makeTempDir("inkblade-guides");
    std::unique_ptr<testing_support::TestWorld> world;
    // Belongs to the scene of the current world, so it is looked up again at each start and must
    // not be kept across one.
    game::MainEventsLog* level = nullptr;

    ~TutorialTest() override {
        // The engine goes first, so its store is closed before the folder under it is deleted.
        world.reset();
        std::filesystem::remove_all(saves);
    }
    void startGame() {
        // The old engine is shut down before a new one opens the same folder, so two stores do not
        // work on one save. The step after loading lets the set-up of the level's objects run
        // before a test looks at them.
        world.reset();
        world = std::make_unique<testing_support::TestWorld>(7, saves.string());
        game::registerGameScenes(world->engine());
        ASSERT_TRUE(world->engine().scenes().loadNow("GuideYard")) << world->engine().scenes().lastError();
        world->step();
        level = world->scene().findComponent<game::MainEventsLog>();
    }
    Time& time() { return world->engine().time(); }
    // A tutorial of the road by its saved key.
    game::GuideTrigger* guide(const std::string& key) {
        for (auto* g : world->scene().findComponents<game::GuideTrigger>())
            if (g->G == key) return g;
        return nullptr;
    }
    game::HuongDan* hint(const std::string& key) {
        // A trigger that has removed itself must count as gone, so one that is already marked
        // destroyed is passed over.
        for (auto* h : world->scene().findComponents<game::HuongDan>())
            if (h->nameGuild == key && !h->object().isDestroyed()) return h;
        return nullptr;
    }
    Object* pauseButton() { return world->scene().find("Level/HudCanvas/PauseButton"); }
    // Runs right until the game stops; false if it never does within 10 s of game time.
    bool runIntoTheFirstCard() {
        // The control stays held when this returns, so the ninja runs on as soon as the card is
        // closed. A time scale of 0 is the sign that a card stopped the game.
        world->engine().service<Input>().injectControl("right", true);
        for (int i = 0; i < 500; ++i) {
            world->step();
            if (time().timeScale() == 0.0f) return true;
        }
        return false;
    }
    void release(const std::string& key) {
        auto& input = world->engine().service<Input>();
        // A full tap: the key goes down for one step and up for the next, so the game sees press
        // and release in separate frames. It moves time on by two steps.
        input.injectKey(key, true);
        world->step();
        input.injectKey(key, false);
        world->step();
    }
};

TEST_F(TutorialTest, TheCardCannotBeClosedForItsFirstRealSecondsWhileTheGameStandsStill) {
    startGame();
    auto* run = guide("GuideRun");
    ASSERT_NE(run, nullptr);
    EXPECT_FALSE(run->mainBtn->object().activeSelf()) << "the run pad waits for its card";
    // The default of -1 tells a key that was never written from one stored as 0.
    EXPECT_EQ(world->engine().store().getInt("GuideRun", -1), 0) << "its key is made at set-up";
    // The card's own close button takes the card away; the tutorial holding it rebinds it to Resume.
    auto* close = run->ShowObj[0]->find("Panel/Close")->object().getComponent<UiButton>();
    ASSERT_EQ(close->onClick().size(), 1u);
    EXPECT_EQ(close->onClick()[0].target.get(), &run->object());
    EXPECT_EQ(close->onClick()[0].operation, "Resume");
    ASSERT_TRUE(runIntoTheFirstCard());
    const float frozenAt = time().now();
    EXPECT_TRUE(shown(run->ShowObj[0]));
    EXPECT_TRUE(shown(run->mainBtn));
    EXPECT_FALSE(shown(pauseButton()));

    world->step(60);  // 1.2 real seconds of 1.5
    run->Resume();
    release("return");
    EXPECT_EQ(time().timeScale(), 0.0f) << "closing is refused before timeFreeze real seconds";
    EXPECT_FLOAT_EQ(time().now(), frozenAt) << "and game time stood still all along";
    EXPECT_TRUE(shown(run->ShowObj[0]));
    EXPECT_EQ(world->engine().store().getInt("GuideRun"), 0);

    // By now 60 + 2 + 15 steps have run since the freeze, which is 1.54 s, so this tap comes after
    // the 1.5 s limit where the earlier one came before it.
    world->step(15);
    release("return");
    EXPECT_EQ(time().timeScale(), 1.0f);
    EXPECT_FALSE(shown(run->HideObj[0]));
    EXPECT_TRUE(shown(pauseButton()));
    EXPECT_TRUE(shown(run->mainBtn));
    // A second store opened on the same file sees what has been committed, not what the running
    // engine still holds in memory.
    engine::Store onDisk((saves / "save.db").string());
    EXPECT_EQ(onDisk.getInt("GuideRun"), 1) << "written and committed on closing";
}

TEST_F(TutorialTest, TheEscapeKeyClosesTheCardInsteadOfPausing) {
    startGame();
    ASSERT_TRUE(runIntoTheFirstCard());
    // 80 steps are 1.6 real seconds, past the 1.5 s during which the card refuses to close.
    world->step(80);
    release("escape");
    EXPECT_EQ(time().timeScale(), 1.0f);
    EXPECT_FALSE(shown(level->PauseCanvas)) << "the pause key closed the card and did not pause";
    release("escape");
    EXPECT_TRUE(shown(level->PauseCanvas)) << "with the card gone it pauses again";
}

TEST_F(TutorialTest, AFinishedFreezeTutorialNeverStopsTheGameAgainAndShowsItsButtonFromTheStart) {
    startGame();
    ASSERT_TRUE(runIntoTheFirstCard());
    world->step(80);
    release("return");
    ASSERT_EQ(time().timeScale(), 1.0f);

    startGame();  // the game started again on the same save
    auto* run = guide("GuideRun");
    ASSERT_NE(run, nullptr);
    EXPECT_TRUE(run->imdone);
    EXPECT_TRUE(run->mainBtn->object().activeSelf()) << "the button is simply there";
    EXPECT_TRUE(shown(pauseButton()));
    // The same run that stopped at the first card before now has to reach the second one, which is
    // why the ninja's x position is checked next.
    ASSERT_TRUE(runIntoTheFirstCard()) << "the next card still stops the game";
    EXPECT_GT(level->NinjaMovScript->ninjaObject().transform().position().x, 18.0f) << "it ran straight through the run card";
    EXPECT_FALSE(shown(run->ShowObj[0]));
    EXPECT_TRUE(shown(guide("GuideJump")->ShowObj[0]));
}

TEST_F(TutorialTest, ACardTutorialIsShownOnceThenGoneAtSetUp) {
    startGame();
    auto* hintJump = hint("HintJump");
    ASSERT_NE(hintJump, nullptr);
    EXPECT_EQ(world->engine().store().getInt("HintJump"), 1) << "written as 1 at set-up";
    // Kept now because the trigger that points to the card is about to be destroyed.
    Object* card = hintJump->guid;
    EXPECT_FALSE(shown(card));
    // Puts the ninja on the road near the hint and lets it run right for up to 100 steps, or 2 s.
    // The loop ends early when the trigger disappears.
    level->NinjaMovScript->ninjaObject().transform().setPosition({90.5f, 2.1f, 0});
    world->engine().service<Input>().injectControl("right", true);
    for (int i = 0; i < 100 && hint("HintJump"); ++i) world->step();
    EXPECT_EQ(hint("HintJump"), nullptr) << "the trigger is gone";
    EXPECT_TRUE(shown(card)) << "its card outlives it";
    EXPECT_EQ(time().timeScale(), 1.0f) << "the game keeps running";
    // The saved value goes from 1 at set-up to 2 once the card was shown, and a trigger that finds
    // 2 at the next start removes itself.
    EXPECT_EQ(world->engine().store().getInt("HintJump"), 2);
    Ref<Object> cardRef(card);
    card->getComponent<game::Guid>()->OnPress_IE(0);
    world->step();
    EXPECT_FALSE(cardRef) << "a tap takes the card away";
    // Written out before the restart, so the next engine on this folder reads the 2.
    world->engine().store().commit();

    startGame();
    world->step();
    EXPECT_EQ(hint("HintJump"), nullptr) << "a shown hint removes itself at set-up";
}

}  // namespace
