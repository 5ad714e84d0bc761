#include "SoldierTestKit.h"
#include "engine/core/Reflection.h"
#include "engine/physics/CircleCollider2D.h"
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
#include "game/level/HamMo.h"
#include <functional>

using soldier_test::Yard;

namespace {

engine::Object* spawn(Yard& yard, const std::string& templateName, glm::vec2 at) { return yard.spawn(templateName, at); }

// Hands the yard's stand-in ninja to whichever enemy the object holds.
void wire(Yard& yard, engine::Object& o) {
    // The comma makes both assignments one statement under the if. With a semicolon instead, the
    // second would stand outside it, where s no longer exists.
    if (auto* s = o.getComponent<game::LinhBo>()) s->PlayerScript = yard.ninja, s->mainEvent = yard.level;
    if (auto* s = o.getComponent<game::LinhNemBom>()) s->PlayerScript = yard.ninja, s->mainEvent = yard.level;
    if (auto* s = o.getComponent<game::Watcher>()) s->PlayerScript = yard.ninja;
    // Looking up FlyingInsect serves Enemy_FlyA and Enemy_FlyingA alike; the sleep test below
    // reaches both kinds the same way.
    if (auto* s = o.getComponent<game::FlyingInsect>()) s->PlayerScript = yard.ninja, s->mainEvent = yard.level;
    if (auto* s = o.getComponent<game::OngDan>()) s->PlayerScript = yard.ninja;
}

TEST(Explosion, EveryReceiverAnswersExpAsTheGameTabulatesItAndAKillIsReportedOnce) {
    using Check = std::function<bool(engine::Object&)>;
    // The fallback to LinhNemBom is dereferenced without a null test, so this check suits just the
    // rows whose template holds one of the two soldier types.
    auto soldierDead = [](engine::Object& o) {
        if (auto* s = o.getComponent<game::LinhBo>()) return s->EnemyDead;
        return o.getComponent<game::LinhNemBom>()->EnemyDead;
    };
    auto gone = [](engine::Object& o) { return o.isDestroyed(); };
    struct Row {
        const char* templateName;
        bool affected;
        int kills;  // reported to the ninja, with or without the reward
        // A function per row, because the types keep their state in different places: alive,
        // EnemyDead, exploded(), a disabled collider or the destroyed mark.
        Check hurt;
    };
    // Being hurt and being counted are separate columns: the Sniper dies with 0 kills reported,
    // while OngDan dies with 1. Rows with affected set to false run the same check and expect it
    // to stay false.
    const Row rows[] = {
        {"LinhGai", true, 1, soldierDead},
        {"LinhGacKK", true, 1, soldierDead},
        {"LinhGacKG", true, 1, soldierDead},
        {"LinhCamKiem", true, 1, soldierDead},
        {"LinhDash", true, 1, soldierDead},
        {"LinhGacSung", true, 1, soldierDead},
        {"LinhNemBom", true, 1, soldierDead},
        {"Sniper", true, 0, [](engine::Object& o) { return !o.getComponent<game::Sniper>()->alive; }},
        {"OngDan", true, 1, [](engine::Object& o) { return o.getComponent<game::OngDan>()->EnemyDead; }},
        {"Jar", true, 0, gone},
        {"Barrel", true, 0, gone},
        {"Hatch", true, 0, [](engine::Object& o) { return !o.getComponent<engine::Collider>()->enabled(); }},
        {"BanTen", false, 0, [](engine::Object& o) { return !o.getComponent<game::BanTen>()->alive; }},
        {"Enemy_FlyA", false, 0, [](engine::Object& o) { return o.getComponent<game::Enemy_FlyA>()->EnemyDead || o.isDestroyed(); }},
        {"Enemy_FlyingA", false, 0, [](engine::Object& o) { return o.getComponent<game::Enemy_FlyingA>()->EnemyDead || o.isDestroyed(); }},
        {"EnemyOnGround", false, 0, gone},
        {"BoomTrai", false, 0, [](engine::Object& o) { return o.getComponent<game::Boom>()->exploded(); }},
        {"LuuDanTrai", false, 0, [](engine::Object& o) { return o.getComponent<game::LuuDan>()->exploded(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.templateName);
        // The counters live in the yard's ninja, so a yard shared by the rows would carry one
        // row's kills into the next.
        Yard yard;
        engine::Object* o = spawn(yard, row.templateName, {0, 0});
        ASSERT_NE(o, nullptr);
        wire(yard, *o);
        // Explosives hang still in the air, where nothing but the blast reaches them.
        if (auto* body = o->getComponent<engine::Rigidbody2D>(); body && o->getComponent<game::Explosive>()) {
            o->transform().setPosition({0, 2.0f, 0});
            body->setGravityScale(0);
        }
        // A second collider of its own inside the circle: it hears the blast twice.
        o->addComponent<engine::CircleCollider2D>().setRadius(0.2f);
        yard.world.step();
        // The bomb sits about 0.78 from an object at the origin and about 1.49 from an explosive
        // that was lifted to height 2.
        engine::Object* bomb = spawn(yard, "BoomPhai", {0.5f, 0.6f});
        bomb->getComponent<game::Boom>()->Explor();
        // No step lies between the blast and this check, so a receiver has to react within the
        // Explor call itself.
        EXPECT_EQ(row.hurt(*o), row.affected);
        // Both counters are summed because a kill may be reported with or without its reward. A
        // soldier that hears the blast through two colliders must still add up to 1, not 2.
        EXPECT_EQ(yard.ninja->kills + yard.ninja->killsNoReward, row.kills);
        yard.world.run(0.5f);
        EXPECT_EQ(yard.ninja->kills + yard.ninja->killsNoReward, row.kills) << "no later report";
    }
}

TEST(Explosion, OverlappingBlastsDoNotSetEachOtherOff) {
    Yard yard;
    engine::Object* grenade = spawn(yard, "LuuDanTrai", {0, 6});
    engine::Object* bomb = spawn(yard, "BoomTrai", {1, 6});
    // Without gravity the two stay one unit apart in the air; a falling grenade would go off on
    // the floor and spoil the result.
    for (engine::Object* o : {grenade, bomb}) o->getComponent<engine::Rigidbody2D>()->setGravityScale(0);
    yard.world.step();
    bomb->getComponent<game::Boom>()->Explor();
    // One more step gives a delayed reaction the chance to show.
    yard.world.step();
    EXPECT_FALSE(grenade->isDestroyed()) << "the grenade heard the bomb and stayed";
    EXPECT_FALSE(grenade->getComponent<game::LuuDan>()->exploded());
}

TEST(Explosion, AGrenadeGoesOffOnTheFloorAtOnceAndInMidAirAfterFiveSeconds) {
    Yard yard;
    engine::Object* dropped = spawn(yard, "LuuDanTrai", {0, 1.0f});
    // Twenty units aside, clear of the dropped grenade, and weightless below, so that time alone
    // can end it.
    engine::Object* floating = spawn(yard, "LuuDanTrai", {20, 8.0f});
    floating->getComponent<engine::Rigidbody2D>()->setGravityScale(0);
    yard.world.run(1.0f);
    EXPECT_TRUE(dropped->isDestroyed()) << "the floor set it off";
    // The clock now reads 1.0 + 3.8 = 4.8 s, just short of the fuse; the next run takes it to 5.2
    // s, just past it.
    yard.world.run(3.8f);
    EXPECT_FALSE(floating->isDestroyed()) << "nothing to touch: the fuse is still burning";
    yard.world.run(0.4f);
    EXPECT_TRUE(floating->isDestroyed()) << "the 5 s fuse ended it";
}

TEST(Insect, AStompNeedsANormalPointingDownMoreSteeplyThanMinus035) {
    struct Case {
        glm::vec2 n;
        bool stomp;
    };
    // The limit is strict: y = -0.36 passes and y = -0.35 does not. The sideways part counts too:
    // with y = -0.5, x = 0.99 is a stomp but x = 1 or -1 is not. The vectors are not unit length,
    // as the components are compared as given.
    const Case cases[] = {{{0, -1}, true},       {{0.5f, -0.36f}, true}, {{0, -0.35f}, false}, {{0, -0.34f}, false},
                          {{-1, -0.5f}, false}, {{1, -0.5f}, false},   {{0.99f, -0.5f}, true}, {{0, 1}, false},
                          {{1, 0}, false}};
    for (const Case& c : cases)
        EXPECT_EQ(game::FlyingInsect::isStomp(c.n), c.stomp) << c.n.x << "," << c.n.y;
}

TEST(Insect, FallsAsleepWhereItIsWhenTheNinjaLeavesItsAwakeDistance) {
    for (const char* kind : {"Enemy_FlyA", "Enemy_FlyingA"}) {
        SCOPED_TRACE(kind);
        Yard yard;
        engine::Object* o = spawn(yard, kind, {0, 3});
        wire(yard, *o);
        auto* insect = o->getComponent<game::FlyingInsect>();
        // Taken from the spawned insect, so the test follows the template's own distance, whatever
        // it is.
        const float reach = insect->AwakeDistance;
        yard.place({reach, 3});  // exactly at the distance: it wakes
        yard.world.run(0.6f);
        ASSERT_TRUE(insect->EnemyAwake);
        EXPECT_GT(o->transform().position().x, 0.0f) << "it flies at the ninja";
        // The insect has moved towards the ninja meanwhile; the extra 10 units keep the gap beyond
        // its reach all the same.
        yard.place({reach + 10.0f, 3});
        yard.world.run(0.6f);
        EXPECT_FALSE(insect->EnemyAwake) << "asleep again";
        const glm::vec3 at = o->transform().position();
        yard.world.run(1.0f);
        EXPECT_EQ(o->transform().position(), at) << "it stays where it fell asleep";
        EXPECT_FALSE(insect->AnimatorController->getBool("Awake"));
    }
}

TEST(Bee, OneBeeReportsOneKillWhateverReachesIt) {
    // Each sequence strikes the same bee several times, mixing direct calls with an Exp sent as a
    // message, so a handler that skips the check for an earlier death would push the count above
    // 1.
    const std::vector<std::function<void(game::OngDan&)>> ways = {
        [](game::OngDan& b) { b.Hit({}); b.Hit2({}); b.Exp(); b.DashOver(); },
        [](game::OngDan& b) { b.Exp(); b.object().sendMessage("Exp"); b.Hit({}); },
        [](game::OngDan& b) { b.DashOver(); b.OngDatChet(); b.OngDatChet(); }};
    for (const auto& way : ways) {
        Yard yard;
        engine::Object* o = spawn(yard, "OngDan", {0, 3});
        wire(yard, *o);
        yard.world.step();
        // A Ref turns false once its component is gone, which lets the test ask about the bee
        // after its destruction.
        engine::Ref<game::OngDan> bee(o->getComponent<game::OngDan>());
        way(*bee);
        // 1.9 s and then 0.3 s bracket the 2 s fall: still there at 1.9 s, gone at 2.2 s.
        yard.world.run(1.9f);
        EXPECT_TRUE(bee) << "it falls for 2 s";
        yard.world.run(0.3f);
        EXPECT_EQ(yard.ninja->kills, 1);
        EXPECT_FALSE(bee) << "gone 2 s later";
    }
}

TEST(Watcher, ADeadWatcherNeverWatchesAgainButCarriesOutAShotAlreadyRaised) {
    Yard yard;
    engine::Object* o = spawn(yard, "Sniper", {0, 0});
    wire(yard, *o);
    auto* sniper = o->getComponent<game::Sniper>();
    yard.place({-4, 0.5f});  // on its line, to its left
    yard.world.step(2);
    ASSERT_FALSE(sniper->waiting) << "it saw the ninja";
    sniper->Hit({});
    EXPECT_FALSE(sniper->alive);
    sniper->FireOneShot();  // the clip's event, raised before the death took over
    EXPECT_EQ(yard.ninja->ban, 1) << "the shot already under way lands";
    // Clears the dying flag, so that the quiet wait below cannot be put down to a ninja that is
    // already dying.
    yard.ninja->isDieing = false;
    const int rays = sniper->raysCast();
    // Waits longer than the sniper's own cooldown, so the unchanged ray count is not just a pause
    // between two watches.
    yard.world.run(sniper->cooldown + 2.0f);
    EXPECT_EQ(sniper->raysCast(), rays) << "a dead watcher casts no more watch rays";
    EXPECT_EQ(yard.ninja->ban, 1);
    EXPECT_EQ(yard.ninja->kills + yard.ninja->killsNoReward, 0) << "a watcher is no counted kill";
}

}  // namespace
