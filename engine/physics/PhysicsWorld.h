#pragma once
#include "engine/core/LayerMask.h"
#include "engine/core/SceneSystem.h"
#include "engine/physics/PhysicsSettings.h"
#include <cstdint>
#include <glm/vec2.hpp>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace engine {

class Collider;
class Object;
class Rigidbody2D;
class Scene;
struct PhysicsBody;

// The first collider a ray or line meets.
struct RaycastHit {
    Collider* collider = nullptr;
    Object* object = nullptr;           // the collider's object
    Rigidbody2D* rigidbody = nullptr;   // the body it moves with, or null
    glm::vec2 point{0.0f};
    glm::vec2 normal{0.0f};             // the surface's, facing the ray's origin
    float distance = 0.0f;
    float fraction = 0.0f;              // of the ray's length
};

// The scene's 2D physics: the Box2D world of its bodies and colliders, stepped
// at the fixed step after the behaviours' fixedUpdate, with the sync between
// transforms and bodies, the contact reports and the queries. Reach it with
// scene.system<PhysicsWorld>().
//
// Queries see the colliders as of the last step, plus colliders added, removed
// or reshaped since (an object moved by code reaches its body at the next step).
// Colliders of destroyed objects are not found.
class PhysicsWorld : public SceneSystem {
public:
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();
    // Rays of unlimited length stop this far away.
    static constexpr float kLongestRay = 100000.0f;

    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;

    const PhysicsSettings& settings() const { return settings_; }
    glm::vec2 gravity() const { return settings_.gravity; }
    void setGravity(glm::vec2 gravity);
    bool layersCollide(int a, int b) const { return settings_.collides(a, b); }
    // Changes the collision matrix (both ways); existing contacts are re-filtered.
    void setLayerCollision(int a, int b, bool collide);
    void setQueriesHitTriggers(bool hit) { settings_.queriesHitTriggers = hit; }
    void setQueriesStartInColliders(bool start) { settings_.queriesStartInColliders = start; }
    // The layers of the given names, from the project's layer list.
    LayerMask layerMask(std::initializer_list<std::string_view> names) const { return settings_.mask(names); }

    // The first collider of a layer in the mask along the ray. With the project's
    // queriesStartInColliders, a ray starting inside a collider hits it at
    // distance 0 with the normal against the ray.
    std::optional<RaycastHit> raycast(glm::vec2 origin, glm::vec2 direction, float length = kUnlimited,
                                      LayerMask mask = LayerMask::all());
    // The first collider on the segment from `from` to `to`.
    std::optional<RaycastHit> linecast(glm::vec2 from, glm::vec2 to, LayerMask mask = LayerMask::all());
    // Every collider whose shapes overlap the circle, in creation order.
    std::vector<Collider*> overlapCircle(glm::vec2 center, float radius, LayerMask mask = LayerMask::all());
    // The collider containing a world point that was created last (children
    // after their parents, so a button wins over the panel behind it); trigger
    // colliders count whatever the query setting. Null when none.
    Collider* pickAt(glm::vec2 worldPoint, LayerMask mask = LayerMask::all());

    void physicsStep(Scene& scene, float dt) override;

    // The contacts the simulation keeps now (touching or not), for measurements.
    int contactCount() const;

private:
    friend class Collider;
    friend class Rigidbody2D;

    // Called by the components.
    std::uint32_t nextColliderSerial() { return ++colliderSerial_; }
    void refreshCollider(Collider& c);
    void removeCollider(Collider& c, bool teardown);
    void markDirty(Collider& c, bool shape);
    void retrigger(Collider& c);
    void ensureBody(Rigidbody2D& rb);
    void refreshBody(Rigidbody2D& rb);
    void removeBody(Rigidbody2D& rb, bool teardown);
    void changeBodyType(Rigidbody2D& rb);
    void applyConstraints(Rigidbody2D& rb);
    void applyMass(Rigidbody2D& rb);

    // Fixtures and bodies.
    PhysicsBody* resolveBody(Collider& c);
    PhysicsBody& holderFor(Object& object);
    void attachFixtures(Collider& c, PhysicsBody& body);
    void detachFixtures(Collider& c);
    void rebuildJoints(PhysicsBody& body);
    void listBody(PhysicsBody& body);
    void unlistBody(PhysicsBody& body);
    void setMoving(PhysicsBody& body, bool moving);
    void markSubtreeDirty(Object& root, const PhysicsBody& body);

    // The step.
    void flushDirty();
    void syncTransformsToBodies();
    void syncBodiesToTransforms();
    void checkColliderPlacement(Collider& c);
    void placeBody(PhysicsBody& body);
    void writePose(PhysicsBody& body);
    bool wantsWorld(const Collider& c) const;
    Collider* containing(glm::vec2 point, LayerMask mask, bool triggers);

    struct Simulation;

    PhysicsSettings settings_;
    std::unique_ptr<Simulation> sim_;
    std::vector<PhysicsBody*> bodies_;
    std::vector<PhysicsBody*> moving_;        // dynamic and kinematic
    std::vector<Collider*> childColliders_;   // colliders on a body's descendants
    std::vector<Collider*> dirty_;
    std::vector<Collider*> flushing_;
    std::unordered_map<const Object*, std::unique_ptr<PhysicsBody>> holders_;
    std::uint32_t colliderSerial_ = 0;
    std::uint32_t queryStamp_ = 0;
};

}  // namespace engine
