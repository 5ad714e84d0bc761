/*
 * Keeps a Box2D world in step with the scene's transforms and answers spatial queries against it.
 * A collider's fixtures hang on the body of the nearest registered Rigidbody2D at or above its
 * object, or on a static holder body made for that object when there is none. Moves and shape
 * changes mark a collider dirty, and flushDirty rebuilds the marked ones before a step and before
 * a query. A step carries moved transforms into bodies, runs the solver and writes the resulting
 * poses back. Entry points that remove fixtures call the tracker's deliverPending once their own
 * lists are consistent again.
 */
#include "engine/physics/PhysicsWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsConfig.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeBuilder.h"
#include <algorithm>
#include <box2d/box2d.h>
#include <cmath>
#include <functional>

namespace engine {

namespace {
constexpr float kRadPerDeg = b2_pi / 180.0f;

b2Vec2 toB2(glm::vec2 v) { return {v.x, v.y}; }
glm::vec2 toGlm(const b2Vec2& v) { return {v.x, v.y}; }
// The pointer is the one attachFixtures stores in the fixture's user data, so it is valid only
// while the collider keeps that fixture.
Collider* colliderOf(const b2Fixture* f) {
    return reinterpret_cast<Collider*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

glm::mat3 poseMatrix(glm::vec2 p, float degrees) {
    const float r = degrees * kRadPerDeg;
    const float c = std::cos(r), s = std::sin(r);
    return glm::mat3(c, s, 0.0f, -s, c, 0.0f, p.x, p.y, 1.0f);
}

// Compares the top two rows only: the bottom row of a 2D affine matrix is constant.
bool nearlyEqual(const glm::mat3& a, const glm::mat3& b) {
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 2; ++row)
            if (std::abs(a[col][row] - b[col][row]) > 1e-5f) return false;
    return true;
}

// The shorter way round between two angles, so full turns do not count: 359 and 1 give 358, then
// -2, then 2.
float degreesApart(float a, float b) {
    float d = std::fmod(a - b, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return std::abs(d);
}

// Scales first, then rotates, then moves; glm takes the values column by column, so the last three
// are the translation.
glm::mat3 localMatrix(const Transform& t) {
    const glm::vec3 p = t.localPosition(), s = t.localScale();
    const float r = t.localRotation() * kRadPerDeg;
    const float c = std::cos(r), sn = std::sin(r);
    return glm::mat3(c * s.x, sn * s.x, 0.0f, -sn * s.y, c * s.y, 0.0f, p.x, p.y, 1.0f);
}

// The collider's space in its body's space: the body object's own scale (and
// any shear from its parents) and the local poses of the objects in between.
// Built from local values, so it stays exact far from the world's origin.
glm::mat3 relativeMatrix(const Collider& c, const PhysicsBody& body) {
    const Transform& bt = body.object->transform();
    glm::mat3 linear = bt.localToWorld();
    // Dropping the translation keeps large world coordinates out of the product; the next line
    // undoes the body's rotation, which leaves its scale and shear.
    linear[2] = glm::vec3(0.0f, 0.0f, 1.0f);
    linear = poseMatrix({0.0f, 0.0f}, -bt.rotation()) * linear;
    glm::mat3 chain(1.0f);
    // Climbs from the collider and puts each parent's matrix on the left; for a collider on the
    // body's own object the loop does not run and the chain stays identity. With a body scaled by
    // 2 and a child at local (1, 0), the result places the child at (2, 0) in the body's space,
    // whatever the body's rotation.
    for (const Transform* t = &c.transform(); t && t != &bt; t = t->parent()) chain = localMatrix(*t) * chain;
    return linear * chain;
}

// Identifies the chain of parents from the collider's object up to its body's
// object; a different value means the collider was moved under another parent.
std::size_t chainKey(const Collider& c, const PhysicsBody& body) {
    const Transform* target = &body.object->transform();
    std::size_t key = 0;
    for (const Transform* t = &c.transform(); t; t = t->parent()) {
        if (t == target) return key;
        // Multiplying before mixing in the next address makes the order of the parents count, not
        // just which ones they are.
        key = key * 1000003u ^ std::hash<const void*>{}(t);
    }
    // The root was passed without meeting the body's object, so the collider is no longer below
    // it.
    return ~std::size_t(0);
}

// The filter shared by rays, point tests and overlaps. It reads the object's layer afresh rather
// than the cached layer_, and refuses destroyed objects whose fixtures are still in the world.
bool accepts(const b2Fixture* f, LayerMask mask, bool triggers) {
    const Collider* c = colliderOf(f);
    return c && mask.contains(c->object().layer()) && (triggers || !f->IsSensor()) && !c->object().isDestroyed();
}

// Box2D's broad phase hands out proxies, which know the child of a chain or
// edge fixture; the world's QueryAABB drops that.
template <class Fn>
struct ProxyQuery {
    const b2BroadPhase& broadPhase;
    Fn fn;
    bool QueryCallback(int32 proxyId) {
        fn(*static_cast<b2FixtureProxy*>(broadPhase.GetUserData(proxyId)));
        // True tells Box2D to go on, so the function sees every proxy whose box meets the query
        // box.
        return true;
    }
};
// Candidates come in tree order, which means nothing to callers: those that need an order use the
// colliders' serials.
template <class Fn>
void queryProxies(const b2World& world, const b2AABB& box, Fn fn) {
    ProxyQuery<Fn> q{world.GetContactManager().m_broadPhase, std::move(fn)};
    q.broadPhase.Query(&q, box);
}

struct ClosestRay final : b2RayCastCallback {
    LayerMask mask;
    bool triggers = true;
    b2Fixture* fixture = nullptr;
    b2Vec2 point{0, 0}, normal{0, 0};
    float fraction = 1.0f;
    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fr) override {
        // A return of -1 makes Box2D go on as if the fixture were not there. Returning the
        // fraction below cuts the ray at the hit, so a later report can only be nearer and the
        // last one stored is the closest: after a hit at 0.7, one at 0.3 replaces it, while after
        // 0.3 the one at 0.7 is not reported.
        if (!accepts(f, mask, triggers)) return -1.0f;
        fixture = f;
        point = p;
        normal = n;
        fraction = fr;
        return fr;
    }
};
}  // namespace

// The Box2D side of the world, kept here so that Box2D stays out of the header.
struct PhysicsWorld::Simulation {
    explicit Simulation(const PhysicsSettings& settings) : tracker(settings), world(toB2(settings.gravity)) {
        world.SetContactListener(&tracker);
        world.SetContactFilter(&tracker);
        b2BodyDef def;
        anchor = world.CreateBody(&def);
    }
    // Runs before the members are destroyed, so the world goes down without reporting to the
    // tracker.
    ~Simulation() { world.SetContactListener(nullptr); }

    ContactTracker tracker;  // outlives the world, which may still call it
    b2World world;
    b2Body* anchor = nullptr;  // static body the position constraints hold on to
};

// settings_ is this world's own copy, so later changes to gravity or layers stay in this scene. It
// is declared before sim_ and is therefore ready when Simulation reads it.
PhysicsWorld::PhysicsWorld(Scene& scene)
    : settings_(scene.engine().service<PhysicsConfig>().settings()), sim_(std::make_unique<Simulation>(settings_)) {}

// The scene frees its objects (and so every component) before its systems.
PhysicsWorld::~PhysicsWorld() = default;

int PhysicsWorld::contactCount() const { return sim_->world.GetContactCount(); }

void PhysicsWorld::setGravity(glm::vec2 gravity) {
    settings_.gravity = gravity;
    sim_->world.SetGravity(toB2(gravity));
}

// Refilter flags the existing contacts and makes Box2D look for pairs again, so both newly refused
// and newly allowed pairs take effect in the next step, not during this call.
void PhysicsWorld::setLayerCollision(int a, int b, bool collide) {
    settings_.setCollision(a, b, collide);
    for (PhysicsBody* body : bodies_)
        for (b2Fixture* f = body->body->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}

// ---- Colliders -------------------------------------------------------------

bool PhysicsWorld::wantsWorld(const Collider& c) const { return c.enabled_ && c.object().activeInHierarchy(); }

// Brings the world in line with the collider's enabled state, its object's active state and its
// layer. Attaching needs no delivery, because new fixtures get their contacts only in a step;
// detaching can end contacts at once.
void PhysicsWorld::refreshCollider(Collider& c) {
    if (!wantsWorld(c)) {
        if (c.body_) {
            detachFixtures(c);
            sim_->tracker.deliverPending();
        }
        return;
    }
    if (!c.body_) {
        attachFixtures(c, *resolveBody(c));
        return;
    }
    if (c.layer_ != c.object().layer()) {
        c.layer_ = c.object().layer();
        for (b2Fixture* f : c.fixtures_->list) f->Refilter();
    }
}

// Silence has to cover both the detach and the delivery, and is lifted only after them.
void PhysicsWorld::removeCollider(Collider& c, bool teardown) {
    sim_->tracker.setSilent(teardown);
    if (c.body_) detachFixtures(c);
    if (c.dirty_) {
        // dirty_ holds plain pointers, so a collider that leaves must be taken out before the next
        // flush walks the list.
        std::erase(dirty_, &c);
        c.dirty_ = false;
    }
    sim_->tracker.deliverPending();
    sim_->tracker.setSilent(false);
}

void PhysicsWorld::markDirty(Collider& c, bool shape) {
    // The shape flag sticks until the flush: marking with true and then with false still rebuilds
    // the shapes. The dirty_ flag keeps a collider from being listed twice.
    c.shapeDirty_ = c.shapeDirty_ || shape;
    if (c.dirty_) return;
    c.dirty_ = true;
    dirty_.push_back(&c);
}

// Rebuilds the fixtures from the collider's current values. The collider must have a body, since
// detachFixtures follows body_ unchecked.
void PhysicsWorld::retrigger(Collider& c) {
    detachFixtures(c);
    attachFixtures(c, *resolveBody(c));
    sim_->tracker.deliverPending();
}

// Not a pure lookup: it builds the body it returns if that does not exist yet. A Rigidbody2D
// without a world is passed over and the search goes on upwards.
PhysicsBody* PhysicsWorld::resolveBody(Collider& c) {
    for (Object* o = &c.object(); o; o = o->parent())
        if (auto* rb = o->getComponent<Rigidbody2D>(); rb && rb->world_) {
            ensureBody(*rb);
            return rb->record_.get();
        }
    return &holderFor(c.object());
}

// One static body per object, shared by that object's colliders and freed by detachFixtures when
// the last one leaves. The record lives behind a unique_ptr, so its address, kept in Box2D's user
// data and in bodies_, survives a rehash of the map.
PhysicsBody& PhysicsWorld::holderFor(Object& object) {
    auto& slot = holders_[&object];
    if (slot) return *slot;
    slot = std::make_unique<PhysicsBody>();
    const Transform& t = object.transform();
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = toB2(glm::vec2(t.position()));
    def.angle = t.rotation() * kRadPerDeg;
    def.userData.pointer = reinterpret_cast<uintptr_t>(slot.get());
    slot->body = sim_->world.CreateBody(&def);
    slot->object = &object;
    slot->writtenPosition = toGlm(def.position);
    slot->writtenAngle = def.angle;
    listBody(*slot);
    return *slot;
}

// The collider must not be attached already, or it would be listed twice. toBody_ and chainKey_
// record how the fixtures were placed; later checks compare against them to decide whether a
// rebuild is needed.
void PhysicsWorld::attachFixtures(Collider& c, PhysicsBody& body) {
    c.body_ = &body;
    c.bodyObject_ = body.object;
    body.colliders.push_back(&c);
    c.layer_ = c.object().layer();
    c.toBody_ = relativeMatrix(c, body);
    c.chainKey_ = chainKey(c, body);
    b2FixtureDef def;
    def.friction = c.friction_;
    def.restitution = c.bounciness_;
    def.density = c.isTrigger_ ? 0.0f : 1.0f;  // triggers do not weigh the body
    def.isSensor = c.isTrigger_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    const FixtureTarget target{*body.body, def, c.fixtures_->list};
    ShapeBuilder builder(target, c.toBody_);
    c.buildShapes(builder);
    // Colliders on the body's own object are checked along with the body; those on descendants can
    // move by themselves, so they go on a list of their own.
    if (&c.object() != body.object) {
        c.childIndex_ = int(childColliders_.size());
        childColliders_.push_back(&c);
    }
    // Adding fixtures makes Box2D derive the mass again, so the body's given mass has to be put
    // back.
    if (body.rigidbody) applyMass(*body.rigidbody);
}

// Needs a collider with a body. It may free a holder body, so callers must resolve the body again
// afterwards instead of keeping the old pointer.
void PhysicsWorld::detachFixtures(Collider& c) {
    PhysicsBody& body = *c.body_;
    for (b2Fixture* f : c.fixtures_->list) body.body->DestroyFixture(f);
    c.fixtures_->list.clear();
    std::erase(body.colliders, &c);
    if (c.childIndex_ >= 0) {
        // The last entry fills the gap: removing index 1 of five moves entry 4 to 1. Clearing
        // childIndex_ comes last because the collider may itself be the last entry.
        Collider* last = childColliders_.back();
        childColliders_[c.childIndex_] = last;
        last->childIndex_ = c.childIndex_;
        childColliders_.pop_back();
        c.childIndex_ = -1;
    }
    c.body_ = nullptr;
    // A Rigidbody2D's body stays without colliders; a holder exists only for its colliders and
    // goes with the last one.
    if (body.rigidbody) {
        applyMass(*body.rigidbody);
    } else if (body.colliders.empty()) {
        unlistBody(body);
        sim_->world.DestroyBody(body.body);
        holders_.erase(body.object);  // frees `body`
    }
}

// The colliders are only marked; the next flush finds that resolveBody now gives another body and
// moves the fixtures over.
void PhysicsWorld::markSubtreeDirty(Object& root, const PhysicsBody& body) {
    for (Collider* c : root.getComponentsInChildren<Collider>(true))
        if (c->body_ && c->body_ != &body) markDirty(*c, false);
}

// ---- Bodies ----------------------------------------------------------------

void PhysicsWorld::listBody(PhysicsBody& body) {
    body.listIndex = int(bodies_.size());
    bodies_.push_back(&body);
}

// Removal moves the last body into the gap, so it takes constant time but does not keep the order
// of bodies_.
void PhysicsWorld::unlistBody(PhysicsBody& body) {
    if (body.listIndex < 0) return;
    PhysicsBody* last = bodies_.back();
    bodies_[body.listIndex] = last;
    last->listIndex = body.listIndex;
    bodies_.pop_back();
    body.listIndex = -1;
}

// movingIndex doubles as the membership flag, so asking for the state a body already has changes
// nothing.
void PhysicsWorld::setMoving(PhysicsBody& body, bool moving) {
    if (moving == (body.movingIndex >= 0)) return;
    if (moving) {
        body.movingIndex = int(moving_.size());
        moving_.push_back(&body);
        return;
    }
    PhysicsBody* last = moving_.back();
    moving_[body.movingIndex] = last;
    last->movingIndex = body.movingIndex;
    moving_.pop_back();
    body.movingIndex = -1;
}

namespace {
b2BodyType box2dType(BodyType t) {
    switch (t) {
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Static: return b2_staticBody;
    default: return b2_dynamicBody;
    }
}
}  // namespace

// Does nothing once the body exists, so callers may use it freely before touching the record.
// Velocities set before that moment wait in the pending fields and enter through the definition.
void PhysicsWorld::ensureBody(Rigidbody2D& rb) {
    PhysicsBody& r = *rb.record_;
    if (r.body) return;
    const Transform& t = rb.transform();
    b2BodyDef def;
    def.type = box2dType(rb.bodyType_);
    def.position = toB2(glm::vec2(t.position()));
    def.angle = t.rotation() * kRadPerDeg;
    def.linearVelocity = toB2(rb.pendingVelocity_);
    def.angularVelocity = rb.pendingAngularVelocity_ * kRadPerDeg;
    def.linearDamping = rb.linearDrag_;
    def.angularDamping = rb.angularDrag_;
    def.gravityScale = rb.gravityScale_;
    def.fixedRotation = rb.freezeRotation_;
    def.bullet = rb.continuous_;
    def.allowSleep = rb.canSleep_;
    def.enabled = rb.object().activeInHierarchy() && rb.simulated_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&r);
    r.body = sim_->world.CreateBody(&def);
    r.object = &rb.object();
    // The record must be complete before the calls below: rebuildJoints reads the rigidbody from
    // it, and applyMass reads the body.
    r.rigidbody = &rb;
    r.writtenPosition = toGlm(def.position);
    r.writtenAngle = def.angle;
    listBody(r);
    setMoving(r, rb.bodyType_ != BodyType::Static);
    applyMass(rb);
    rebuildJoints(r);
    // Colliders already in the world below this object now belong to it.
    markSubtreeDirty(rb.object(), r);
}

void PhysicsWorld::refreshBody(Rigidbody2D& rb) {
    ensureBody(rb);
    const bool want = rb.object().activeInHierarchy() && rb.simulated_;
    // Returns early when nothing changes, because switching a body off destroys its contacts.
    if (rb.record_->body->IsEnabled() == want) return;
    rb.record_->body->SetEnabled(want);  // disabling ends its contacts
    sim_->tracker.deliverPending();
}

void PhysicsWorld::removeBody(Rigidbody2D& rb, bool teardown) {
    PhysicsBody& r = *rb.record_;
    if (!r.body) return;
    sim_->tracker.setSilent(teardown);
    // A copy, because detachFixtures erases from r.colliders during the loop.
    const std::vector<Collider*> colliders = r.colliders;
    for (Collider* c : colliders) {
        detachFixtures(*c);
        // A collider that outlives the body finds its new body before the next step.
        if (!teardown && !c->object().isDestroyed()) markDirty(*c, false);
    }
    // Destroyed by hand before the body: DestroyBody would free the attached joints itself and
    // leave dead pointers in r.joints.
    for (b2Joint* j : r.joints) sim_->world.DestroyJoint(j);
    r.joints.clear();
    unlistBody(r);
    setMoving(r, false);
    sim_->world.DestroyBody(r.body);
    // Null marks the record as unbuilt, so ensureBody can create a body again.
    r.body = nullptr;
    sim_->tracker.deliverPending();
    sim_->tracker.setSilent(false);
}

// The body must exist. SetType recomputes the mass, so applyMass has to follow it, and the joints
// are rebuilt because only dynamic bodies get them.
void PhysicsWorld::changeBodyType(Rigidbody2D& rb) {
    PhysicsBody& r = *rb.record_;
    r.body->SetType(box2dType(rb.bodyType_));  // Box2D drops the body's contacts: they end now
    setMoving(r, rb.bodyType_ != BodyType::Static);
    applyMass(rb);
    rebuildJoints(r);
    sim_->tracker.deliverPending();
}

void PhysicsWorld::applyConstraints(Rigidbody2D& rb) {
    PhysicsBody& r = *rb.record_;
    if (r.body->IsFixedRotation() != rb.freezeRotation_) {
        r.body->SetFixedRotation(rb.freezeRotation_);
        // SetFixedRotation recomputes the mass from the fixtures, which would drop the given one.
        applyMass(rb);
    }
    rebuildJoints(r);
}

// Box2D derives mass from the colliders' areas; the game gives each body its
// mass, so the derived mass only shapes the rotational inertia.
void PhysicsWorld::applyMass(Rigidbody2D& rb) {
    b2Body* body = rb.record_->body;
    if (!body || body->GetType() != b2_dynamicBody) return;
    body->ResetMassData();
    b2MassData md;
    body->GetMassData(&md);
    // The floor keeps the mass positive even for a setting of zero.
    const float mass = std::max(rb.mass_, 1e-4f);
    // Box2D gives inertia about the body's origin, so the centre's share is taken off, the rest
    // scaled by the mass ratio and the share added back for the new mass. A 2 by 1 box centred at
    // (1, 0) has mass 2 and inertia 2.833, of which 0.833 is central; for a mass of 6 that becomes
    // 2.5, and 8.5 about the origin. A body with no weighing collider gets zero inertia, so torque
    // does not turn it.
    float centralInertia = md.I - md.mass * b2Dot(md.center, md.center);
    centralInertia = (md.mass > 0.0f && centralInertia > 0.0f) ? centralInertia * mass / md.mass : 0.0f;
    md.I = centralInertia > 0.0f ? centralInertia + mass * b2Dot(md.center, md.center) : 0.0f;
    md.mass = mass;
    body->SetMassData(&md);
}

// Frozen positions are joints to a fixed anchor, so the solver (and whatever
// pushes the body) sees a body that cannot move along that axis.
void PhysicsWorld::rebuildJoints(PhysicsBody& r) {
    for (b2Joint* j : r.joints) sim_->world.DestroyJoint(j);
    r.joints.clear();
    Rigidbody2D* rb = r.rigidbody;
    if (!rb || rb->bodyType_ != BodyType::Dynamic || !(rb->freezePositionX_ || rb->freezePositionY_)) return;
    // The joint holds the body where it is now, so it has to be rebuilt whenever the body is
    // placed elsewhere.
    const b2Vec2 at = r.body->GetPosition();
    // With both axes frozen, a pin at the body's position still lets it rotate; freezing rotation
    // is a separate setting on the body.
    if (rb->freezePositionX_ && rb->freezePositionY_) {
        b2RevoluteJointDef def;
        def.Initialize(sim_->anchor, r.body, at);
        r.joints.push_back(sim_->world.CreateJoint(&def));
        return;
    }
    b2WheelJointDef def;
    // A wheel joint leaves its axis free and holds the direction across it, so freezing x takes
    // the vertical axis.
    def.Initialize(sim_->anchor, r.body, at, rb->freezePositionX_ ? b2Vec2(0.0f, 1.0f) : b2Vec2(1.0f, 0.0f));
    def.stiffness = 0.0f;  // free along the axis: no suspension spring
    def.damping = 0.0f;
    r.joints.push_back(sim_->world.CreateJoint(&def));
}

// ---- The step --------------------------------------------------------------

void PhysicsWorld::physicsStep(Scene&, float dt) {
    // The order matters: the transform sync finds misplaced colliders and marks them, so the flush
    // must come after it and before the solver. endStep comes after the poses are written back, so
    // anything it reports meets up-to-date transforms.
    sim_->tracker.deliverPending();
    sim_->tracker.beginStep();
    syncTransformsToBodies();
    flushDirty();
    sim_->world.Step(dt, settings_.velocityIterations, settings_.positionIterations);
    syncBodiesToTransforms();
    sim_->tracker.endStep();
}

void PhysicsWorld::flushDirty() {
    // Building a body may list more colliders; take them in the same pass.
    for (int round = 0; round < 4 && !dirty_.empty(); ++round) {
        // Swapping leaves dirty_ empty, so colliders marked during the loop do not disturb the
        // list being walked. What is still marked after four rounds waits for the next flush.
        std::swap(dirty_, flushing_);
        for (Collider* c : flushing_) {
            // Both flags are cleared before the work, so the collider can be marked anew while it
            // is rebuilt.
            c->dirty_ = false;
            const bool shape = c->shapeDirty_;
            c->shapeDirty_ = false;
            if (!wantsWorld(*c)) {
                if (c->body_) detachFixtures(*c);
                continue;
            }
            // Same body, same shape and same placement: the fixtures stay, and so do their
            // contacts. Only the chain key is refreshed, since a new parent in between may leave
            // the placement unchanged.
            if (c->body_ && !shape && resolveBody(*c) == c->body_ &&
                nearlyEqual(relativeMatrix(*c, *c->body_), c->toBody_)) {
                c->chainKey_ = chainKey(*c, *c->body_);
                continue;
            }
            if (c->body_) detachFixtures(*c);
            // Resolved again, because the detach may have freed the holder that was found above.
            attachFixtures(*c, *resolveBody(*c));
        }
        flushing_.clear();
    }
}

// Colliders are only marked here: rebuilding them would change bodies_ and childColliders_ while
// they are being walked.
void PhysicsWorld::syncTransformsToBodies() {
    for (PhysicsBody* b : bodies_) {
        Transform& t = b->object->transform();
        if (!t.moved()) continue;
        t.clearMoved();
        placeBody(*b);
        // Moving the body does not cover a change of scale, which is part of the fixtures' shape.
        for (Collider* c : b->colliders)
            if (&c->object() == b->object) checkColliderPlacement(*c);
        if (!b->rigidbody) {
            // A static collider moved under a body joins it.
            for (Object* o = b->object->parent(); o; o = o->parent())
                if (o->getComponent<Rigidbody2D>()) {
                    for (Collider* c : b->colliders) markDirty(*c, false);
                    break;
                }
        }
    }
    for (Collider* c : childColliders_) {
        Transform& t = c->transform();
        if (!t.moved()) continue;
        t.clearMoved();
        checkColliderPlacement(*c);
    }
}

void PhysicsWorld::checkColliderPlacement(Collider& c) {
    const PhysicsBody& body = *c.body_;
    if (&c.object() != body.object && chainKey(c, body) != c.chainKey_) {
        markDirty(c, false);  // under another parent: maybe another body
        return;
    }
    if (!nearlyEqual(relativeMatrix(c, body), c.toBody_)) markDirty(c, false);
}

void PhysicsWorld::placeBody(PhysicsBody& b) {
    const Transform& t = b.object->transform();
    const glm::vec2 p(t.position());
    const float degrees = t.rotation();
    b2Body* body = b.body;
    const b2Vec2 now = body->GetPosition();
    // Re-parenting flags a transform without moving it; rounding in the parents' matrices is no move either.
    const float tolerance = 1e-6f * std::max({1.0f, std::abs(p.x), std::abs(p.y)});
    // The tolerance grows with the coordinates, as float rounding does: 0.005 at x = 5000, but
    // never below 0.000001. Angles are compared around the circle, so 350 degrees matches a body
    // at -10.
    if (std::abs(p.x - now.x) <= tolerance && std::abs(p.y - now.y) <= tolerance &&
        degreesApart(degrees, body->GetAngle() / kRadPerDeg) < 1e-4f)
        return;
    body->SetTransform(toB2(p), degrees * kRadPerDeg);
    // Recording the pose keeps syncBodiesToTransforms from writing it back unless the solver moves
    // the body.
    b.writtenPosition = p;
    b.writtenAngle = body->GetAngle();
    // The old joints still hold the former position and would pull the body back.
    if (!b.joints.empty()) rebuildJoints(b);
    if (!body->IsEnabled()) return;
    body->SetAwake(true);
    // Bodies resting on a moved one must notice.
    for (b2ContactEdge* e = body->GetContactList(); e; e = e->next) e->other->SetAwake(true);
}

// The written values are exact copies of the body's, which lets the sync compare them with ==.
void PhysicsWorld::writePose(PhysicsBody& b) {
    const b2Vec2& p = b.body->GetPosition();
    const float angle = b.body->GetAngle();
    b.writtenPosition = {p.x, p.y};
    b.writtenAngle = angle;
    b.object->transform().setWorldPoseFromBody({p.x, p.y}, angle / kRadPerDeg);
}

void PhysicsWorld::syncBodiesToTransforms() {
    for (PhysicsBody* b : moving_) {
        const b2Body* body = b->body;
        // A sleeping or disabled body was not moved by the solver, so its transform needs no
        // update.
        if (!body->IsAwake() || !body->IsEnabled()) continue;
        const b2Vec2& p = body->GetPosition();
        if (p.x == b->writtenPosition.x && p.y == b->writtenPosition.y && body->GetAngle() == b->writtenAngle) continue;
        writePose(*b);
    }
    // Writing a parent's pose carries its children along: a child with a body of
    // its own is put back where its body is.
    for (int pass = 0; pass < 4; ++pass) {
        bool rewrote = false;
        for (PhysicsBody* b : moving_) {
            // A moved flag here means a parent's write carried this object along. Rewriting it can
            // in turn carry bodies already visited in this pass, hence the repeats, which end once
            // a pass changes nothing.
            if (!b->object->transform().moved() || !b->body->IsAwake() || !b->body->IsEnabled()) continue;
            writePose(*b);
            rewrote = true;
        }
        if (!rewrote) break;
    }
}

// ---- Queries ---------------------------------------------------------------

Collider* PhysicsWorld::containing(glm::vec2 point, LayerMask mask, bool triggers) {
    // The tiny box only collects candidates; TestPoint decides. Edge and chain shapes have no
    // inside, so they never contain a point. Among several matches the highest serial, the newest
    // collider, wins.
    const b2Vec2 p = toB2(point);
    b2AABB box;
    box.lowerBound = p - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = p + b2Vec2(1e-4f, 1e-4f);
    Collider* best = nullptr;
    queryProxies(sim_->world, box, [&](const b2FixtureProxy& proxy) {
        const b2Fixture* f = proxy.fixture;
        if (!accepts(f, mask, triggers) || !f->TestPoint(p)) return;
        Collider* c = colliderOf(f);
        if (!best || c->serial_ > best->serial_) best = c;
    });
    return best;
}

std::optional<RaycastHit> PhysicsWorld::raycast(glm::vec2 origin, glm::vec2 direction, float length, LayerMask mask) {
    // The flush may end contacts by replacing fixtures, so the pending reports are delivered
    // before the query runs.
    flushDirty();
    sim_->tracker.deliverPending();
    const float norm = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    // Written as negations so that NaN fails too, along with a zero direction and a negative
    // length.
    if (!(norm > 0.0f) || !(length >= 0.0f)) return std::nullopt;
    const glm::vec2 dir = direction / norm;
    // The default length is infinite and would give an end point that is not a number wherever the
    // direction has a zero component.
    const float len = std::min(length, kLongestRay);
    auto hitOf = [](Collider* c, glm::vec2 point, glm::vec2 normal, float distance, float fraction) {
        return RaycastHit{c, &c->object(), c->attachedRigidbody(), point, normal, distance, fraction};
    };
    // Box2D reports no hit for a shape the ray starts inside, so this case needs its own test;
    // with the setting off, the ray passes out of that collider.
    if (settings_.queriesStartInColliders)
        if (Collider* inside = containing(origin, mask, settings_.queriesHitTriggers))
            return hitOf(inside, origin, -dir, 0.0f, 0.0f);
    // A ray of length zero can only meet what contains its origin, and Box2D needs a ray with some
    // length.
    if (len <= 0.0f) return std::nullopt;
    ClosestRay ray;
    ray.mask = mask;
    ray.triggers = settings_.queriesHitTriggers;
    sim_->world.RayCast(&ray, toB2(origin), toB2(origin + dir * len));
    if (!ray.fixture) return std::nullopt;
    // The fraction refers to the clamped length: direction (3, 4) with length 10 ends 6 right and
    // 8 up, and a fraction of 0.25 is a distance of 2.5. On an unlimited ray, 0.001 means 100.
    return hitOf(colliderOf(ray.fixture), toGlm(ray.point), toGlm(ray.normal), ray.fraction * len, ray.fraction);
}

std::optional<RaycastHit> PhysicsWorld::linecast(glm::vec2 from, glm::vec2 to, LayerMask mask) {
    const glm::vec2 d = to - from;
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    // Below here both ends coincide: there is no direction for a ray, so only a collider around
    // the point can be hit, and its normal is zero.
    if (len > 0.0f) return raycast(from, d, len, mask);
    flushDirty();
    sim_->tracker.deliverPending();
    if (!settings_.queriesStartInColliders) return std::nullopt;
    Collider* inside = containing(from, mask, settings_.queriesHitTriggers);
    if (!inside) return std::nullopt;
    return RaycastHit{inside, &inside->object(), inside->attachedRigidbody(), from, {0.0f, 0.0f}, 0.0f, 0.0f};
}

std::vector<Collider*> PhysicsWorld::overlapCircle(glm::vec2 center, float radius, LayerMask mask) {
    flushDirty();
    sim_->tracker.deliverPending();
    std::vector<Collider*> out;
    b2CircleShape circle;
    circle.m_radius = std::max(radius, 0.0f);
    const b2Transform at(toB2(center), b2Rot(0.0f));
    b2AABB box;
    box.lowerBound = toB2(center) - b2Vec2(circle.m_radius, circle.m_radius);
    box.upperBound = toB2(center) + b2Vec2(circle.m_radius, circle.m_radius);
    // A fresh stamp per query marks the colliders already found, so one with several fixtures or
    // chain pieces is returned once without a search through the results.
    const std::uint32_t stamp = ++queryStamp_;
    const bool triggers = settings_.queriesHitTriggers;
    // The broad phase only compares boxes: each candidate's shape is tested exactly.
    queryProxies(sim_->world, box, [&](const b2FixtureProxy& proxy) {
        const b2Fixture* f = proxy.fixture;
        Collider* c = colliderOf(f);
        if (c->queryStamp_ == stamp || !accepts(f, mask, triggers)) return;
        // The child index picks the piece of a chain to test. The stamp is set only after a hit,
        // so a miss on one fixture does not rule out the collider's others.
        if (!b2TestOverlap(&circle, 0, f->GetShape(), proxy.childIndex, at, f->GetBody()->GetTransform())) return;
        c->queryStamp_ = stamp;
        out.push_back(c);
    });
    std::sort(out.begin(), out.end(), [](Collider* a, Collider* b) { return a->serial_ < b->serial_; });
    return out;
}

Collider* PhysicsWorld::pickAt(glm::vec2 worldPoint, LayerMask mask) {
    flushDirty();
    sim_->tracker.deliverPending();
    // Passing true makes triggers count whatever queriesHitTriggers says.
    return containing(worldPoint, mask, true);
}

}  // namespace engine
