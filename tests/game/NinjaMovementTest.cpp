/*
 * Plays the ninja through real engine steps and checks its jumps, wall grips, falls, stomps and
 * rides by reading its public state and its body's velocity. One fixture builds small stages of
 * boxes in code, another loads the Dojo scene on a new engine and feeds it a written input script,
 * and a third loads Dojo and lets it run for two seconds before the test begins. The tests press
 * the ninja's button methods, inject keys or touches, or set positions, then step the world and
 * look at the outcome. The ninja and body pointers lead into the current scene, so they have to be
 * fetched again after a scene is cleared or an engine replaced.
 */
#include "engine/core/SceneManager.h"
#include "engine/data/Loader.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/GameScenes.h"
#include "game/enemies/FlyingInsect.h"
#include "game/play/MainEventsLog.h"
#include "game/level/MovingPlatform.h"
#include "game/play/CameraFollowTarget.h"
#include "game/player/CameraTouchControl.h"
#include "game/level/LevelList.h"
#include "game/player/NinjaMovementScript.h"
#include "game/player/NinjaPlatformRoot.h"
#include "game/player/Touch_BTN_Arrows.h"
#include "support/TestWorld.h"
#include <glm/trigonometric.hpp>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace engine;
using game::NinjaMovementScript;

namespace {

// A small stage built in code around the real ninja template.
class NinjaMovementTest : public ::testing::Test {
protected:
    // One world lasts for a whole test. Tests that need several stages clear its scene and call
    // stage again.
    testing_support::TestWorld world;
    // Points into the scene stage built last, like body below. Both are stale from the moment the
    // scene is cleared until stage sets them anew.
    NinjaMovementScript* ninja = nullptr;
    Rigidbody2D* body = nullptr;

    // Boxes as {x0, y0, x1, y1}; the ninja starts at `start`.
    void stage(std::vector<std::array<float, 4>> boxes, glm::vec2 start) {
        nlohmann::json objects = nlohmann::json::array();
        // The ninja runs only with a level controller: a bare one, with the sandbox's values.
        nlohmann::json controller = game::LevelList::game().find("Dojo")->values;
        // The list's values are copied first, so adding the class here leaves the level list
        // itself unchanged for later stages.
        controller["class"] = "MainEventsLog";
        objects.push_back({{"name", "MainEventLog"}, {"tag", "MainEventLog"}, {"components", {controller}}});
        // The override refers to the controller pushed just above by its object name, so the two
        // strings have to agree.
        objects.push_back({{"template", "Ninja"}, {"name", "Ninja"}, {"position", {start.x, start.y}},
                           {"overrides", {{"NinjaMovementScript.MainEventsLog_script", "MainEventLog"}}}});
        int n = 0;
        // Turns corners into centre and size: {-50, 0, 50, 2} becomes position (0, 1) and size
        // (100, 2), with its top at y = 2. Boxes are numbered in the order given, and a test may
        // look one up as Box0.
        for (auto& b : boxes)
            objects.push_back({{"name", "Box" + std::to_string(n++)}, {"tag", "Wall"}, {"layer", 9},
                               {"position", {(b[0] + b[2]) / 2, (b[1] + b[3]) / 2}},
                               {"components", {{{"class", "BoxCollider2D"}, {"size", {b[2] - b[0], b[3] - b[1]}}}}}});
        world.scene().adopt(world.engine().loader().buildScene(world.scene(), {{"objects", objects}}, "test stage"));
        ninja = world.scene().findComponent<NinjaMovementScript>();
        body = ninja->object().getComponent<Rigidbody2D>();
        // A step goes before the release so that the walk begun by the set-up is under way and the
        // release really ends it. Tests then start with no direction held.
        world.step();
        ninja->Button_Right_release();  // set-up walks the ninja right until a level hands over control
    }
    // The ground's top is y = 2 and the ninja's position is at its feet, so the default start
    // stands on the ground and a higher one begins with a fall.
    void flatGround(glm::vec2 start = {0, 2}) { stage({{-50, 0, 50, 2}}, start); }
    glm::vec2 position() const { return glm::vec2(ninja->transform().position()); }
    // Steps the world in slices of 0.02 s, about 50 for one second, and returns the highest y the
    // feet reached. The result is a world height, so callers subtract their own ground or start.
    // The height at the call counts too, so a ninja that merely falls returns where it began.
    float apexWithin(float seconds) {
        float top = position().y;
        for (int i = 0; i < int(seconds / 0.02f); ++i) {
            world.step();
            top = std::max(top, position().y);
        }
        return top;
    }
};

// Makes the same jump twice from rest, with the button held in pass 0 and let go straight after
// the press in pass 1, and compares how far above the ground each rises.
TEST_F(NinjaMovementTest, AGroundJumpHasAFixedHeightWhateverTheRelease) {
    float heights[2];
    for (int release = 0; release < 2; ++release) {
        flatGround();
        world.run(0.5f);
        ASSERT_TRUE(ninja->IsGrounded);
        // The resting height is measured rather than taken as 2, so the small gap a contact leaves
        // does not enter the comparison.
        const float ground = position().y;
        ninja->Button_Jump_press();
        if (release) ninja->Button_Jump_release();
        heights[release] = apexWithin(1.0f) - ground;
        // The old ninja has to be gone before the next stage is built, because stage finds the new
        // one by searching the scene for its component.
        world.scene().clear("", 0);
    }
    EXPECT_NEAR(heights[0], heights[1], 1e-3f) << "releasing early changes nothing";
    EXPECT_NEAR(heights[0], 3.0f, 0.35f) << "a ground jump rises about 3 units";
}

TEST_F(NinjaMovementTest, RunningOffAnEdgeLeavesAGroundJumpAndADoubleJump) {
    // The top is at y = 6 and the edge at x = 5, so the ninja has 3 units to run. There is nothing
    // below the edge, so no landing can hand jumps back in the middle of the test.
    stage({{-50, 0, 5, 6}}, {2, 6});
    world.run(0.3f);
    ninja->Button_Right_press();
    // The limit of 200 steps is 4 s, so a ninja that gets stuck fails here instead of looping on.
    ASSERT_TRUE(world.stepUntil([&] { return !ninja->IsGrounded; }, 200)) << "the ninja never ran off the edge";
    EXPECT_EQ(ninja->j2, 2);

    ninja->Button_Jump_press();
    EXPECT_EQ(ninja->j2, 0) << "the first press in the air is a full ground jump";
    EXPECT_TRUE(ninja->DJ_available);
    // Read with no step after the press: the press sets the upward speed outright, and one step of
    // gravity would already spoil the equality.
    EXPECT_FLOAT_EQ(body->velocity().y, ninja->JumpForce);
    // The wait lets gravity take speed away, so finding JumpForce again after the next press
    // proves a new push and not what is left of the first.
    world.run(0.3f);

    ninja->Button_Jump_press();
    EXPECT_FALSE(ninja->DJ_available) << "the second is the double jump";
    EXPECT_FLOAT_EQ(body->velocity().y, ninja->JumpForce);
    world.run(0.3f);
    ninja->Button_Jump_press();
    world.step();
    EXPECT_LT(body->velocity().y, ninja->JumpForce) << "there is no third jump";
}

TEST_F(NinjaMovementTest, JumpPressesAreIgnoredWhileHeldCheckingOrDashing) {
    flatGround();
    world.run(0.5f);
    using Flag = bool NinjaMovementScript::*;
    // Each flag is raised alone and lowered at the end of its pass, so a press that is ignored can
    // be put down to that one flag.
    for (Flag flag : std::initializer_list<Flag>{&NinjaMovementScript::Freezz, &NinjaMovementScript::Checking,
                                                 &NinjaMovementScript::dashing}) {
        ninja->*flag = true;
        // Cleared beforehand so that a true left from earlier cannot be mistaken for the effect of
        // the press below.
        ninja->Btn_Jump_bool = false;
        // No step separates this reading from the comparison, so gravity has no chance to act and
        // the two velocities can be compared exactly.
        const glm::vec2 v = body->velocity();
        ninja->Button_Jump_press();
        EXPECT_FALSE(ninja->Btn_Jump_bool);
        EXPECT_EQ(body->velocity(), v);
        ninja->*flag = false;
    }
}

TEST_F(NinjaMovementTest, NoDirectionStopsAtOnceAndADirectionGivesFullSpeedOnItsFirstStep) {
    flatGround();
    world.run(0.5f);
    ninja->Button_Left_press();
    world.step();
    // Left is negative, so full speed means at or below -maxVelocity, with 0.05 allowed for what
    // the step itself takes away.
    EXPECT_LE(body->velocity().x, -ninja->maxVelocity + 0.05f) << "full speed left on the first step";
    EXPECT_FALSE(ninja->PlayerLooksRight);

    ninja->Button_Right_press();
    EXPECT_FALSE(ninja->Btn_Left_bool) << "pressing right releases left";
    world.step();
    EXPECT_GE(body->velocity().x, ninja->maxVelocity - 0.05f) << "turning is instant too";

    // Left was pressed earlier and never released by the test. Letting go of right still leaves no
    // direction held, because pressing right had already cleared left. Going back to a direction
    // still held is tested with the keyboard.
    ninja->Button_Right_release();
    EXPECT_FALSE(ninja->Btn_Left_bool || ninja->Btn_Right_bool);
    world.step();
    EXPECT_FLOAT_EQ(body->velocity().x, 0.0f) << "on the ground";
    ninja->Button_Jump_press();
    // Twenty steps follow the jump for 0.4 s, so any sideways drift that builds up in the air
    // would show.
    for (int i = 0; i < 20; ++i) {
        world.step();
        EXPECT_FLOAT_EQ(body->velocity().x, 0.0f) << "and in the air";
    }
}

TEST_F(NinjaMovementTest, ContactNormalsAreClassifiedByInclusiveBounds) {
    // The stage is needed for its ninja, since isGroundNormal is called on an instance while
    // isCeilingNormal is called on the class.
    flatGround();
    struct Case {
        glm::vec2 n;
        bool ground, ceiling;
    };
    // Each row holds a normal, whether it is ground and whether it is ceiling. (0.75, 0.5) is
    // still ground, while (0.8, 0.6) is not, although its y is larger, because it leans too far
    // sideways. (0.5, 0.05) is a ceiling although it points slightly up, so the ceiling's bound on
    // y lies above zero. The rows need not have unit length, since the components themselves are
    // compared.
    const Case cases[] = {
        {{0, 1}, true, false},       {{0.6f, 0.8f}, true, false},   {{0.75f, 0.5f}, true, false},
        {{-0.75f, 0.5f}, true, false}, {{0.8f, 0.6f}, false, false}, {{1, 0}, false, false},
        {{0, -1}, false, true},      {{0.9f, -0.44f}, false, false}, {{0.5f, 0.05f}, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ninja->isGroundNormal(c.n), c.ground) << c.n.x << ", " << c.n.y;
        EXPECT_EQ(NinjaMovementScript::isCeilingNormal(c.n), c.ceiling) << c.n.x << ", " << c.n.y;
    }
}

TEST_F(NinjaMovementTest, AFallingNinjaGripsASteepContactAndARisingOneDoesNot) {
    // Starts 6 units above the ground, so the only contact the ninja gets is the one handed to it
    // below.
    flatGround({0, 8});
    Object& wall = world.make("Wall");
    Collision hit;
    hit.otherObject = &wall;
    // The contact's normal is (0.8, 0.6), which the classification test finds to be neither ground
    // nor ceiling. It points to the right, so the wall stands on the ninja's left.
    hit.contacts.push_back({{0.3f, 8.5f}, {0.8f, 0.6f}, 0, nullptr, &wall, nullptr});

    body->setVelocity({0, 3});
    ninja->onCollisionEnter(hit);
    EXPECT_FALSE(ninja->WallTouch) << "rising along a wall";

    body->setVelocity({0, -3});
    // Forgets whatever the rising contact left in the list, so that the second report reaches the
    // ninja as a first touch. Only the direction of movement then differs between the two calls.
    ninja->WalledToObjectsList.clear();
    ninja->onCollisionEnter(hit);
    EXPECT_TRUE(ninja->WallTouch);
    EXPECT_TRUE(ninja->PlayerLooksRight) << "faces away from a wall on its left";
    // Gripping also hangs the ninja under NinjaPlatformRoot. The watchdog test expects that parent
    // to be gone again once contact is lost.
    EXPECT_EQ(ninja->transform().parent(), &ninja->NinjaPlatformRoot->transform());
}

TEST_F(NinjaMovementTest, ACeilingEndsTheJumpHold) {
    // The ceiling's underside is at y = 5, 3 units above the ground. A free jump alone rises about
    // that much, so the head is sure to strike.
    stage({{-50, 0, 50, 2}, {-5, 5, 5, 6}}, {0, 2});
    world.run(0.5f);
    ninja->Button_Jump_press();
    const float top = apexWithin(0.8f);
    // The apex is that of the feet, and 1.44 above them is the head. The feet may therefore reach
    // about 3.61, a rise of 1.6 where a free jump makes 3.
    EXPECT_LT(top + 1.44f, 5.05f) << "the head stops at the ceiling";
    // The button is never released here, so the counter can have reached zero only through the hit
    // or through time, not through letting go.
    EXPECT_FLOAT_EQ(ninja->JumpForceCount, 0.0f);
}

// A stomp's bounce is the insect's alone: however the ninja comes down on it, it
// neither grips the insect's rim as a wall (whose slide would eat the bounce) nor
// stands on it as ground (whose press would cut it short).
TEST_F(NinjaMovementTest, StompingAnInsectBouncesTheSameFullHeightFromAnyApproach) {
    struct Insect {
        const char* name;
        float radius;
    };
    const Insect insects[] = {{"Enemy_FlyA", 0.36f}, {"Enemy_FlyingA", 0.36f}, {"Enemy_FlyBoss", 0.78f}};
    // Where on the rim the ninja's round foot lands, as the share of the reach
    // within which a touch is a stomp, and how far it falls first (so how fast).
    const float rimShares[] = {0.0f, 0.15f, 0.3f, 0.45f, 0.55f};
    // Larger drops give faster landings, so the bounce is checked against different speeds at the
    // moment of touch.
    const float drops[] = {0.4f, 1.1f, 1.9f, 2.8f};
    const float footRadius = 0.28f;
    // A unit normal whose y is at the stomp bound has the x found here, by Pythagoras: a bound of
    // 0.8 would give 0.6. Every rim share is below 1, so the planned touch stays inside the
    // stomp's reach.
    const float stompReach = std::sqrt(1.0f - game::FlyingInsect::kStompNormalY * game::FlyingInsect::kStompNormalY);
    const glm::vec2 at{0, 6};

    // The full bounce: the insect's push given to a ninja touching nothing, the
    // fall stopped as a contact stops it.
    flatGround({0, 30});
    world.step();
    // The reference bounce is measured in the same engine and not worked out by formula, so the
    // effect of fixed steps on the arc is the same in both heights compared later.
    body->setVelocity({0, -0.01f});
    body->addForce({0, game::FlyingInsect::kNinjaBounce});
    const float fullBounce = apexWithin(1.5f) - 30.0f;
    world.scene().clear("", 0);
    // Guards the comparisons below: with a reference near zero, a stomp that gave no bounce at all
    // would pass them.
    ASSERT_GT(fullBounce, 5.0f);

    for (const Insect& kind : insects)
        for (float share : rimShares)
            for (float drop : drops) {
                // There are 3 x 5 x 4 = 60 combinations, so every failure has to say which insect,
                // rim share and drop it belongs to.
                SCOPED_TRACE(std::string(kind.name) + " rim " + std::to_string(share) + " drop " + std::to_string(drop));
                // Two touching circles have their centres the sum of their radii apart, and the
                // sideways part of that is the normal's x. With a share of 0.3, a reach of 0.6 and
                // radii 0.36 and 0.28, dx is 0.18 x 0.64, about 0.115.
                const float dx = share * stompReach * (kind.radius + footRadius);
                // The feet start the given drop above the insect's top. Away from the middle the
                // rim lies lower, so the real fall is a little longer.
                flatGround({dx, at.y + kind.radius + drop});
                // With both jumps taken away first, finding j2 at 2 after the stomp shows that the
                // stomp gave it back.
                ninja->j2 = 0;  // both jumps already spent on the way down
                ninja->DJ_available = false;
                // The insect is added after the stage, because each pass clears the scene and
                // builds a new one.
                Object* o = world.scene().instantiate(world.engine().loader().loadTemplate(kind.name), {at, 0});
                ASSERT_NE(o, nullptr);
                auto* insect = o->getComponent<game::FlyingInsect>();
                int steps = 0;
                for (; !insect->EnemyDead && steps < 150; ++steps) world.step();
                ASSERT_TRUE(insect->EnemyDead) << "no stomp within 3 s";
                EXPECT_FALSE(ninja->isDieing) << "a stomp, not a poisoning";
                // Read in the step that marked the insect dead, so the rise is counted from the
                // point of the stomp and not from the ninja's start.
                const float stompY = position().y;
                EXPECT_EQ(ninja->j2, 2) << "a stomp gives back the jumps a landing gives";
                EXPECT_FALSE(ninja->IsGrounded) << "an insect is no ground";
                const float rise = apexWithin(1.5f) - stompY;
                EXPECT_NEAR(rise, fullBounce, 0.25f) << "nothing takes from the bounce";

                ninja->Button_Jump_press();
                EXPECT_FLOAT_EQ(body->velocity().y, ninja->JumpForce) << "a full jump after the bounce";
                world.run(0.3f);
                ninja->Button_Jump_press();
                EXPECT_FALSE(ninja->DJ_available) << "then the double jump";
                EXPECT_FLOAT_EQ(body->velocity().y, ninja->JumpForce);
                world.scene().clear("", 0);
            }
}

TEST_F(NinjaMovementTest, TheLateWallJumpWindowAfterSlidingOffAWallAndItsSuppression) {
    // A short wall hanging in the air: the ninja falls against it, grips it and slides off its bottom end.
    stage({{-0.5f, 6, 0, 7}}, {0.6f, 6.2f});
    // The wall's right face is at x = 0 and the ninja starts at 0.6. With a body radius of 0.28 it
    // has about 0.32 to cross while it falls past the wall.
    ninja->Button_Left_press();
    ASSERT_TRUE(world.stepUntil([&] { return ninja->WallTouch; }, 200)) << "the ninja never reached the wall";
    ninja->Button_Left_release();
    ASSERT_TRUE(world.stepUntil([&] { return !ninja->WallTouch; }, 200)) << "the ninja never slid off the wall";
    // The count starts at 0.16 s and runs down. The tolerance of 0.021 allows for one step of 0.02
    // s having been taken off already.
    EXPECT_NEAR(ninja->walljump_count, 0.16f, 0.021f) << "the window opens as the wall is left";
    // Uses up 0.06 of the 0.16 s, so the press comes clearly after the wall is left and still well
    // inside the window.
    world.run(0.06f);
    ninja->Button_Jump_press();
    EXPECT_FALSE(ninja->NoNeedForSafeJump_bool);
    world.step();
    // The wall was on the left, so a push away from it is a positive x speed. No direction is
    // held, so that speed can come only from the wall jump.
    EXPECT_GT(body->velocity().x, 3.0f) << "a wall jump pushes away from the wall";

    // A wall jump made on the wall suppresses the window when the wall is left.
    world.scene().clear("", 0);
    // This wall is 3 units tall and the ninja starts halfway up it, which leaves room to grip it
    // and jump before the bottom end is reached.
    stage({{-0.5f, 6, 0, 9}}, {0.6f, 7.5f});
    ninja->Button_Left_press();
    ASSERT_TRUE(world.stepUntil([&] { return ninja->WallTouch; }, 200)) << "the ninja never reached the wall";
    ninja->Button_Left_release();
    // No step passes between the grip and this press, so the jump is made on the wall and not in
    // the window after it.
    ninja->Button_Jump_press();
    EXPECT_TRUE(ninja->NoNeedForSafeJump_bool);
    world.run(0.5f);
    EXPECT_LE(ninja->walljump_count, 0.0f) << "no late window after a jump made on the wall";
}

TEST_F(NinjaMovementTest, TheWatchdogReturnsANinjaWhoseContactReportsStopped) {
    flatGround();
    world.run(0.5f);
    ASSERT_TRUE(ninja->IsGrounded);
    // Lift it clear of the ground without an end report, as a lost report would.
    ninja->OnCollisionStayCounter = 0;
    world.scene().find("Box0")->setActive(false);
    // Switching the box off may clear the flag on its own, so it is raised again. The ninja now
    // counts itself as standing while nothing reports a contact.
    ninja->IsGrounded = true;
    int steps = 0;
    while (ninja->IsGrounded && steps < 10) {
        world.step();
        ++steps;
    }
    EXPECT_FALSE(ninja->IsGrounded);
    // Five steps are 0.1 s, the longest the ninja may go on standing on nothing.
    EXPECT_LE(steps, 5);
    // Being returned means more than clearing the flag: the parent and the list of ground objects
    // have to go as well, or the ninja would stay tied to what it left.
    EXPECT_EQ(ninja->transform().parent(), nullptr);
    EXPECT_TRUE(ninja->GroundedToObjectsList.empty());
}

// Upward speed the ninja's own moves never exceed: a jump is JumpForce, set outright.
float riseLimit(const NinjaMovementScript& ninja) { return 1.3f * ninja.JumpForce; }

TEST_F(NinjaMovementTest, ANinjaKnockedFlatGetsUpWithoutBeingThrown) {
    // Lying on either side on flat ground: the ground's righting turn stands it up.
    for (const float tilt : {90.0f, -90.0f, 150.0f}) {
        flatGround();
        world.run(0.3f);
        ASSERT_TRUE(ninja->IsGrounded);
        // The capsule (radius 0.28, 0.44 from its middle to either end's centre,
        // its middle 0.74 above the feet) laid with its lowest point on the ground.
        const glm::vec2 up = {-std::sin(glm::radians(tilt)), std::cos(glm::radians(tilt))};
        // The lowest point is the bottom of whichever end circle hangs lower, hence the absolute
        // value. At 90 degrees up.y is 0 and the middle lies at 2.29; at 150 degrees up.y is about
        // -0.87 and it lies at 2.67. The extra 0.01 keeps the body from starting inside the
        // ground.
        const glm::vec2 middle = {position().x, 2.0f + 0.28f + 0.44f * std::abs(up.y) + 0.01f};
        // The transform's origin is at the feet, so they are found by going back along the body's
        // own up. At 90 degrees up is (-1, 0), which puts them 0.74 to the right of the middle.
        const glm::vec2 feet = middle - up * 0.74f;
        // Detached before it is placed, so that a parent it stood on cannot carry it along.
        ninja->transform().setParent(nullptr);
        ninja->transform().setPosition({feet, 0});
        ninja->transform().setRotation(tilt);
        body->setVelocity({0, 0});
        body->setAngularVelocity(0);
        float top = 0.0f, fastest = 0.0f;
        for (int i = 0; i < 100; ++i) {
            world.step();
            // The middle is followed rather than the feet, because the feet swing round while the
            // body turns upright.
            top = std::max(top, body->worldCenterOfMass().y);
            fastest = std::max(fastest, body->velocity().y);
        }
        EXPECT_LT(fastest, riseLimit(*ninja)) << "tilt " << tilt;
        EXPECT_LT(top, 2.74f + 0.5f) << "tilt " << tilt << ": its middle no higher than standing and a small hop";
        // The remainder folds whole turns away, so a body that came up at 359 degrees counts as -1
        // and one that rolled right round counts as upright.
        EXPECT_NEAR(std::remainder(ninja->transform().rotation(), 360.0f), 0.0f, 5.0f) << "tilt " << tilt << ": back on its feet";
        EXPECT_TRUE(ninja->IsGrounded) << "tilt " << tilt;
        world.scene().clear("", 0);
    }
}

TEST_F(NinjaMovementTest, RunningHeadFirstIntoTheFootOfAHangingWallThrowsNobody) {
    // The ninja runs off a ledge into the lower end of a wall hanging from above,
    // meeting it with its head, its shoulder or its side as the ledge gets higher.
    for (float ledge = 4.6f; ledge < 6.95f; ledge += 0.1f) {
        // The gap between ledge and wall runs from x = 1 to x = 4. The wall ends at y = 4, leaving
        // 2 units above the ground, enough for the ninja to run on underneath.
        stage({{-50, 0, 100, 2}, {-10, 2, 1, ledge}, {4, 4, 5, 12}}, {0, ledge});
        ninja->Button_Right_press();
        float fastest = 0.0f, steepest = 0.0f;
        for (int i = 0; i < 250; ++i) {
            world.step();
            fastest = std::max(fastest, body->velocity().y);
            steepest = std::max(steepest, std::abs(std::remainder(ninja->transform().rotation(), 360.0f)));
        }
        EXPECT_LT(fastest, riseLimit(*ninja)) << "ledge " << ledge;
        EXPECT_LT(steepest, 100.0f) << "ledge " << ledge << ": knocked about, never onto its back";
        // The ledges are all at 4.6 or higher, so a height under 2.5 shows that the ninja came
        // down to the ground and is not still standing on its ledge.
        EXPECT_TRUE(ninja->IsGrounded && position().y < 2.5f) << "ledge " << ledge << ": running on the ground";
        world.scene().clear("", 0);
    }
}

}  // namespace

// On the sandbox level itself: the platform ride, the camera and the pad.
namespace {

// The sandbox from its start with the player's input written down.
class DojoRunTest : public ::testing::Test {
protected:
    // Held by pointer so that start can throw the whole engine away and make another within one
    // test.
    std::unique_ptr<testing_support::TestWorld> fresh;
    NinjaMovementScript* ninja = nullptr;
    Rigidbody2D* body = nullptr;

    testing_support::TestWorld& world() { return *fresh; }
    // A new engine each time, so that the script's times count from its start.
    void start(const std::string& script) {
        // The old engine is destroyed first. Assigning the new one directly would build it while
        // the old one was still alive.
        fresh.reset();
        fresh = std::make_unique<testing_support::TestWorld>();
        auto& world = *fresh;
        game::registerGameScenes(world.engine());
        ASSERT_TRUE(world.engine().scenes().loadNow("Dojo")) << world.engine().scenes().lastError();
        // Each line of the script gives a time in seconds, a control and what happens to it, as in
        // "1.50 right press".
        world.engine().service<Input>().play(ScriptedInput::parse(script, "test script"));
        ninja = world.scene().findComponent<NinjaMovementScript>();
        body = ninja->object().getComponent<Rigidbody2D>();
    }
    float now() { return world().engine().time().now(); }
    // Steps until the engine's clock reaches t. A clock 0.001 s short counts as there, so that
    // rounding in the summed steps does not cost an extra one. The cap of 5000 steps ends the loop
    // if time stands still.
    void runUntil(float t) {
        for (int i = 0; i < 5000 && now() < t - 0.001f; ++i) world().step();
        ASSERT_GE(now(), t - 0.001f);
    }
};

TEST_F(DojoRunTest, UnderTheHangingWallOfTheShaftNothingThrowsTheNinja) {
    // Over the steep slope and the step, jumping into the shaft's hanging wall.
    const std::string approach =
        "1.50 right press\n3.60 jump press\n3.65 jump release\n4.05 jump press\n4.10 jump release\n"
        "7.30 jump press\n7.35 jump release\n7.60 jump press\n7.65 jump release\n8.30 right release\n";
    // The same approach is played twice, once pushing right again at 9.50 s and once with hands
    // off, since either may end under the wall.
    for (const std::string& script : {approach + "9.50 right press\n", approach}) {
        start(script);
        float fastest = 0.0f, fastestAt = 0.0f;
        for (int i = 0; i < 700 && now() < 12.0f; ++i) {
            world().step();
            // The time is kept with the speed, so that a failure tells which moment of the run to
            // look at.
            if (body->velocity().y > fastest) fastest = body->velocity().y, fastestAt = now();
        }
        ASSERT_GE(now(), 12.0f);
        EXPECT_LT(fastest, 1.3f * ninja->JumpForce) << "thrown upward at " << fastestAt << " s";
        EXPECT_FALSE(ninja->isDieing) << "landed in a pit";
        // The dying flag is read only at the end of the run, so the count of lives is checked too.
        EXPECT_EQ(world().scene().findComponent<game::MainEventsLog>()->Life, 3);
    }
}

TEST_F(DojoRunTest, LandingOnTheMovingPlatformTheNinjaRidesStill) {
    // From the ground before the platform's gap: a running jump onto the platform
    // as it comes back, the ninja's feet clipping its near edge, then hands off.
    for (const char* letGo : {"5.05", "5.15", "5.25"}) {
        start(std::string("4.60 right press\n4.75 jump press\n4.80 jump release\n") + letGo + " right release\n");
        auto* platform = world().scene().findComponent<game::MovingPlatform>();
        ASSERT_NE(platform, nullptr);
        // Stops before the script's first input at 4.60 s, which leaves the ninja 0.6 s to settle
        // where it is placed.
        runUntil(4.0f);
        ninja->transform().setParent(nullptr);
        ninja->transform().setPosition({83.5f, 2.1f, 0.0f});
        // Being grounded is not enough, since the ground beside the gap would do for that. The
        // root has to be tied to this very platform.
        const auto onPlatform = [&] { return ninja->IsGrounded && ninja->NinjaPlatformRoot->RootedTo.get() == &platform->object(); };
        for (int i = 0; i < 100 && !onPlatform(); ++i) world().step();
        ASSERT_TRUE(onPlatform()) << letGo << ": the jump reaches the platform";

        // Read once and used to the end, which holds because this platform's height does not
        // change while it moves.
        const float top = platform->transform().position().y;
        float highest = 0.0f;
        for (int i = 0; i < 50; ++i) {  // getting its feet under it
            world().step();
            highest = std::max(highest, ninja->transform().position().y - top);
        }
        EXPECT_LT(highest, 0.3f) << letGo << ": no hop on landing";
        // Taken only after the ninja has settled, so any later change is slipping and not part of
        // the landing.
        const float offset = ninja->transform().position().x - platform->transform().position().x;
        for (int i = 0; i < 100; ++i) {
            world().step();
            EXPECT_TRUE(onPlatform()) << letGo << " at " << now();
            EXPECT_NEAR(ninja->transform().position().y, top, 0.05f) << letGo << " at " << now();
            EXPECT_NEAR(ninja->transform().position().x - platform->transform().position().x, offset, 0.05f) << letGo << " at " << now();
            // Stops at the first bad step, since the steps after it would only repeat the same
            // failure.
            if (HasFailure()) break;
        }
    }
}


class DojoTest : public ::testing::Test {
protected:
    // The test framework makes a new fixture object for each test, so every test has its own
    // engine and a freshly loaded level.
    testing_support::TestWorld world;
    NinjaMovementScript* ninja = nullptr;
    void SetUp() override {
        game::registerGameScenes(world.engine());
        ASSERT_TRUE(world.engine().scenes().loadNow("Dojo")) << world.engine().scenes().lastError();
        ninja = world.scene().findComponent<NinjaMovementScript>();
        world.run(2.0f);  // the ninja walks in while the level fades in, then control is handed over
    }
};

TEST_F(DojoTest, TheNinjaRidesTheMovingPlatform) {
    auto* platform = world.scene().findComponent<game::MovingPlatform>();
    ASSERT_NE(platform, nullptr);
    const glm::vec3 p = platform->transform().position();
    ninja->transform().setParent(nullptr);
    // Set down 0.6 above the platform, so that it lands by falling and gets grounded through a
    // real contact.
    ninja->transform().setPosition({p.x, p.y + 0.6f, 0});
    world.run(0.5f);
    ASSERT_TRUE(ninja->IsGrounded);
    const float offset = ninja->transform().position().x - platform->transform().position().x;
    float travelled = 0.0f;
    for (int i = 0; i < 50; ++i) {
        const float before = platform->transform().position().x;
        world.step();
        // The moves are summed without their sign, because the platform may turn round within the
        // second and its net movement could then be close to zero.
        travelled += std::abs(platform->transform().position().x - before);
    }
    EXPECT_GT(travelled, 1.0f) << "the platform moved";
    EXPECT_NEAR(ninja->transform().position().x - platform->transform().position().x, offset, 0.1f);
    EXPECT_TRUE(ninja->IsGrounded);
}

TEST_F(DojoTest, TheCameraFollowsOnlyHorizontallyAndDragsTheBackgroundsAtTheirFactors) {
    auto* camera = world.scene().findComponent<game::CameraFollowTarget>();
    // This has to stop the test on failure, because the loop below indexes six roots and six
    // factors.
    ASSERT_EQ(camera->BackgroundROOTS.size(), 6u);
    std::vector<float> before;
    for (Object* root : camera->BackgroundROOTS) before.push_back(root->transform().position().x);
    const glm::vec3 cameraBefore = camera->transform().position();
    ninja->Button_Right_press();
    // The jump lifts the ninja while the camera's y is expected to stay exactly where it was.
    ninja->Button_Jump_press();
    world.run(0.6f);
    const glm::vec3 cameraAfter = camera->transform().position();
    EXPECT_FLOAT_EQ(cameraAfter.y, cameraBefore.y);
    const float moved = cameraAfter.x - cameraBefore.x;
    EXPECT_GT(moved, 1.0f);
    // A background moves by its share of the camera's travel: if the camera goes 5 units, the one
    // with factor 0.8 goes 4 and the one with 0.15 goes 0.75.
    const float factors[] = {0.8f, 0.7f, 0.5f, 0.4f, 0.3f, 0.15f};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(camera->BackgroundROOTS[i]->transform().position().x - before[i], moved * factors[i], 1e-3f) << i;

    // The ninja is stopped first, so the target stands still when the camera is compared with it.
    ninja->Button_Right_release();
    world.run(1.0f);
    camera->FollowSpeed = 100;  // FollowSpeed x step >= 1: onto the target at once
    world.step();
    EXPECT_NEAR(camera->transform().position().x, camera->FollowTargetOBJ->transform().position().x, 0.01f);
}

TEST_F(DojoTest, SlidingAThumbAcrossThePadsCentreTurnsWithoutLifting) {
    auto* pad = world.scene().findComponent<game::Touch_BTN_Arrows>();
    ASSERT_NE(pad, nullptr);
    const float centre = pad->transform().position().x;
    // The touch positions are static arrays indexed by finger. The test fills in finger 3 itself
    // and calls the pad directly, with no touch passing through the input service.
    game::CameraTouchControl::inputHitPos[3] = {centre, 0, 0};  // the exact centre counts as right
    game::CameraTouchControl::DragPos[3] = {centre, 0, 0};
    pad->OnPress_IE(3);
    EXPECT_TRUE(ninja->Btn_Right_bool);
    // Only the drag position changes, with no release and no new press, so the pad has to notice
    // the crossing during its own step.
    game::CameraTouchControl::DragPos[3] = {centre - 0.5f, 0, 0};
    world.step();
    EXPECT_TRUE(ninja->Btn_Left_bool);
    EXPECT_FALSE(ninja->Btn_Right_bool);
    EXPECT_TRUE(pad->LeftSide && !pad->RightSide);
    game::CameraTouchControl::inputHitPos[3] = {centre - 0.5f, 0, 0};
    pad->OnRelease_IE(3);
    EXPECT_FALSE(ninja->Btn_Left_bool);
    EXPECT_FALSE(pad->IsPressed);
}

}  // namespace

namespace {

// The keyboard drives the ninja through the same operations as the touch pad.
TEST_F(DojoTest, KeysJumpAndRunAndLettingGoReturnsToTheOtherHeldDirection) {
    auto& input = world.engine().service<Input>();
    ASSERT_TRUE(ninja->IsGrounded);
    input.injectKey("space", true);
    world.step();
    input.injectKey("space", false);
    EXPECT_EQ(ninja->j2, 0);
    EXPECT_TRUE(ninja->DJ_available) << "space makes a ground jump";
    // Gives the ninja time to land and get its jumps back, which the press of w at the end relies
    // on.
    world.run(1.0f);

    input.injectKey("d", true);
    world.step();
    EXPECT_TRUE(ninja->Btn_Right_bool);
    // The d key stays down meanwhile, which is what the return to the right depends on once a is
    // let go.
    input.injectKey("a", true);
    world.step();
    EXPECT_TRUE(ninja->Btn_Left_bool && !ninja->Btn_Right_bool) << "the newest direction wins";
    input.injectKey("a", false);
    world.step();
    EXPECT_TRUE(ninja->Btn_Right_bool) << "back to the direction still held";
    input.injectKey("d", false);
    world.step();
    EXPECT_FALSE(ninja->Btn_Left_bool || ninja->Btn_Right_bool);

    input.injectKey("w", true);  // another jump key goes through the jump control
    world.step();
    EXPECT_EQ(ninja->j2, 0);
}

}  // namespace

namespace {

// A thumb held still on the pad while the camera (and the pad with it) runs
// after the ninja keeps the ninja running the same way.
TEST_F(DojoTest, AThumbHeldStillOnThePadKeepsRunningAsTheCameraMoves) {
    auto* pad = world.scene().findComponent<game::Touch_BTN_Arrows>();
    ASSERT_NE(pad, nullptr);
    auto* camera = engine::Camera::main(world.scene());
    // The thumb is fixed in screen coordinates, one unit right of the pad's centre at the start.
    // When the camera and pad move on, the same screen point has to be turned into a new world
    // position, or the thumb would seem to slide to the pad's left side.
    const glm::vec2 thumb = camera->worldToScreen(glm::vec2(pad->transform().position()) + glm::vec2(1.0f, 0.0f));
    auto& input = world.engine().service<Input>();
    input.injectTouch(0, thumb.x, thumb.y, TouchPhase::Began);
    const float start = ninja->transform().position().x;
    world.run(1.0f);
    EXPECT_TRUE(ninja->Btn_Right_bool);
    EXPECT_FALSE(ninja->Btn_Left_bool);
    EXPECT_GT(ninja->transform().position().x - start, 8.0f) << "a second of running";
    input.injectTouch(0, thumb.x, thumb.y, TouchPhase::Ended);
    world.step(2);
    EXPECT_FALSE(ninja->Btn_Right_bool);
}

}  // namespace
