// The great insect, the health-carrying dragon, the boss gate, the leap stand
// and the dressed figure, each from its real template.
#include "FightTestKit.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/data/Files.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "game/bosses/Chimera.h"
#include "game/bosses/CongBoss.h"
#include "game/bosses/Enemy_FlyBoss.h"
#include "game/bosses/HPFlyDrogon.h"
#include "game/bosses/jumpboss.h"
#include "game/enemies/Enemy_FlyA.h"
#include "game/level/CucMau.h"
#include "game/level/ArenaLock.h"
#include "game/level/HPFly.h"
#include <algorithm>
#include <glm/trigonometric.hpp>
#include <cmath>

namespace {

// The fight tests' ground with a stand-in ninja that falls like a body.
struct Field : fight_test::Ground {
    // Dynamic, because the stomp tests need a ninja that really falls and lands on the boss.
    static constexpr fight_test::NinjaBody kFallingNinja{{0.6f, 1.5f}, {0, 0.75f}, engine::BodyType::Dynamic, true};

    Field() : Ground(1, kFallingNinja, {-60, 0}) {}

    glm::vec2 ninjaAt() { return glm::vec2(ninja->object().transform().position()); }
    engine::Collider& ninjaCollider() { return *ninja->object().getComponent<engine::Collider>(); }

    // The template knows neither the ninja nor the level of this test, so both are set by hand
    // before the first step.
    game::Enemy_FlyBoss* flyBoss(glm::vec2 at) {
        auto* boss = spawn("Enemy_FlyBoss", at)->getComponent<game::Enemy_FlyBoss>();
        boss->PlayerScript = ninja;
        boss->mainEvent = level;
        return boss;
    }
};

TEST(FlyBoss, AStompReportsOneKillAndLeavesFourFliersAtTheCornersOfA4x4SquareAroundTheNinja) {
    Field f;
    // A Ref turns false when its object is destroyed, which is what the wait for the burst asks. A
    // plain pointer would be left dangling.
    engine::Ref<game::Enemy_FlyBoss> boss(f.flyBoss({0, 3}));
    f.world.step();
    boss->AwakeDistance = 0.0f;  // it waits in the air to be landed on
    f.place({0, 5});             // the ninja falls onto it from above
    ASSERT_TRUE(f.world.stepUntil([&] { return boss->EnemyDead; }, 100)) << "the ninja never landed on it";
    EXPECT_EQ(f.ninja->muoiDot, 0) << "a stomp does not poison";
    f.world.step();
    EXPECT_GT(f.ninjaBody->velocity().y, 0.0f) << "the ninja bounces up";
    ASSERT_TRUE(f.world.stepUntil([&] { return !boss; }, 20)) << "it bursts 0.15 s after the stomp";
    EXPECT_EQ(f.ninja->kills, 1);

    // Read in the same step in which the boss disappears. The ninja is still moving from the
    // bounce, so a later reading would shift the offsets.
    const glm::vec2 centre = f.ninjaAt();
    auto brood = f.world.scene().findComponents<game::Enemy_FlyA>();
    ASSERT_EQ(brood.size(), 4u);
    std::vector<glm::vec2> offsets;
    for (auto* b : brood) offsets.push_back(glm::vec2(b->transform().position()) - centre);
    // The fliers may come in any order, so each corner looks for its own. With four fliers and
    // four different corners, one stands at each.
    for (glm::vec2 corner : {glm::vec2(-2, -2), glm::vec2(2, -2), glm::vec2(-2, 2), glm::vec2(2, 2)}) {
        const bool there = std::any_of(offsets.begin(), offsets.end(), [&](glm::vec2 o) {
            return std::abs(o.x - corner.x) < 1e-3f && std::abs(o.y - corner.y) < 1e-3f;
        });
        EXPECT_TRUE(there) << "no flier at " << corner.x << "," << corner.y;
    }
    for (auto* b : brood) {
        EXPECT_FALSE(b->EnemyAwake) << "each waits for its first wake test";
        EXPECT_EQ(b->transform().rotation(), 0.0f);
    }
    // Time in which a kill wrongly counted for a living flier would show.
    f.world.run(0.3f);
    EXPECT_EQ(f.ninja->kills, 1) << "the brood is not counted until it is killed";
}

TEST(FlyBoss, OnlyAStompReachesItAndItsSideStingsLikeTheInsects) {
    Field f;
    engine::Ref<game::Enemy_FlyBoss> boss(f.flyBoss({0, 0.8f}));
    f.world.step();
    // The messages of the other attacks. None may kill the boss or count as a kill; only a landing
    // from above does.
    for (const char* message : {"Hit", "Hit2", "DashOver", "Exp"}) boss->object().sendMessage(message, glm::vec2(0, 1));
    f.world.run(0.5f);
    ASSERT_TRUE(boss);
    EXPECT_FALSE(boss->EnemyDead);
    EXPECT_EQ(f.ninja->kills, 0);
    // It wakes and flies at the ninja standing beside it: a touch from the side.
    f.ninjaBody->setBodyType(engine::BodyType::Kinematic);
    f.place({5, 0});
    ASSERT_TRUE(f.world.stepUntil([&] { return f.ninja->muoiDot > 0; }, 300)) << "it never reached the ninja";
    EXPECT_FALSE(boss->EnemyDead);
    EXPECT_EQ(f.ninja->kills, 0);
}

// The arena must not take the burst for the end of the fight. Between the boss and its brood there
// may be no look at which the lock finds nobody left.
TEST(FlyBossArena, TheArenaStaysShutThroughTheBurstAndOpensWhenTheLastFlierIsGone) {
    Field f;
    engine::Ref<game::Enemy_FlyBoss> boss(f.flyBoss({0, 3}));
    engine::Object& wall = f.world.make("ExitWall");
    // Starts switched off, so the wall being active later is the lock's doing.
    wall.setActive(false);
    auto* lock = f.spawn("ArenaLock", {0, 2})->getComponent<game::ArenaLock>();
    lock->walls = {&wall.transform()};
    f.world.step();
    boss->AwakeDistance = 0.0f;
    lock->Active();
    EXPECT_TRUE(wall.activeSelf()) << "woken, it shuts the way on";
    f.world.run(2.0f);
    EXPECT_TRUE(wall.activeSelf()) << "the boss is still there";
    f.place({0, 5});
    ASSERT_TRUE(f.world.stepUntil([&] { return !boss; }, 200)) << "the stomp never came";
    // Every look of the next few seconds finds the brood.
    f.world.run(3.0f);
    EXPECT_TRUE(wall.activeSelf()) << "the brood still fights";
    auto brood = f.world.scene().findComponents<game::Enemy_FlyA>();
    ASSERT_EQ(brood.size(), 4u);
    // Stops one short of the end and so leaves the last flier alive. Written as i + 1 < size,
    // because size() - 1 would wrap round for an empty list.
    for (std::size_t i = 0; i + 1 < brood.size(); ++i) brood[i]->Hit();
    f.world.run(1.6f);
    EXPECT_TRUE(wall.activeSelf()) << "one flier left";
    brood.back()->Hit();
    ASSERT_TRUE(f.world.stepUntil([&] { return lock->done; }, 100)) << "it never opened";
    EXPECT_FALSE(wall.activeSelf());
    // One for the boss and one for each of the four fliers.
    EXPECT_EQ(f.ninja->kills, 5);
}

struct DragonRun {
    Field f;
    // Held as a Ref because one of the tests waits for the dragon to be removed.
    engine::Ref<game::HPFlyDrogon> dragon;
    game::HPFly* trigger = nullptr;

    DragonRun() {
        engine::Object* d = f.spawn("HPFlyDrogon", {20, 4});
        dragon.reset(d->getComponent<game::HPFlyDrogon>());
        engine::Object* t = f.spawn("HPFly", {2, 3});
        trigger = t->getComponent<game::HPFly>();
        // The trigger lets in the dragon it points to, so the two are joined here before the first
        // step.
        trigger->Dragon = &d->transform();
        // Well to the left of the trigger at x = 2, so the dragon stays hidden until letIn.
        f.place({-5, 0});
        f.world.step();
    }
    std::size_t drops() { return f.world.scene().findComponents<game::CucMau>().size(); }
    // Enters the trigger: the dragon is let in.
    void letIn() {
        f.place({2, 0});
        f.world.step(2);
    }
};

TEST(Dragon, HiddenUntilItsTriggerThenFliesLeftAtItsSpeed) {
    DragonRun r;
    ASSERT_TRUE(r.dragon);
    EXPECT_FALSE(r.dragon->object().activeSelf()) << "it hides when made";
    r.f.world.run(1.0f);
    // The dragon flies as soon as it is active, so an unchanged x shows that it really waited.
    EXPECT_FLOAT_EQ(r.dragon->transform().position().x, 20.0f) << "hidden, it waits";
    r.letIn();
    ASSERT_TRUE(r.dragon->object().activeSelf());
    EXPECT_FALSE(r.trigger->object().getComponent<engine::Collider>()->enabled()) << "the trigger is spent";
    const glm::vec3 from = r.dragon->transform().position();
    r.f.world.run(1.0f);
    const glm::vec3 to = r.dragon->transform().position();
    // After one second the distance flown equals the speed; the tolerance leaves room for a step
    // more or less.
    EXPECT_NEAR(from.x - to.x, r.dragon->flySpeed, 0.15f);
    EXPECT_FLOAT_EQ(to.y, from.y) << "level until it is hit";
}

TEST(Dragon, TheFirstHitDropsTheHealthOnceThenShurikensPassThroughItWhileItClimbs) {
    DragonRun r;
    r.letIn();
    r.f.world.step();
    // Read before the hit, because the drop has to appear at this point and the dragon moves on.
    const glm::vec3 pos = r.dragon->Pos->position();
    r.dragon->object().sendMessage("Hit", glm::vec2(0, 0));
    // Nothing is stepped between the two hits, so the first must close the way to a second drop at
    // once and not on the next frame.
    r.dragon->object().sendMessage("Hit", glm::vec2(0, 0));  // a second shuriken in the same step
    EXPECT_EQ(r.drops(), 1u);
    auto* drop = r.f.world.scene().findComponents<game::CucMau>().front();
    EXPECT_NEAR(drop->transform().position().x, pos.x, 1e-3f);
    EXPECT_NEAR(drop->transform().position().y, pos.y, 1e-3f);
    EXPECT_FALSE(r.dragon->Chin->object().activeSelf()) << "it no longer carries it";
    EXPECT_TRUE(r.dragon->flyUp);
    EXPECT_FALSE(r.dragon->object().getComponent<engine::Collider>()->enabled());

    r.f.world.step(2);
    auto& physics = r.f.world.scene().system<engine::PhysicsWorld>();
    const glm::vec2 at(r.dragon->transform().position());
    // The ray starts 10 units to the left and runs 20 to the right, straight through the dragon's
    // position. It finds nothing only if the collider is really gone from the physics world.
    const auto ray = physics.raycast(at + glm::vec2(-10, 0), {1, 0}, 20.0f, engine::LayerMask::of(11));
    EXPECT_FALSE(ray.has_value()) << "a shuriken's ray finds nothing to strike";
    // Messages still arrive with the collider off, so the guard against a second drop must hold
    // without it.
    for (const char* message : {"Hit2", "DashOver", "Hit"}) r.dragon->object().sendMessage(message, glm::vec2(0, 0));
    const float y = r.dragon->transform().position().y;
    r.f.world.run(0.5f);
    EXPECT_EQ(r.drops(), 1u) << "one drop in all";
    EXPECT_GT(r.dragon->transform().position().y, y) << "it climbs away";
}

TEST(Dragon, ADragonTheNinjaLeavesMoreThan25UnitsBehindIsRemovedHitOrNot) {
    // Hit or not, the dragon must go. A hit one is climbing at the time, and that must not keep
    // it.
    for (bool hit : {false, true}) {
        SCOPED_TRACE(hit ? "hit" : "not hit");
        DragonRun r;
        r.letIn();
        if (hit) r.dragon->object().sendMessage("Hit", glm::vec2(0, 0));
        r.dragon->flySpeed = 0.0f;  // hold it still: the ninja outruns it
        const float x = r.dragon->transform().position().x;
        // Only the distance along x counts. The dragon that was not hit flies at height 4, so at
        // 24.9 the straight line is already about 25.2 long, and it must still stay.
        r.f.place({x + 24.9f, 0});
        r.f.world.step(2);
        ASSERT_TRUE(r.dragon) << "24.9 units behind it stays";
        r.f.place({x + 25.1f, 0});
        r.f.world.step(2);
        EXPECT_FALSE(r.dragon) << "25.1 units behind it is gone";
    }
}

struct GateRun {
    Field f;
    game::CongBoss* gate = nullptr;
    engine::Object* solid = nullptr;

    GateRun() {
        engine::Object* g = f.spawn("CongBoss", {10, 0});
        gate = g->getComponent<game::CongBoss>();
        // Left null when the template has no such child; the first gate test asserts it before
        // use.
        solid = g->transform().find("Solid") ? &g->transform().find("Solid")->object() : nullptr;
        f.world.step();
    }
    // Calls the gate's handler with the ninja's collider, so a touch falls in an exact step and
    // the ninja need not walk there.
    void touch() { gate->onTriggerEnter(f.ninjaCollider()); }
    const std::string& state() { return gate->anim->currentState(); }
    // Waits for the end of a closing: the 2 s re-arm starts.
    bool untilClosed() {
        // The pending TriggerOn call is the sign that the closing has ended. The wait gives up
        // after 200 steps.
        return f.world.stepUntil([&] { return gate->isInvoking("TriggerOn"); }, 200);
    }
};

TEST(BossGate, BeforeTheArenaWakesTheFirstTouchOpensItForGood) {
    GateRun g;
    ASSERT_NE(g.solid, nullptr);
    EXPECT_TRUE(g.solid->activeSelf()) << "shut at first";
    // The ninja is really placed here, 1.2 units to the left of the gate, so this test also covers
    // the size of its touch area. The others call the handler directly.
    g.f.place({8.8f, 0});  // walking up to it: its touch area reaches out
    g.f.world.step(2);
    EXPECT_TRUE(g.gate->open);
    g.f.world.run(1.0f);
    EXPECT_EQ(g.state(), "Open");
    EXPECT_FALSE(g.solid->activeSelf()) << "the way is clear";
    // Longer than the time after which a gate in an active arena would shut itself.
    g.f.world.run(g.gate->TimeToClose + 3.0f);
    EXPECT_EQ(g.state(), "Open") << "nothing shuts it before the arena wakes";
}

// Time is checked on both sides of each limit: just before and after the re-arm at 2 s, and just
// before and after TimeToClose. A touch at the wrong moment must neither open the gate nor change
// its timing.
TEST(BossGate, OnceActiveItShutsNowAndAfterEveryOpeningAndIgnoresTouchesUntil2sAfterClosing) {
    GateRun g;
    g.touch();
    g.f.world.run(1.0f);
    ASSERT_EQ(g.state(), "Open");
    g.gate->Active();
    EXPECT_TRUE(g.gate->active);
    g.f.world.run(0.1f);
    EXPECT_EQ(g.state(), "Closing") << "the arena wakes: it shuts at once";
    g.touch();
    EXPECT_EQ(g.state(), "Closing") << "a touch while closing does nothing";
    ASSERT_TRUE(g.untilClosed()) << "it never finished closing";
    EXPECT_TRUE(g.solid->activeSelf());

    // Two rounds, because a gate that re-arms or shuts only once would pass a single one.
    for (int round = 0; round < 2; ++round) {  // every opening shuts again
        SCOPED_TRACE(round);
        g.f.world.run(1.9f);
        g.touch();
        g.f.world.step();
        EXPECT_EQ(g.state(), "Shut") << "1.9 s after closing it is not armed yet";
        // Together with the 1.9 s and the single step above, this passes the 2.0 s mark. The early
        // touch must not have been saved up, so the gate is still shut.
        g.f.world.run(0.15f);
        EXPECT_FALSE(g.gate->open) << "armed 2.0 s after closing";
        g.touch();
        g.f.world.step(2);
        EXPECT_EQ(g.state(), "Opening");
        g.f.world.run(g.gate->TimeToClose - 0.2f);
        EXPECT_EQ(g.state(), "Open");
        // If this touch started the count again, the gate would still be open 0.3 s later.
        g.touch();  // touching the open gate changes nothing
        g.f.world.run(0.3f);
        EXPECT_EQ(g.state(), "Closing") << "it shuts TimeToClose after opening";
        ASSERT_TRUE(g.untilClosed());
    }
}

TEST(BossGate, ActiveOnAGateNeverOpenedLatchesItAndLeavesNoCloseWaiting) {
    GateRun g;
    // Wakes a gate that is already shut. It goes through its closing all the same, and the 2 s
    // re-arm follows.
    g.gate->Active();
    ASSERT_TRUE(g.untilClosed());
    EXPECT_TRUE(g.solid->activeSelf());
    // Just past the re-arm, so this touch opens the gate. A close left over from the wake-up would
    // shut it again within the next second.
    g.f.world.run(2.1f);
    g.touch();
    g.f.world.run(1.0f);
    EXPECT_EQ(g.state(), "Open") << "the Close of the wake-up was spent on the latch";
}

TEST(LeapStand, TheLeapKeyThrowsItAtItsAngleTowardTheTargetsSide) {
    struct Case {
        float targetDx;
        float expectAngle;
    };
    // The angle is mirrored for a target on the left: 180 - 62 = 118. Its cosine has the opposite
    // sign, so the same formula gives a leap to that side.
    for (const Case c : {Case{6.0f, 62.0f}, Case{-6.0f, 118.0f}}) {
        SCOPED_TRACE(c.targetDx);
        Field f;
        engine::Object* o = f.spawn("LeapStand", {0, 0});
        auto* stand = o->getComponent<game::jumpboss>();
        ASSERT_NE(stand->tp, nullptr) << "the predictor is added when it is made";
        f.world.run(0.5f);
        stand->target->setPosition({c.targetDx, 0, 0});
        auto& input = f.world.engine().service<engine::Input>();
        // The key is held for a single step, and the velocity is read right after it, before
        // gravity has had time to bend the leap.
        input.injectKey("t", true);
        f.world.step();
        input.injectKey("t", false);
        const glm::vec2 v = o->getComponent<engine::Rigidbody2D>()->velocity();
        const float a = glm::radians(c.expectAngle);
        // Across, the speed must be close to force times the cosine of the angle; for the height a
        // lower bound is enough.
        EXPECT_NEAR(v.x, std::cos(a) * stand->force, 0.8f);
        EXPECT_GT(v.y, 8.0f);
        EXPECT_NEAR(stand->dir->rotation(), c.expectAngle, 1e-3f);
    }
}

TEST(Chimera, DressesItsSlotWithTheRigsAttachment) {
    struct Case {
        const char* rig;
        const char* path;
        const char* sprite;
    };
    // A path can be an attachment's name alone or slot and attachment with a slash between. A name
    // the rig does not have gives an empty string, also when the slot exists and only its second
    // part is wrong.
    for (const Case c : {Case{"ninja", "shuriken_hand", "ninja/shuriken_hand"},
                         Case{"soldier", "shield/offhand", "enemies/soldier/shield"},
                         Case{"soldier", "shield/nothing", ""}, Case{"soldier", "nothing", ""}}) {
        const auto text = engine::files::readAsset(std::string("sprites/rigs/") + c.rig + ".json");
        ASSERT_TRUE(text.has_value()) << c.rig;
        EXPECT_EQ(game::Chimera::findAttachment(*text, c.path), c.sprite) << c.rig << " " << c.path;
    }
    // Text that is not JSON also ends in the empty string and not in an exception.
    EXPECT_EQ(game::Chimera::findAttachment("not json", "x"), "");

    Field f;
    engine::Object* o = f.spawn("Chimera", {0, 0});
    f.world.step();
    auto* chimera = o->getComponent<game::Chimera>();
    // The slot's name comes from the template, and the sprite found in it must be the one that
    // "shield/offhand" gives in the soldier row above. This ties the lookup to what is really put
    // on the figure.
    engine::Transform* slot = game::Chimera::findSlot(o->transform(), chimera->targetSlot);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->object().getComponent<engine::SpriteRenderer>()->sprite().name(), "enemies/soldier/shield");
}

}  // namespace
