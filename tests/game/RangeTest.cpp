/*
 * These tests place the ninja at chosen spots in a sandbox level and wait for enemies, shots and
 * bombs to act on it. The fixture loads the level, finds enemies by name and steps the world until
 * a condition holds or time runs out. Tests with several cases call SetUp() again to start from a
 * fresh scene, so references taken before such a call must not be used after it. Results are read
 * from flags on the ninja and the enemies, or from references that empty when their object is
 * destroyed.
 */
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Loader.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/GameScenes.h"
#include "game/enemies/BanTen.h"
#include "game/enemies/Boom.h"
#include "game/enemies/EnemyOnGround.h"
#include "game/enemies/Enemy_FlyA.h"
#include "game/enemies/Enemy_FlyingA.h"
#include "game/enemies/LinhBo.h"
#include "game/enemies/LinhNemBom.h"
#include "game/enemies/LuuDan.h"
#include "game/enemies/OngDan.h"
#include "game/enemies/Sniper.h"
#include "game/level/Container.h"
#include "game/player/NinjaMovementScript.h"
#include "support/TestWorld.h"
#include <functional>
#include <gtest/gtest.h>

namespace {

// The ranged and flying enemies' sandbox with the real ninja, controller and effects.
class Range : public ::testing::Test {
protected:
    testing_support::TestWorld world;
    game::NinjaMovementScript* ninja = nullptr;

    // Also called by the tests themselves to reload the level. It finds the ninja anew, since the
    // old pointer belongs to the scene that was replaced.
    void SetUp() override {
        game::registerGameScenes(world.engine());
        ASSERT_TRUE(world.engine().scenes().loadNow("Range")) << world.engine().scenes().lastError();
        world.run(1.5f);  // faded in, in the player's hands
        ninja = world.scene().findComponent<game::NinjaMovementScript>();
        ASSERT_NE(ninja, nullptr);
    }
    // Accepts the name followed by # and a suffix, so "Enemy_FlyA" does not pick up
    // "Enemy_FlyingA". If nothing matches, the test is marked as failed and a new empty object is
    // returned, because the reference has to point at something.
    engine::Object& named(const std::string& name) {
        for (engine::Object* o : world.scene().findAllWithTag("Enemy"))
            if (o->name() == name || o->name().rfind(name + "#", 0) == 0) return *o;
        for (engine::Object* o : world.scene().findAllWithTag("Ong"))
            if (o->name().rfind(name + "#", 0) == 0) return *o;
        ADD_FAILURE() << "no enemy " << name;
        return world.scene().createObject("missing");
    }
    template <class T>
    T& kind(const std::string& name) {
        T* t = named(name).getComponent<T>();
        EXPECT_NE(t, nullptr) << name;
        return *t;
    }
    void putNinja(glm::vec2 at) {
        // The speed is cleared along with the move, or a fall from the old place would go on at
        // the new one.
        ninja->transform().setPosition({at, 0});
        if (auto* body = ninja->object().getComponent<engine::Rigidbody2D>()) body->setVelocity({0, 0});
        world.step();
    }
    // Steps until `done` or `seconds` have passed; false when it never came.
    bool runUntil(const std::function<bool()>& done, float seconds) {
        // The time is turned into frames of 0.02 s, so 2 s is about 100 steps. The condition is
        // tested before each step and once more after the last, so a change in the final frame
        // still counts.
        for (int i = 0; i < int(seconds / 0.02f); ++i) {
            if (done()) return true;
            world.step();
        }
        return done();
    }
};

TEST_F(Range, TheSniperKillsTheNinjaStandingOnItsLineAndMissesOneThatLeavesIt) {
    auto& sniper = kind<game::Sniper>("Sniper");
    const float sx = sniper.startPoint->position().x;
    // On the far end of the line, then stays.
    putNinja({sx - 12.0f, 2.05f});
    // The waiting flag drops when the sniper notices the ninja, which is before the shot. The
    // second half uses that gap to move the ninja away.
    ASSERT_TRUE(runUntil([&] { return !sniper.waiting; }, 1.0f)) << "the sniper saw the ninja on its line";
    EXPECT_TRUE(runUntil([&] { return ninja->isDieing; }, 2.0f)) << "the shot killed it";

    // The reload replaces the sniper, hence the new lookup below. sx is a plain number and stays
    // valid.
    SetUp();
    auto& again = kind<game::Sniper>("Sniper");
    putNinja({sx - 13.5f, 2.05f});
    ASSERT_TRUE(runUntil([&] { return !again.waiting; }, 1.0f));
    putNinja({sx - 16.0f, 2.05f});  // off the line's end before the shot
    world.run(2.0f);
    EXPECT_FALSE(ninja->isDieing) << "the shot went down an empty line";
}

TEST_F(Range, TheArchersArrowKillsThroughShieldAndDash) {
    for (const char* way : {"shield", "dash"}) {
        SCOPED_TRACE(way);
        SetUp();
        auto& archer = kind<game::BanTen>("BanTen");
        const float ax = archer.startPoint->position().x;
        putNinja({ax - 12.0f, 2.05f});
        ASSERT_TRUE(runUntil([&] { return !archer.waiting; }, 1.0f));
        if (std::string(way) == "shield") {
            ninja->BVed = true;
            EXPECT_TRUE(runUntil([&] { return ninja->isDieing; }, 2.0f));
        } else {
            // Dashing too early would end the dash before the arrow comes, so the test waits until
            // just before the shot.
            world.run(0.85f);  // the bow is drawn: dash along the line into the arrow
            ninja->object().sendMessage("Button_Dash_press");
            world.step();
            ASSERT_TRUE(ninja->dashing);
            EXPECT_TRUE(runUntil([&] { return ninja->isDieing; }, 0.5f));
        }
    }
}

TEST_F(Range, InsectsAreStompedWithABounceAndPoisonTheNinjaFromTheSide) {
    for (const char* name : {"Enemy_FlyA", "Enemy_FlyingA"}) {
        SCOPED_TRACE(name);
        SetUp();
        engine::Object& o = named(name);
        const glm::vec3 at = o.transform().position();
        putNinja({at.x, at.y + 1.2f});  // drops onto its back
        int kills = 0;
        game::FlyingInsect* insect = o.getComponent<game::FlyingInsect>();
        EXPECT_TRUE(runUntil([&] { return insect->EnemyDead; }, 1.0f)) << "stomped";
        float up = 0;
        // The bounce may not be at its fastest in the frame of the stomp, so the highest upward
        // speed over ten frames is taken.
        for (int i = 0; i < 10; ++i) {
            up = std::max(up, ninja->object().getComponent<engine::Rigidbody2D>()->velocity().y);
            world.step();
        }
        EXPECT_GT(up, 5.0f) << "the ninja bounced off it";
        EXPECT_FALSE(ninja->isDieing);
        (void)kills;
    }
    for (const char* name : {"Enemy_FlyA", "Enemy_FlyingA"}) {
        SCOPED_TRACE(name);
        SetUp();
        engine::Object& o = named(name);
        const glm::vec3 at = o.transform().position();
        // On the ground three units to the left, so the insect meets the ninja from the side and
        // not from below.
        putNinja({at.x - 3.0f, 2.05f});
        EXPECT_TRUE(runUntil([&] { return ninja->isDieing; }, 4.0f)) << "it flew into the ninja's side";
    }
}

TEST_F(Range, AShurikenKillsTheSmallInsectAndTheBeeButNotTheArmouredInsect) {
    struct Case {
        const char* name;
        bool dies;
    };
    for (const Case c : {Case{"Enemy_FlyA", true}, Case{"Enemy_FlyingA", false}, Case{"OngDan", true}}) {
        SCOPED_TRACE(c.name);
        SetUp();
        engine::Object& o = named(c.name);
        // This reference empties when the insect is destroyed, which is how its death is noticed.
        // It must be tested before o is used again.
        engine::Ref<engine::Transform> target(&o.transform());
        const glm::vec3 at = o.transform().position();
        putNinja({at.x - 5.0f, 2.05f});
        ninja->BVed = true;  // the test is the shuriken, not the sting
        const int kills = ninja->dashOk;
        bool died = false;
        // Up to twelve throws, half a second apart. The armoured insect has to outlast them, while
        // the others end the loop as soon as they die.
        for (int i = 0; i < 12 && !died; ++i) {
            // Level with it, so the throw flies into it.
            if (target) o.transform().setPosition({at.x, ninja->FiPos->position().y, 0});
            ninja->object().sendMessage("Button_Fi_press");
            world.run(0.5f);
            // The bee can be dead while its object is still in the scene, so its own flag is read.
            // For the others, or once the bee's object is gone, an empty reference counts as
            // death.
            if (auto* bee = target ? o.getComponent<game::OngDan>() : nullptr) died = bee->EnemyDead;
            else died = !target;
        }
        EXPECT_EQ(died, c.dies);
        EXPECT_EQ(ninja->dashOk > kills, c.dies) << "a kill counted";
    }
}

TEST_F(Range, TheBeeStingsAndSurvives) {
    engine::Object& o = named("OngDan");
    auto* bee = o.getComponent<game::OngDan>();
    putNinja({o.transform().position().x - 4.0f, 2.05f});
    EXPECT_TRUE(runUntil([&] { return ninja->isDieing; }, 4.0f)) << "stung";
    // The extra half second would show a death that follows the sting with a delay.
    world.run(0.5f);
    EXPECT_FALSE(bee->EnemyDead) << "it lives on after its sting";
}

TEST_F(Range, AThrownGrenadeBreaksTheJarAndKillsTheGuardAndABombKillsTheGuard) {
    for (const char* bomb : {"LuuDan", "Boom"}) {
        SCOPED_TRACE(bomb);
        SetUp();
        auto& guard = kind<game::LinhBo>(std::string("LinhGacKG_") + bomb);
        // Empties when the jar is destroyed, which the wait for the grenade uses as its sign.
        engine::Ref<engine::Transform> jar;
        for (auto* c : world.scene().findComponents<game::Container>())
            if (c->object().name().rfind(std::string("Jar_") + bomb, 0) == 0) jar = &c->transform();
        ASSERT_TRUE(jar);
        auto& thrower = kind<game::LinhNemBom>(std::string("LinhNemBom_") + bomb);
        // Shielded beside each target in turn: the blasts are the test.
        if (std::string(bomb) == "LuuDan") {
            // A rolling bomb overshoots a ninja behind the jar; the grenade stops at the jar.
            putNinja({jar->position().x - 1.2f, 2.05f});
            // The shield is switched on again before each step, so a blast that uses it up does
            // not leave the ninja open to the next one.
            EXPECT_TRUE(runUntil([&] { ninja->BVed = true; return !jar; }, 12.0f)) << "last throw " << thrower.nemTime;
        }
        putNinja({guard.transform().position().x - 1.0f, 2.05f});
        // The ninja stands one unit from the guard to draw the bombs there, again with its shield
        // renewed. Both kinds of bomb must kill the guard within 12 s.
        EXPECT_TRUE(runUntil([&] { ninja->BVed = true; return guard.EnemyDead; }, 12.0f)) << "last throw " << thrower.nemTime;
        EXPECT_FALSE(ninja->isDieing);
    }
}

}  // namespace
