#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Loader.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/GameScenes.h"
#include "game/enemies/LinhBo.h"
#include "game/enemies/Boom.h"
#include "game/enemies/LinhNemBom.h"
#include "game/player/FiTieuGolden.h"
#include "game/player/FiTieuPool.h"
#include "game/player/NinjaMovementScript.h"
#include "support/TestWorld.h"
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The soldiers' sandbox with the real ninja, controller and effects.
class Barracks : public ::testing::Test {
protected:
    testing_support::TestWorld world;
    game::NinjaMovementScript* ninja = nullptr;

    void SetUp() override {
        game::registerGameScenes(world.engine());
        ASSERT_TRUE(world.engine().scenes().loadNow("Barracks")) << world.engine().scenes().lastError();
        world.run(1.5f);  // faded in, in the player's hands
        ninja = world.scene().findComponent<game::NinjaMovementScript>();
        ASSERT_NE(ninja, nullptr);
    }
    engine::Object& soldier(const std::string& name) {
        for (engine::Object* o : world.scene().findAllWithTag("Enemy"))
            if (o->name().rfind(name + "#", 0) == 0) return *o;
        ADD_FAILURE() << "no soldier " << name;
        return world.scene().createObject("missing");
    }
    void putNinja(float x) {
        ninja->transform().setPosition({x, 2.05f, 0});
        world.step();
    }
    // A golden shuriken thrown right from the ninja's hand, as the pool keeps one.
    game::FiTieuGolden& throwGolden() {
        engine::Object& g = world.scene().createObject("GoldFiR");
        g.setActive(false);
        auto& golden = g.addComponent<game::FiTieuGolden>();
        golden.maxSpeed = 18.0f;
        for (int layer : {0, 9, 10, 11, 15}) golden.layer.bits |= engine::LayerMask::of(layer).bits;  // as a shuriken sees
        g.transform().setPosition(ninja->FiPos->position());
        g.setActive(true);
        return golden;
    }
    // Steps until `done` or `seconds` have passed; false when it never came.
    bool runUntil(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < int(seconds / 0.02f); ++i) {
            if (done()) return true;
            world.step();
        }
        return done();
    }
};

TEST_F(Barracks, EveryWalkingKindPatrolsNoticesPursuesAndKillsTheNinja) {
    for (const char* kind : {"LinhGacKG", "LinhCamKiem", "LinhGacSung", "LinhGacKK", "LinhGai", "LinhDash"}) {
        SCOPED_TRACE(kind);
        SetUp();
        engine::Object& o = soldier(kind);
        auto* s = o.getComponent<game::LinhBo>();
        ASSERT_NE(s, nullptr);
        putNinja(o.transform().position().x - 30.0f);  // awake, the ninja out of its stretch
        const float x0 = o.transform().position().x;
        world.run(1.0f);
        EXPECT_NE(o.transform().position().x, x0) << "it patrols";
        EXPECT_FALSE(s->canSeePlayer);
        // The ninja steps into the stretch where the soldier walks toward it.
        putNinja(s->boderInL->position().x - 1.5f);
        EXPECT_TRUE(runUntil([&] { return s->canSeePlayer; }, 8.0f)) << "it noticed the ninja";
        EXPECT_TRUE(runUntil([&] { return ninja->isDieing; }, 8.0f)) << "it killed the ninja";
    }
}

TEST_F(Barracks, TheSilentSwordsmanStrikesANinjaAnywhereItsEyeReachesFromItsPatrol) {
    for (bool disguised : {false, true}) {
        SCOPED_TRACE(disguised ? "disguised" : "plain");
        SetUp();
        engine::Object& o = soldier("LinhDash");
        auto* s = o.getComponent<game::LinhBo>();
        ASSERT_NE(s, nullptr);
        // Standing in front of it, just inside what its eye reaches from the left end of its walk.
        const float spot = s->boderInL->position().x - (s->watchDistance - 0.5f);
        putNinja(spot);
        if (disguised) {
            ninja->object().sendMessage("Button_Trans_press");
            ASSERT_TRUE(ninja->isTransing);
        }
        EXPECT_TRUE(runUntil([&] { return s->canSeePlayer; }, 8.0f))
            << "the ninja at " << spot << " is noticed; pursuit from " << s->boderOutL->position().x;
        if (disguised) EXPECT_TRUE(ninja->isTransing) << "noticed through the disguise";
        EXPECT_TRUE(runUntil([&] { return s->attacking; }, 4.0f)) << "it walked up and struck";
        EXPECT_TRUE(runUntil([&] { return ninja->isDieing; }, 2.0f)) << "the blade killed the ninja";
    }
}

TEST_F(Barracks, TheRiflemanLosesTheNinjaBehindItsCoverInsideItsPursuitStretch) {
    engine::Object& o = soldier("LinhGacSung");
    auto* s = o.getComponent<game::LinhBo>();
    ASSERT_NE(s, nullptr);
    // The cover is the first wall the rifleman's eye meets looking back down the stretch.
    const glm::vec2 eye(s->startPoint->position());
    const auto cover = world.scene().system<engine::PhysicsWorld>().raycast(
        {s->boderInL->position().x, eye.y}, {-1.0f, 0.0f}, 20.0f, s->layer);
    ASSERT_TRUE(cover.has_value()) << "a cover stands between the patrol and the pursuit limit";
    const float hide = cover->point.x - 1.0f;  // the ninja crouched right behind it
    // Room to land behind it after the jump over, all inside the stretch where the rifleman would see it.
    ASSERT_GT(cover->point.x - 2.0f, s->boderOutL->position().x) << "the cover stands well inside the pursuit stretch";
    ninja->isTransing = false;
    putNinja(hide);
    EXPECT_FALSE(runUntil([&] { return s->canSeePlayer; }, 8.0f)) << "hidden behind the cover, it is never noticed";
    // Jumping over to the open side, in the rifleman's eye.
    putNinja(s->boderInL->position().x - 1.5f);
    EXPECT_TRUE(runUntil([&] { return s->canSeePlayer; }, 8.0f)) << "out in the open it is noticed";
}

TEST_F(Barracks, TheBombThrowerKillsTheNinjaWithALob) {
    engine::Object& o = soldier("LinhNemBom");
    auto* thrower = o.getComponent<game::LinhNemBom>();
    putNinja(thrower->startPoint->position().x - 6.0f);
    glm::vec3 lastBomb{0};
    EXPECT_TRUE(runUntil([&] {
        for (auto* b : world.scene().findComponents<game::Boom>())
            if (b->transform().position().y < 3.0f) lastBomb = b->transform().position();
        return ninja->isDieing;
    }, 8.0f))
        << "bomb last at " << lastBomb.x << "," << lastBomb.y << "; "
        << "the bomb landed by the ninja and went off; thrown at force " << thrower->force << ", ninja at "
        << ninja->transform().position().x << ", hand at " << thrower->startPoint->position().x << ", last throw "
        << thrower->nemTime;
}

TEST_F(Barracks, InTheMixedStretchTheBombThrowerKillsTheNinjaTheGuardsLetPass) {
    // In disguise the guard and the swordsman walk past the ninja; the thrower
    // behind them is not fooled and lobs until a bomb goes off at its feet.
    engine::Object& o = soldier("LinhNemBom_Mix");
    auto* thrower = o.getComponent<game::LinhNemBom>();
    const float hand = thrower->startPoint->position().x;
    putNinja(hand - 8.0f);
    ninja->object().sendMessage("Button_Trans_press");
    ASSERT_TRUE(ninja->isTransing);
    int bombs = 0;
    EXPECT_TRUE(runUntil([&] {
        bombs = std::max<int>(bombs, int(world.scene().findComponents<game::Boom>().size()));
        return ninja->isDieing;
    }, 6.0f)) << "thrown at force " << thrower->force << ", last throw at " << thrower->nemTime;
    EXPECT_GE(bombs, 1) << "a bomb killed it";
    for (const char* guard : {"LinhGacKG_Mix", "LinhCamKiem_Mix"})
        EXPECT_FALSE(soldier(guard).getComponent<game::LinhBo>()->attacking) << guard << " did not strike";
}

TEST_F(Barracks, SoldiersDieToShurikensADashAGoldenShurikenAndABlast) {
    struct Case {
        const char* kind;
        const char* way;
    };
    const Case cases[] = {{"LinhGacKG", "shurikens"}, {"LinhDash", "shurikens"}, {"LinhNemBom", "shurikens"},
                          {"LinhCamKiem", "dash"},    {"LinhGacKK", "dash"},     {"LinhGacSung", "golden"},
                          {"LinhGai", "golden"},      {"LinhDash", "golden"},    {"LinhNemBom", "golden"},
                          {"LinhGai", "blast"},       {"LinhGacKG", "blast"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " by " << c.way);
        SetUp();
        engine::Object& o = soldier(c.kind);
        const std::string way = c.way;
        auto dead = [&] {
            if (auto* s = o.getComponent<game::LinhBo>()) return s->EnemyDead;
            return o.getComponent<game::LinhNemBom>()->EnemyDead;
        };
        const float sx = o.transform().position().x;
        ninja->isTransing = false;
        if (way == "shurikens") {
            putNinja(sx - 4.0f);
            ninja->BVed = true;  // the test is the soldier's death, not the ninja's
            EXPECT_TRUE(runUntil([&] {
                o.transform().position();
                ninja->object().sendMessage("Button_Fi_press");
                return dead();
            }, 6.0f));
        } else if (way == "dash") {
            putNinja(sx - 1.8f);
            ninja->object().sendMessage("Button_Dash_press");
            EXPECT_TRUE(runUntil(dead, 1.0f));
        } else if (way == "golden") {
            // Near enough for the camera's band, past the rifleman's cover.
            putNinja(sx - 5.5f);
            world.run(0.5f);  // the camera catches up: a shuriken far off screen is put away
            throwGolden();
            EXPECT_TRUE(runUntil(dead, 1.0f)) << "the golden shuriken pierced it";
        } else {
            // The ninja far off: the soldier sleeps where it stands while the fuse burns beside it.
            putNinja(sx - 40.0f);
            world.step();
            engine::Object* bomb = world.scene().instantiate(world.engine().loader().loadTemplate("BoomTrai"),
                                                             o.transform().position() + glm::vec3(0.5f, 0.3f, 0));
            ASSERT_NE(bomb, nullptr);
            const float fuse = bomb->getComponent<game::Boom>()->timeExplor;
            world.run(fuse - 0.2f);
            EXPECT_FALSE(dead()) << "nothing before the fuse ends";
            EXPECT_TRUE(runUntil(dead, 0.5f)) << "the blast reached it";
        }
    }
}

}  // namespace
