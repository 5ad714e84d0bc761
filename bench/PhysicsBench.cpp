// One physics step of a level-sized world: 2,000 static edge segments (100
// terrain strips) and 300 upright bodies (soldier boxes, balls, capsules), two
// thirds of them with a behaviour that listens to their contacts. Through the
// engine's physics layer (transform sync both ways, contact reports) beside the
// bare Box2D step of the same world. patrol:1 gives every body a walking speed
// each step, so the world stays awake; patrol:0 lets it settle until every body
// sleeps on the ground (their persist reports still go out every step).
#include "engine/core/Behaviour.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/TestWorld.h"
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <cmath>
#include <memory>
#include <vector>

using namespace engine;

namespace {

// The counts multiply out to the benchmark's size: 10 floors x 10 strips x 20 segments = 2,000
// edges, and 10 floors x 30 = 300 bodies. Changing one changes both worlds, as both are built from
// makeLevel().
constexpr int kFloors = 10, kStripsPerFloor = 10, kSegmentsPerStrip = 20, kBodiesPerFloor = 30;
constexpr float kDt = 0.02f;

// The order matters: makeLevel() casts b % 3 straight to this type, so 0 is Soldier, 1 is Ball and
// 2 is Capsule.
enum class Shape { Soldier, Ball, Capsule };

struct LevelPlan {
    std::vector<std::vector<glm::vec2>> strips;  // world points
    struct Body {
        glm::vec2 at;
        Shape shape;
        bool listens;
    };
    std::vector<Body> bodies;
};

// Uses no random numbers, so the engine world and the bare world get identical ground and bodies
// in the same order.
LevelPlan makeLevel() {
    LevelPlan level;
    for (int f = 0; f < kFloors; ++f) {
        const float y0 = 12.0f * float(f);
        for (int s = 0; s < kStripsPerFloor; ++s) {
            std::vector<glm::vec2> points;
            // The bound is inclusive because 20 segments need 21 points. The last point of one
            // strip is the first of the next (s = 0, k = 20 and s = 1, k = 0 both give x = 20), so
            // a floor has no gaps from x = 0 to 200.
            for (int k = 0; k <= kSegmentsPerStrip; ++k) {
                const float x = float(s * kSegmentsPerStrip + k);
                points.push_back({x, y0 + 0.3f * std::sin(0.37f * x + float(f))});
            }
            level.strips.push_back(std::move(points));
        }
        // Bodies start from x = 5 to 5 + 6.5 * 29 = 193.5, two units above the floor's base line;
        // the ground rises at most 0.3 above that line, so they begin in the air. b % 3 != 2
        // leaves out the capsules, which makes 20 of each floor's 30 bodies listeners.
        for (int b = 0; b < kBodiesPerFloor; ++b)
            level.bodies.push_back({{5.0f + 6.5f * float(b), 12.0f * float(f) + 2.0f}, Shape(b % 3), b % 3 != 2});
    }
    return level;
}

// The integer division flips the direction every 100 steps, which is 2 s or about 4 units of
// walking, and neighbours walk opposite ways. Body 0 gets -2 for steps 0 to 99 and +2 for 100 to
// 199, so from x = 5 it turns near x = 1 and stays on the floor.
float patrolSpeed(int body, long step) { return ((step / 100 + body) % 2 ? 2.0f : -2.0f); }

// Listens like an enemy does: looks at every report's points.
class ContactSink : public Behaviour {
public:
    float sum = 0.0f;
    void onCollisionEnter(const Collision& c) override { take(c); }
    void onCollisionStay(const Collision& c) override { take(c); }
    void onCollisionExit(const Collision& c) override { take(c); }

private:
    void take(const Collision& c) {
        for (auto& p : c.contacts) sum += p.normal.y;
    }
};

// The raw pointers refer to things living in the scene of `world`, so they are valid only as long
// as that member is.
struct EngineLevel {
    testing_support::TestWorld world;
    PhysicsWorld* physics = nullptr;
    std::vector<Rigidbody2D*> bodies;
    long step = 0;

    EngineLevel() {
        const LevelPlan plan = makeLevel();
        Scene& scene = world.scene();
        physics = &scene.system<PhysicsWorld>();
        for (auto& strip : plan.strips) {
            Object& o = scene.createObject("Ground");
            o.setLayer(9);
            o.addComponent<EdgeCollider2D>().setPoints(strip);
        }
        for (auto& b : plan.bodies) {
            Object& o = scene.createObject("Body");
            o.setLayer(11);
            o.transform().setPosition({b.at.x, b.at.y, 0.0f});
            auto& rb = o.addComponent<Rigidbody2D>();
            rb.setFreezeRotation(true);
            // These sizes have to agree with BareLevel's: its box takes half extents, 0.4 by 0.8
            // for this 0.8 by 1.6 soldier.
            if (b.shape == Shape::Soldier) o.addComponent<BoxCollider2D>().setSize({0.8f, 1.6f});
            if (b.shape == Shape::Ball) o.addComponent<CircleCollider2D>().setRadius(0.4f);
            if (b.shape == Shape::Capsule) o.addComponent<CapsuleCollider2D>().setSize({0.6f, 1.4f});
            if (b.listens) o.addComponent<ContactSink>();
            bodies.push_back(&rb);
        }
    }
    // Replaces only the horizontal speed. The vertical one is written back as read, so falling and
    // landing go on undisturbed.
    void drive() {
        for (size_t i = 0; i < bodies.size(); ++i)
            bodies[i]->setVelocity({patrolSpeed(int(i), step), bodies[i]->velocity().y});
    }
    // The counter also runs through the warm-up, so the timed loop carries on the patrol pattern
    // where the warm-up left it.
    void stepOnce(bool patrol) {
        if (patrol) drive();
        physics->physicsStep(world.scene(), kDt);
        ++step;
    }
};

// The same world in Box2D alone: the same shapes, mass and solver passes.
struct BareLevel {
    b2World world{b2Vec2(0.0f, 0.0f)};
    std::vector<b2Body*> bodies;
    long step = 0;

    explicit BareLevel(glm::vec2 gravity) {
        world.SetGravity({gravity.x, gravity.y});
        const LevelPlan plan = makeLevel();
        for (auto& strip : plan.strips) {
            // A default definition is a static body at the origin, so the strip's world points
            // serve unchanged as the body's local points.
            b2BodyDef def;
            b2Body* ground = world.CreateBody(&def);
            // Starts at 1 to join each point to the one before it: 21 points give 20 separate edge
            // fixtures.
            for (size_t k = 1; k < strip.size(); ++k) {
                b2EdgeShape edge;
                edge.SetTwoSided({strip[k - 1].x, strip[k - 1].y}, {strip[k].x, strip[k].y});
                b2FixtureDef fd;
                fd.shape = &edge;
                fd.friction = 0.4f;
                ground->CreateFixture(&fd);
            }
        }
        for (auto& b : plan.bodies) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position = {b.at.x, b.at.y};
            def.fixedRotation = true;
            def.angularDamping = 0.05f;
            b2Body* body = world.CreateBody(&def);
            b2FixtureDef fd;
            fd.density = 1.0f;
            fd.friction = 0.4f;
            // The fixture definition only points at its shape, and CreateFixture clones it, so
            // these locals can be reshaped and reused for the next fixture.
            b2PolygonShape box;
            b2CircleShape circle;
            if (b.shape == Shape::Soldier) {
                box.SetAsBox(0.4f, 0.8f);
                fd.shape = &box;
                body->CreateFixture(&fd);
            } else if (b.shape == Shape::Ball) {
                circle.m_radius = 0.4f;
                fd.shape = &circle;
                body->CreateFixture(&fd);
            } else {
                // The capsule is two circles of radius 0.3 at y = 0.4 and -0.4 with a 0.6 by 0.8
                // box between them: 2 * (0.4 + 0.3) = 1.4 high and 0.6 wide, the engine collider's
                // size.
                circle.m_radius = 0.3f;
                for (float y : {0.4f, -0.4f}) {
                    circle.m_p.Set(0.0f, y);
                    fd.shape = &circle;
                    body->CreateFixture(&fd);
                }
                box.SetAsBox(0.3f, 0.4f);
                fd.shape = &box;
                body->CreateFixture(&fd);
            }
            // Sets the mass to 1 whatever the area; at density 1 a soldier would weigh 0.8 * 1.6 =
            // 1.28. Box2D gives the inertia about the body's origin, so the centre's share is
            // taken off before scaling and added back after. With fixed rotation the central part
            // is zero, so the 0 branch applies. This must follow the last CreateFixture, which
            // recomputes the mass from the densities.
            b2MassData md;
            body->GetMassData(&md);
            const float central = md.I - md.mass * b2Dot(md.center, md.center);
            md.I = central > 0.0f ? central / md.mass + b2Dot(md.center, md.center) : 0.0f;
            md.mass = 1.0f;
            body->SetMassData(&md);
            bodies.push_back(body);
        }
    }
    void drive() {
        for (size_t i = 0; i < bodies.size(); ++i)
            bodies[i]->SetLinearVelocity({patrolSpeed(int(i), step), bodies[i]->GetLinearVelocity().y});
    }
    void stepOnce(bool patrol) {
        if (patrol) drive();
        world.Step(kDt, 8, 3);
        ++step;
    }
};

// Long enough for every body to land, and when nothing drives them, to fall asleep.
int warmUpSteps(bool patrol) { return patrol ? 150 : 500; }

void BM_EngineStep(benchmark::State& state) {
    const bool patrol = state.range(0) != 0;
    EngineLevel level;
    for (int i = 0; i < warmUpSteps(patrol); ++i) level.stepOnce(patrol);
    for (auto _ : state) level.stepOnce(patrol);
    int awake = 0;
    for (Rigidbody2D* rb : level.bodies) awake += rb->isAwake();
    state.counters["awake"] = awake;
    state.counters["contacts"] = level.physics->contactCount();
}

void BM_Box2DStep(benchmark::State& state) {
    const bool patrol = state.range(0) != 0;
    // Never stepped; it exists only to hand its gravity to the bare world, so both worlds fall
    // alike.
    testing_support::TestWorld settingsSource;  // the project's gravity
    BareLevel level(settingsSource.scene().system<PhysicsWorld>().gravity());
    for (int i = 0; i < warmUpSteps(patrol); ++i) level.stepOnce(patrol);
    for (auto _ : state) level.stepOnce(patrol);
    int awake = 0;
    for (b2Body* b : level.bodies) awake += b->IsAwake();
    state.counters["awake"] = awake;
    // Box2D counts a contact as soon as two fixtures' enlarged bounding boxes overlap, so this can
    // exceed the number of pairs that touch.
    state.counters["contacts"] = level.world.GetContactCount();
}

}  // namespace

BENCHMARK(BM_Box2DStep)->ArgName("patrol")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineStep)->ArgName("patrol")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
