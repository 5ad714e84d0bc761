/*
 * Exercises the effects object and the pool of floating texts, each built from its template.
 * Effects are triggered by message or direct call, then judged by where their emitter stands,
 * whether it plays and which clip an audio source holds. The shield ring adds a tagged ninja to
 * follow and is timed by stepping the world. The text tests depend on the pool handing out items
 * in order: a fresh pool starts at item 0, so the number of calls made so far tells which item to
 * inspect.
 */
#include "engine/audio/AudioSource.h"
#include "engine/data/Loader.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/TextMesh.h"
#include "game/play/EffectController.h"
#include "game/play/HUDText.h"
#include "game/play/HUDTextChild.h"
#include "game/play/VongBaoVe.h"
#include "support/TestWorld.h"
#include <gtest/gtest.h>

using namespace game;
using engine::Object;
using engine::ParticleEmitter;
using testing_support::TestWorld;

namespace {

bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// Throws rather than asserts because it returns a reference and runs in the fixtures' member
// initialisers, where a gtest ASSERT cannot be used.
Object& spawn(TestWorld& world, const std::string& templateName) {
    Object* o = world.scene().instantiate(world.engine().loader().loadTemplate(templateName), {0, 0, 0});
    if (!o) throw std::runtime_error("template " + templateName + " did not build");
    return *o;
}

// Members initialise in the order declared, so world must stay above fx, which is spawned into it.
class EffectControllerTest : public ::testing::Test {
protected:
    TestWorld world;
    EffectController& fx = *spawn(world, "Effects").getComponent<EffectController>();

    std::string playing(engine::AudioSource* s) { return s->clip().name(); }
};

TEST_F(EffectControllerTest, TemplateIsTaggedAndFullyWired) {
    EXPECT_EQ(world.scene().findWithTag("Effect"), &fx.object());
    EXPECT_EQ(fx.AudioS, fx.object().getComponent<engine::AudioSource>());
    for (auto* s : {fx.audioSRieng, fx.AudioSThungGo, fx.AudioSDM, fx.AudioSCP, fx.AudioSTrapGau}) EXPECT_TRUE(s);
    ASSERT_TRUE(fx.vongBaoVe);
    EXPECT_FALSE(fx.enterCpClip.silent());
}

// Every positional effect moves its own emitter to (p.x, p.y, 0) and restarts it.
TEST_F(EffectControllerTest, EachEffectRestartsItsEmitterAtThePoint) {
    const struct {
        const char* op;
        ParticleEmitter* EffectController::*emitter;
    } cases[] = {
        {"ToeMau", &EffectController::MauFiteu},        {"ToeMauXanh", &EffectController::MauXanh},
        {"ToeDat", &EffectController::DatDa},           {"ToeLua", &EffectController::TiaLua},
        {"ToeGo", &EffectController::ManhGo},           {"ToeSu", &EffectController::ManhSu},
        {"ToeTuyet", &EffectController::KhoiTuyet},     {"AnTien", &EffectController::TienVang},
        {"ToeThungGo", &EffectController::ManhThungGo}, {"HoiSinh", &EffectController::HoiSinhParticle},
        {"AnMau", &EffectController::AnMauParticle},    {"BoomNo", &EffectController::BoomNoParticle},
        {"AnDM", &EffectController::DMparticle},        {"AnScroll", &EffectController::LightParticle},
        {"SumonBat", &EffectController::LightParticle},
    };
    fx.object().transform().setPosition({3, 4, 5});  // emitters are placed in world space, at depth 0
    float x = 0.0f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.op);
        ParticleEmitter* e = fx.*c.emitter;
        ASSERT_TRUE(e);
        const auto parts = e->object().getComponentsInChildren<ParticleEmitter>();
        // AnScroll and SumonBat share LightParticle, so all parts are stopped first; otherwise the
        // second could pass on emission started by the first.
        for (auto* part : parts) part->stop();
        // Each case gets a new x: AnScroll, the fourteenth, lands at 21 and SumonBat, the
        // fifteenth, at 22.5, so a shared emitter left where it was fails the check.
        const glm::vec2 p{x += 1.5f, -2.0f};
        ASSERT_TRUE(fx.object().sendMessage(c.op, p, true));
        EXPECT_EQ(e->transform().position(), glm::vec3(p, 0.0f));
        // A composite effect's other parts sit on child emitters and start with it.
        for (auto* part : parts) EXPECT_TRUE(part->isPlaying()) << part->object().path();
    }
}

TEST_F(EffectControllerTest, CritSilencesBloodSoundsForATenthOfASecond) {
    for (const bool green : {false, true}) {
        const std::string bloodPrefix = green ? "fx_green_blood_" : "fx_blood_";
        SCOPED_TRACE(bloodPrefix);
        auto bleed = [&] { green ? fx.ToeMauXanh({1, 1}) : fx.ToeMau({1, 1}); };
        fx.Crit();
        EXPECT_TRUE(startsWith(playing(fx.AudioS), "fx_crit_"));
        EXPECT_TRUE(fx.AudioS->isPlaying());

        world.step(3);  // 0.06 s: still silenced, but the blood still shows
        bleed();
        // The blood sound uses this same source, so a critical clip still held here means the
        // blood did not replace it.
        EXPECT_TRUE(startsWith(playing(fx.AudioS), "fx_crit_"));
        EXPECT_TRUE(fx.MauFiteu->isPlaying() || fx.MauXanh->isPlaying());

        world.step(3);  // 0.12 s after the critical hit
        bleed();
        EXPECT_TRUE(startsWith(playing(fx.AudioS), bloodPrefix));
        world.step(1);
    }
}

TEST_F(EffectControllerTest, EmptyClipsGiveSilentEffectsButTheCheckpointAlwaysSounds) {
    // Covers both kinds of lack: a list with no clips to pick from and a single clip left empty.
    // The sound is dropped, but the HoiSinh particles must still start.
    fx.DatDaClips.clear();
    fx.HoiSinhClip = {};
    fx.ToeDat({0, 0});
    fx.HoiSinh({0, 0});
    EXPECT_FALSE(fx.AudioS->isPlaying());
    EXPECT_FALSE(fx.audioSRieng->isPlaying());
    EXPECT_TRUE(fx.HoiSinhParticle->isPlaying());

    fx.EnterCP();
    EXPECT_EQ(playing(fx.AudioSCP), "fx_checkpoint");
    EXPECT_TRUE(fx.AudioSCP->isPlaying());
}

TEST_F(EffectControllerTest, GunSmokeGoesSevenUnitsToTheShotsSide) {
    // Of these rows only the exact direction (-1, 0) sends the smoke left, from x = 2 to -5. The
    // others, even the left-pointing (-0.5, 0) and (-1, 0.2), send it to 9, and the height stays
    // at 3.
    const struct {
        glm::vec2 dir;
        float dx;
    } cases[] = {{{-1, 0}, -7}, {{1, 0}, 7}, {{0, 1}, 7}, {{-0.5f, 0}, 7}, {{-1, 0.2f}, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dir.x << "," << c.dir.y);
        fx.FireInTheGun({2, 3}, c.dir);
        EXPECT_EQ(fx.BulletSmoke->transform().position(), glm::vec3(2 + c.dx, 3, 0));
        EXPECT_TRUE(fx.BulletSmoke->isPlaying());
    }
}

class ShieldRingTest : public EffectControllerTest {
protected:
    // Made after the effects: the ring finds the ninja again when the shield goes up.
    Object& ninja = [this]() -> Object& {
        Object& n = world.make("Ninja");
        n.setTag("Player");
        n.transform().setPosition({4, 1, 0});
        return n;
    }();
    VongBaoVe& ring = *fx.vongBaoVe;
    glm::vec3 at() const { return ring.transform().position(); }
};

TEST_F(ShieldRingTest, ParksAtCreationAndFollowsTheNinjaUntilItsTimeIsUp) {
    world.step(1);
    EXPECT_EQ(at(), VongBaoVe::kParked);

    fx.BV(8);
    EXPECT_EQ(at(), glm::vec3(4, 1, 0));
    EXPECT_TRUE(ring.particle->isPlaying());
    world.run(5);
    ninja.transform().setPosition({9, 2, 0});
    world.step(1);
    EXPECT_EQ(at(), glm::vec3(9, 2, 0));

    fx.BV(8);  // 5 s in: the ring now lasts until 8 s after this call
    // The second call restarts the time instead of adding to it. After 7.9 s, which is 12.9 s from
    // the first call, the ring is still up; after 8.1 s it is parked, where adding the 3 s left
    // over would have kept it up until 11 s.
    world.run(7.9f);
    EXPECT_EQ(at(), glm::vec3(9, 2, 0));
    EXPECT_FALSE(ring.remove);
    world.run(0.2f);
    EXPECT_EQ(at(), VongBaoVe::kParked);
    EXPECT_TRUE(ring.remove);
    EXPECT_FALSE(ring.particle->isPlaying());
}

TEST_F(ShieldRingTest, PlayerDieRemovesTheRingAtTheNextPhysicsStep) {
    fx.BV(8);
    world.run(1);
    // Dying only asks for the removal: the ring still stands at the ninja until a step carries it
    // out.
    fx.PlayerDie();
    EXPECT_EQ(at(), glm::vec3(4, 1, 0));
    world.step(1);
    EXPECT_EQ(at(), VongBaoVe::kParked);
    EXPECT_FALSE(ring.particle->isPlaying());
}

class HUDTextTest : public ::testing::Test {
protected:
    TestWorld world;
    HUDText& pool = *spawn(world, "HUDOut").getComponent<HUDText>();
    // On a fresh pool, item i is the one taken by show call i, counting from 0.
    HUDTextChild& item(int i) { return *pool.coinHUD.at(i)->object().getComponent<HUDTextChild>(); }
    Object& at(glm::vec3 p) {
        Object& o = world.make("Anchor");
        o.transform().setPosition(p);
        return o;
    }
};

TEST_F(HUDTextTest, AmountsShowSignedAndColoured) {
    Object& ninja = at({2, 1, 0});
    const struct {
        int n;
        bool diamond;
        const char* text;
    } cases[] = {{5, false, "+5"}, {1, true, "+1"}, {0, false, "0"}, {-200, false, "-200"}, {-10, true, "-10"}};
    // The index serves as item number too, as each show call takes the next item. The five cases
    // fill items 0 to 4, Critical gets 5 and the last +7 gets 6, so the pool needs at least seven.
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.text);
        if (c.diamond) pool.ShowDMHudOut(c.n, ninja.transform());
        else pool.ShowCoinHudOut(c.n, ninja.transform());
        HUDTextChild& shown = item(i);
        EXPECT_EQ(shown.t->text(), c.text);
        EXPECT_EQ(shown.t->color(), c.diamond ? pool.dmColor : pool.coinColor);
        EXPECT_EQ(shown.transform().position(), glm::vec3(2, 1, 0));
        // The ink outline under the text shows the same words.
        for (auto* ink : shown.t->object().getComponentsInChildren<engine::TextMesh>(true))
            EXPECT_EQ(ink->text(), c.text);
    }

    pool.ShowHudPos({-3, 4, 0});
    HUDTextChild& crit = item(int(std::size(cases)));
    EXPECT_EQ(crit.t->text(), "Critical");
    EXPECT_EQ(crit.t->color(), pool.critColor);
    EXPECT_EQ(crit.transform().position(), glm::vec3(-3, 4, 0));

    pool.ShowCoinHud(7);
    EXPECT_EQ(item(int(std::size(cases)) + 1).t->text(), "+7");
}

TEST_F(HUDTextTest, ItemsAreHandedOutInStrictRotation) {
    const int n = int(pool.coinHUD.size());
    ASSERT_GE(n, 2);
    // Goes round twice and one further: the last call, i = 2n, must give item 0 again.
    for (int i = 0; i < 2 * n + 1; ++i) EXPECT_EQ(pool.GetCoinHUD(), pool.coinHUD[i % n]) << i;

    // The oldest item is taken again even while it still shows, and is woken if it was put away.
    pool.c = 0;
    // Item k now reads k + 1. One more call wraps round to item 0 and turns its +1 into +99, while
    // item 1 keeps +2.
    for (int i = 0; i < n; ++i) pool.ShowCoinHud(i + 1);
    item(0).object().setActive(false);
    pool.ShowDMHud(99);
    EXPECT_TRUE(item(0).object().activeSelf());
    EXPECT_EQ(item(0).t->text(), "+99");
    EXPECT_EQ(item(1).t->text(), "+2");
}

TEST_F(HUDTextTest, TextsDrawAboveTheSceneAndAmountsFlyUp) {
    // An item whose text was left at the scene's own layer and order is lifted above it.
    Object& bare = world.make("Bare");
    auto& text = world.make("Text", &bare.transform()).addComponent<engine::TextMesh>();
    ASSERT_EQ(text.order(), 0);
    auto& fresh = bare.addComponent<HUDTextChild>();
    fresh.t = &text;
    // Called by hand because t is set only after the component was added, and the lift needs a
    // text to work on.
    fresh.awake();
    EXPECT_EQ(text.sortingLayer(), HUDTextChild::kSortingLayer);
    EXPECT_EQ(text.order(), HUDTextChild::kSortingOrder);

    Object& ninja = at({0, 0, 0});
    pool.ShowCoinHudOut(5, ninja.transform());
    pool.ShowHudPos({6, 0, 0});
    world.run(0.5f);
    const glm::vec3 flown = item(0).transform().position();
    EXPECT_GT(flown.y, 0.5f);
    // The sideways drift is bounded by the height: after rising 2 units the text may be at most 1
    // to the side, plus a little for rounding.
    EXPECT_LE(std::abs(flown.x), 0.5f * flown.y + 1e-3f);  // leans at most (0.5, 1)
    EXPECT_EQ(item(1).transform().position(), glm::vec3(6, 0, 0));  // the critical mark is not pushed
}

}  // namespace
